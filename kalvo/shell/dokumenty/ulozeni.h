#pragma once
// The save conversion: the editor's text becomes bytes in the save code page with
// CR LF line ends.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct Ulozeni {
    QByteArray bajty;     // the file's new contents, ready to write
    QString chybi;        // characters the code page cannot hold, each once, in the
                          // order they first occur; in bajty each is written as '?'
};

// Converts the editor's text (UTF-8, '\r' line breaks, as TMEdit::utf8 gives it)
// into code page kod (0, 1, 2). Ask the user before writing when chybi is not empty.
Ulozeni PrevedUlozeni(QByteArrayView utf8, int kod);
