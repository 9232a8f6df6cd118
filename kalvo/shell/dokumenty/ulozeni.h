#pragma once
// The save conversion: the editor's text becomes bytes in the save code page with
// the document's line ends.
#include "common/kodovani.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

struct Ulozeni {
    QByteArray bajty;     // the file's new contents, ready to write
    QString chybi;        // characters the code page has no byte for, each once, in
                          // the order they first occur; in bajty each is written as
                          // NahradaZnaku gives it
};

// Converts the editor's text (UTF-8, '\r' line breaks, as TMEdit::utf8 gives it)
// into code page kod (0..2, 4..8), each line break as CR LF or LF (konce); the
// pages with a byte-order mark start with it. A character is written as the byte
// that stands for it in the page, never as a byte that means another character
// there. Ask the user before writing when chybi is not empty.
Ulozeni PrevedUlozeni(QByteArrayView utf8, int kod, int konce = KonceCrLf);

// Receives each converted piece in order; a non-zero return stops the conversion.
using KusUlozeni = std::function<int(QByteArrayView kus)>;
constexpr qsizetype KusPriUlozeni = qsizetype(8) << 20;   // bytes of the text at a time

// The same conversion a piece of about kus bytes of the text at a time, each cut
// where a character starts, so that the whole file is never held: together the
// pieces are PrevedUlozeni's bytes. chybi, when given, receives its chybi. Returns 0
// or what prijmi returned.
int PrevedUlozeniPoKusech(QByteArrayView utf8, int kod, int konce, const KusUlozeni& prijmi, QString* chybi = nullptr,
                          qsizetype kus = KusPriUlozeni);
