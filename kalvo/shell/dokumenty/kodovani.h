#pragma once
// Czech code pages. The text in memory is Unicode; bytes on disk meet it only
// through the tables here: CzechCharTable relates the three 8-bit code pages,
// and one Windows-1250 table joins bytes and Unicode.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>

// Columns of CzechCharTable, numbered as PrevedText addresses them.
enum : int { KolKamenicky = 0, KolWin1250 = 2, KolLatin2 = 4, KolBezDiakritiky = 6 };

// Code-page numbers of the menus, LoadCodePage, SaveCodePage and "autosave".
enum : int { KodWin1250 = 0, KodKamenicky = 1, KodLatin2 = 2, KodRozpoznat = 3 };

// 127 positions, one for each Kamenický byte k = 0x80..0xFE, at index k - 0x80;
// the second index is the column number / 2 (columns 0, 2, 4, 6).
constexpr int CzechPozic = 127;
extern const std::uint8_t CzechCharTable[CzechPozic][4];

// One code page a document can be loaded from and saved in.
struct KodovaStranka {
    int cislo;            // value of the menu items and of the document fields
    const char* nazev;    // name as the menus show it (UTF-8)
    int sloupec;          // its column of CzechCharTable
};
// Every code page, in the order of their numbers.
QList<KodovaStranka> KodoveStranky();
// The code page numbered cislo, or nullptr (3 and anything unknown).
const KodovaStranka* KodovaStrankaCislo(int cislo);

// Bytes: each byte >= 0x80 found in column `from` (first position wins) becomes
// the byte of column `to` at that position; all others stay. Length unchanged.
QByteArray PrevedText(QByteArrayView text, int from, int to);
std::uint8_t PrevedBajt(std::uint8_t b, int from, int to);

// Unicode text in memory: each character that is the Windows-1250 character of
// column `from` at a position <= posledni becomes the Windows-1250 character of
// column `to` there; everything else stays. Columns 2 and 6 hold Windows-1250
// bytes, so "Bez diakritiky" is PrevedText(t, KolWin1250, KolBezDiakritiky, 0xAB)
// (the 44 letters; « ß ° and the rest stay). Length unchanged.
QString PrevedText(QStringView text, int from, int to, int posledni = 0xFE);

// Windows 1250 <-> Unicode. The five bytes Windows 1250 leaves undefined (81 83 88
// 90 98) map to U+0081, U+0083, U+0088, U+0090, U+0098, so every byte survives.
char16_t Win1250NaUnicode(std::uint8_t b);
int UnicodeNaWin1250(char32_t c);   // the byte, or -1 when Windows 1250 lacks it

// The code page (0, 1 or 2) of a text of raw bytes, normally the first block of a
// file after the line-break treatment: the first of 1250, Kamenický, Latin 2 whose
// round trip through column 2 gives the text back, else 1250.
int RozpoznejKod(QByteArrayView text);
