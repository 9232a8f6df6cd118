#pragma once
// Code pages of documents. The text in memory is Unicode; bytes on disk meet it
// only through the tables here: CzechCharTable relates the three Czech 8-bit code
// pages, each 8-bit page has its published byte-to-Unicode table, and UTF-8
// needs no table.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <cstdint>

// Columns of CzechCharTable, numbered as PrevedText addresses them.
enum : int { KolKamenicky = 0, KolWin1250 = 2, KolLatin2 = 4, KolBezDiakritiky = 6 };

// Code-page numbers of the menus, LoadCodePage, SaveCodePage and "autosave".
// 3 means "recognise" for loading and "none" for "autosave"; the pages added
// later take the numbers after it, so stored values keep their meaning. UTF-8
// with the byte-order mark is a page of its own, so that a document, a menu and
// a stored default say it as they say any other; UTF-16 always carries the mark.
enum : int {
    KodWin1250 = 0,
    KodKamenicky = 1,
    KodLatin2 = 2,
    KodRozpoznat = 3,
    KodUtf8 = 4,
    KodIso88592 = 5,
    KodUtf8Bom = 6,
    KodUtf16LE = 7,
    KodUtf16BE = 8,
};

// Line ends a document is saved with; the editor's text holds one CR per line break.
enum : int { KonceCrLf = 0, KonceLf = 1 };

// 127 positions, one for each Kamenický byte k = 0x80..0xFE, at index k - 0x80;
// the second index is the column number / 2 (columns 0, 2, 4, 6).
constexpr int CzechPozic = 127;
extern const std::uint8_t CzechCharTable[CzechPozic][4];

// One code page a document can be loaded from and saved in.
struct KodovaStranka {
    int cislo;            // value of the menu items and of the document fields
    const char* nazev;    // name as the menus show it (UTF-8)
    int sloupec;          // its column of CzechCharTable, -1 for a page outside it
    const char* kratce;   // name as the status bar shows it
};
// Every code page, in the order the menus list them (the Czech pages first).
QList<KodovaStranka> KodoveStranky();
// The code page numbered cislo, or nullptr (3 and anything unknown).
const KodovaStranka* KodovaStrankaCislo(int cislo);
bool JeOsmibitova(int kod);   // one byte per character (every page but UTF-8 and UTF-16)
bool JeUtf8(int kod);         // UTF-8 with or without the byte-order mark
bool JeUtf16(int kod);
// The byte-order mark the page writes first (empty for the 8-bit pages and UTF-8 without it).
QByteArrayView ZnackaStranky(int kod);

// The character byte b stands for in the 8-bit page kod, by its published table
// (Kamenický: its letters, the rest as code page 437). Bytes < 0x80 are ASCII.
char16_t ZnakStranky(int kod, std::uint8_t b);
// What loading shows for byte b of page kod: the Czech pages convert through
// CzechCharTable (look-alikes for box-drawing and the like), bytes outside their
// column and the other pages give ZnakStranky.
char16_t NactenyZnak(int kod, std::uint8_t b);
// The byte of the 8-bit page kod that stands for c, or -1 when the page has none.
int BajtStranky(int kod, char32_t c);
// What a save writes for a character the page has no byte for: „ “ ” as ",
// – — as -, … as ..., a no-break space as a space, anything else as ?.
QByteArray NahradaZnaku(char32_t c);

// One UTF-8 sequence at p (p < e): its code point and length, or U+FFFD and 1
// where the bytes are no well-formed sequence (overlong, surrogate, cut short).
struct Utf8Znak {
    char32_t c;
    int delka;
};
Utf8Znak DalsiUtf8Znak(const std::uint8_t* p, const std::uint8_t* e);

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


