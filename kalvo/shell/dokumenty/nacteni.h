#pragma once
// Loading a file: its bytes become the editor's text (UTF-8 with exactly one '\r'
// per line break, ready for TMEdit::setUtf8), converted straight into one buffer
// of the exact size (big files in pieces on several threads).
// CR LF, a lone LF and a lone CR each become one line break. Recognition is
// RozpoznejSoubor. A NUL byte is kept as U+0000 (the control shows it as a NUL
// mark) and saved as byte 0 again; it hides, cuts and changes nothing around it.
// UTF-8 is taken as it is, without its byte-order mark; a byte that is no part of
// a well-formed sequence shows as its Windows-1250 character, so nothing is lost.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct Nacteni {
    QByteArray text;      // UTF-8, '\r' line breaks
    int kod = 0;          // code page used: the recognised one when 3 was asked for
    qint64 zmeneno = 0;   // bytes turned into look-alikes that a save in the same
                          // code page will not give back (box-drawing, Greek, ...)
    qint64 neplatne = 0;  // UTF-8 only: bytes of no well-formed sequence
    bool bom = false;     // UTF-8 only: the file started with the byte-order mark
};

// Converts the bytes of a whole file from code page kod (0, 1, 2, 4, 5; 3
// recognises).
Nacteni PrevedNacteni(QByteArrayView bajty, int kod);

// Reads the file at cesta and converts it as PrevedNacteni does. Returns 0, or the
// errno of the failed open or read (a directory gives EISDIR); vysledek then holds
// nothing useful.
int NactiSouborText(const QString& cesta, int kod, Nacteni& vysledek);
