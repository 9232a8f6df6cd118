#pragma once
// Loading a file: its bytes become the editor's text (UTF-8 with exactly one '\r'
// per line break, ready for TMEdit::setUtf8), converted straight into one buffer
// of the exact size (big files in pieces on several threads).
// CR LF, a lone LF and a lone CR each become one line break. Recognition is
// RozpoznejSoubor. A NUL byte is kept as U+0000 (the control shows it as a NUL
// mark) and saved as byte 0 again; it hides, cuts and changes nothing around it.
// UTF-8 is taken as it is, without its byte-order mark; a byte that is no part of
// a well-formed sequence shows as its Windows-1250 character, so nothing is lost.
// UTF-16 is read in the byte order of its page, without its mark; a code unit of
// no well-formed pair, or an odd last byte, shows as U+FFFD.
#include "common/kodovani.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

struct Nacteni {
    QByteArray text;      // UTF-8, '\r' line breaks
    int kod = 0;          // code page used: the recognised one when 3 was asked for;
                          // UTF-8 asked for gives KodUtf8Bom when the file has the mark
    qint64 zmeneno = 0;   // bytes turned into look-alikes that a save in the same
                          // code page will not give back (box-drawing, Greek, ...)
    qint64 neplatne = 0;  // UTF-8 and UTF-16: bytes of no well-formed sequence
    // Line breaks of the file by kind, counted for UTF-8 and UTF-16 only.
    qint64 crlf = 0, lf = 0, cr = 0;
    bool nuly = false;    // the text holds a NUL
    // The line ends a save keeps: the file's most frequent kind for UTF-8 and
    // UTF-16 (LF only when LF is), CR LF for the 8-bit pages.
    int konce() const { return lf > crlf && lf >= cr ? KonceLf : KonceCrLf; }
};

// Converts the bytes of a whole file from code page kod (0..2, 4..8; 3 recognises).
Nacteni PrevedNacteni(QByteArrayView bajty, int kod);

// Receives a converted piece and how many of the file's bytes are read by then.
using KusNacteni = std::function<void(QByteArrayView kus, qint64 precteno)>;
// Bytes read at a time: a few pieces are held while the text is taken, so they are
// small, which keeps the memory a big file needs close to its text.
constexpr qsizetype KusSouboru = qsizetype(1) << 20;

// The size the whole text is expected to have, from the size of the file, the text
// given so far and the bytes read by then.
inline qint64 OdhadTextu(qint64 velikost, qint64 prevedeno, qint64 precteno)
{
    return precteno > 0 ? qint64(double(velikost) * double(prevedeno) / double(precteno)) : 0;
}

// Told that the pieces given so far are void and the text comes again from its start.
using ZnovuNacteni = std::function<void()>;

// Reads the file at cesta in pieces of kus bytes, so that neither the whole file
// nor its whole text is ever held, and gives the converted pieces in order to
// prijmi: together they are PrevedNacteni's text of the whole file. vysledek gets
// the rest, its text stays empty. A file of several pieces is read and converted
// on a thread of its own while prijmi takes the pieces before on the calling one.
// A page to recognise is read as UTF-8 while all read so far is, so that a UTF-8
// file is read once; when the file turns out another page, znovu is called and its
// text comes again.
// Returns 0, or the errno of the failed open or read (a directory gives EISDIR);
// some pieces may have been given by then.
int NactiSouborPoKusech(const QString& cesta, int kod, const KusNacteni& prijmi, const ZnovuNacteni& znovu,
                        Nacteni& vysledek, qsizetype kus = KusSouboru);

// The same into vysledek.text; on an error vysledek holds nothing useful.
int NactiSouborText(const QString& cesta, int kod, Nacteni& vysledek);
