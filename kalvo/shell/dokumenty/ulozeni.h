#pragma once
// Saving: the editor's text becomes bytes in the save code page with CR LF line
// ends, and the bytes replace a file without ever destroying the old one first.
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

// Writes bytes as the file at cesta. The new contents go to a temporary file beside
// it, are synced and renamed over the old one, keeping its mode and (where the
// process may) its owner. A symbolic link stays a link and its target is written. A
// file with several hard links is overwritten in place after a backup copy, so the
// links survive, and is restored from the copy if the write fails. presOchranu
// allows writing a read-only file (its mode stays read-only).
// Returns 0, or the errno of the failure; the old file is then unchanged and no
// temporary file is left behind.
int ZapisBezpecne(const QString& cesta, QByteArrayView bajty, bool presOchranu = false);
