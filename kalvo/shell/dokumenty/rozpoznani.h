#pragma once
// Recognition of a file's code page when it is opened.
#include <QByteArray>
#include <QByteArrayView>

constexpr int RozpoznaniBlok = 1000;   // bytes that the 8-bit recognition examines

// The 8-bit code page (0, 1, 2 or 5) of a text of raw bytes: the page whose
// reading looks most like Czech. A reading costs the letter pairs of Czech words
// (bigramy_cs.inc, from the Czech Hunspell dictionary; a word's end as its forms
// end too) around each byte >= 0x80, more for a letter outside Czech, an upper-case letter after a lower-case one, and
// a mark, most for a mark out of punctuation's place („ “ ” ‚ ‘ ’ – — … no-break
// space § © ° « » •) or any other symbol. Windows 1250 takes part without the five
// bytes it leaves undefined, ISO 8859-2 without bytes 0x80-0x9F, Kamenický and
// Latin 2 without the bytes they load as look-alikes (box-drawing and the like);
// a text no page takes is 1250. Near ties go to Windows 1250, then Kamenický,
// then ISO 8859-2, then Latin 2.
int RozpoznejKod(QByteArrayView text);

// The code page of a whole file: by its byte-order mark (UTF-8 with the mark,
// UTF-16 LE or BE); else UTF-8 when it is valid UTF-8 holding more than a few
// multi-byte sequences; else RozpoznejKod on the RozpoznaniBlok bytes from the
// word of its first byte >= 0x80 (plain ASCII: 1250) when one reading of them
// leads by far, or else on them and the words with bytes >= 0x80 further on (up
// to 64 KiB of them, or fewer once one reading leads by far). Valid UTF-8 with a
// few sequences stays UTF-8 when its reading costs no more than the 8-bit one.
int RozpoznejSoubor(QByteArrayView bajty);

// The same recognition over a file given piece by piece, in order; no piece is
// kept beyond the block the 8-bit reading needs.
class RozpoznaniSouboru {
public:
    void Pridej(QByteArrayView kus);
    // The answer no longer depends on the bytes still to come.
    bool hotovo() const;
    // After the last piece (or once hotovo).
    int kod() const;
    // After the last piece: the whole file was well-formed UTF-8.
    bool platneUtf8() const { return m_platne && m_zbytek.isEmpty(); }
    // The pieces so far are well-formed UTF-8, but for a sequence the last one cut.
    bool platneZatim() const { return m_platne; }
    // No byte >= 0x80 so far: every page reads the bytes alike.
    bool jenAscii() const { return m_prvni < 0; }

private:
    // After the block: gathers the words with bytes >= 0x80 until a reading leads
    // by far or enough is gathered.
    void hledejDal(QByteArrayView kus);
    QByteArray vzorek() const;   // what the 8-bit reading judges

    QByteArray m_zacatek;      // the first bytes, for the byte-order mark
    qint64 m_pozice = 0;       // bytes given so far
    qint64 m_prvni = -1;       // where the first byte >= 0x80 stands
    QByteArray m_ocas;         // the last bytes before it, where its word may start
    QByteArray m_blok;         // the 8-bit block, as far as given
    qsizetype m_blokDelka = 0; // its full length
    QByteArray m_dalsi;        // words with high bytes after the block, each with its space
    QByteArray m_slovo;        // such a word the last piece ended in
    qsizetype m_dalsiPosouzeno = -1;   // m_dalsi's size when last judged; -1 before the block
    bool m_rozhodnuto = false; // nothing more to gather for the 8-bit reading
    int m_blokKod = -1;        // the block's reading once judged, and its cost
    int m_blokCena = 0;
    QByteArray m_zbytek;       // an unfinished UTF-8 sequence at the end of the last piece
    qsizetype m_sekvenci = 0;
    bool m_platne = true;
};

bool MaBomUtf8(QByteArrayView bajty);
// The page whose byte-order mark the bytes start with, or -1.
int StrankaZnacky(QByteArrayView zacatek);
// Whole-buffer checks at memory speed (big buffers in pieces on several threads).
bool JePlatneUtf8(QByteArrayView bajty);
qsizetype PrvniVysokyBajt(QByteArrayView bajty);   // index of the first byte >= 0x80, or -1
// The bytes at the end of bajty that start a UTF-8 sequence it does not finish
// (0 to 3): a text cut there and read on with the next bytes reads as the whole.
qsizetype NedokoncenyUtf8(QByteArrayView bajty);
