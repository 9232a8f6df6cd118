#pragma once
// The user-text files (kalvo_hu.dtn, kalvo_pu.dtn): fixed records of 20112 bytes
// without header, record n (from 1) at byte (n - 1) * 20112.
//
// Record on disk:
//   offset 0      1 byte   Prepsat (1 replaces the selection, 0 wraps it)
//   offset 1      31 bytes Popis: length byte (0-30) + Windows-1250 characters
//   offset 32     40 x 251 Pred: chunk k at 32 + (k - 1) * 251, length byte (0-250) + characters
//   offset 10072  40 x 251 Za: chunk k at 10072 + (k - 1) * 251, same form
// Bytes after a string's last character are written as zeros and never read.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>

namespace Zaznam {
constexpr int PopisZnaku = 30;
constexpr int UsekZnaku = 250;
constexpr int Useku = 40;
constexpr int TextZnaku = Useku * UsekZnaku;           // 10000
constexpr int PolePopisu = 1 + PopisZnaku;             // 31
constexpr int PoleUseku = 1 + UsekZnaku;               // 251
constexpr int OdPopisu = 1;
constexpr int OdPred = OdPopisu + PolePopisu;          // 32
constexpr int OdZa = OdPred + Useku * PoleUseku;       // 10072
constexpr int Velikost = OdZa + Useku * PoleUseku;     // 20112
static_assert(Velikost == 20112);
}  // namespace Zaznam

using Useky = std::array<QString, Zaznam::Useku>;

struct TVlastniZaznam {
    bool Prepsat = false;
    QString Popis;      // at most 30 characters are stored
    Useky Pred;         // each chunk at most 250 characters
    Useky Za;
    bool operator==(const TVlastniZaznam& o) const
    {
        return Prepsat == o.Prepsat && Popis == o.Popis && Pred == o.Pred && Za == o.Za;
    }
};

// The chunks joined in order: the text put before (Pred) or after (Za) the selection.
QString SpojUseky(const Useky& u);
// Chunk k receives characters (k - 1) * 250 + 1 to k * 250. Characters beyond 10000
// stay in the last chunk, so that writing such a record is refused, not cut.
Useky RozdelText(QStringView text);

// One length-prefixed string field: the length byte is clamped to the field.
QString CtiRetezec(QByteArrayView pole);
// A record from its bytes; missing bytes of a short view read as zeros.
TVlastniZaznam ZaznamZBajtu(QByteArrayView b);
// The 20112 bytes of a record, Popis cut to 30 characters. Empty, with a Czech
// message in chyba, when a chunk is longer than 250 characters or a character has
// no Windows-1250 byte.
QByteArray ZaznamNaBajty(const TVlastniZaznam& z, QString* chyba = nullptr);

// The five operations on a file given by its full path. Positions count from 1 and
// are corrected in place. An input/output error or a record that cannot be stored
// is reported with ZpravaDlg; the operation then returns false and the file is as
// it was (writes go through ZapisSoukrome). A file size that is not a multiple of
// 20112 counts whole records; a write keeps them and drops the broken tail.
int PocetZaznamu(const QString& cesta);
// Beyond the end reads the last record, below 1 the first; an empty or missing file
// gives the empty record and position 1.
bool CtiZaznam(int& pozice, const QString& cesta, TVlastniZaznam& z);
// The record becomes number pozice; beyond the end it is appended (pozice = N + 1).
bool VlozZaznam(int& pozice, const QString& cesta, const TVlastniZaznam& z);
// The same as inserting each record in turn at pozice, pozice + 1, ..., in one write:
// either all of them are in the file or none.
bool VlozZaznamy(int& pozice, const QString& cesta, const QList<TVlastniZaznam>& zaznamy);
// Writes over record pozice; 1 in an empty file writes the first record. Beyond the
// end the record is appended (pozice = N + 1), below 1 it is record 1.
bool PrepisZaznam(int& pozice, const QString& cesta, const TVlastniZaznam& z);
// Removes record pozice; nothing when there is no such record. Afterwards a position
// beyond the new end becomes the new number of records.
bool SmazZaznam(int& pozice, const QString& cesta);
