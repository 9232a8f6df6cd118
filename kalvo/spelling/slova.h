#pragma once
// Word splitting for the spell check: words are maximal runs of characters that are
// not one of seven delimiters. The text is read through a window, so walking a
// whole document costs time in proportion to its length.
#include <QString>
#include <functional>

// Blank, CR, comma, full stop, at sign, colon, tab; asked for every character checked,
// so one bit test in place of a switch.
inline bool OddelovacSlov(QChar c)
{
    constexpr quint64 Maska = (1ULL << (9 - 9)) | (1ULL << (13 - 9)) | (1ULL << (32 - 9)) | (1ULL << (44 - 9))
                              | (1ULL << (46 - 9)) | (1ULL << (58 - 9)) | (1ULL << (64 - 9));
    const unsigned u = unsigned(c.unicode()) - 9U;
    return u < 64U && ((Maska >> u) & 1U);
}

// A text read in windows of a few ten thousand characters.
class ZdrojTextu {
public:
    // cti(od, po) gives the characters [od, po); it may give fewer at a surrogate pair.
    ZdrojTextu(std::function<int()> delka, std::function<QString(int, int)> cti);
    int delka();
    int znak(int p)                  // UTF-16 unit at p, -1 past the end
    {
        // The window holds only text, and most characters asked for are in it.
        const qsizetype i = qsizetype(p) - m_od;
        if (i >= 0 && i < m_okno.size())
            return m_okno.at(i).unicode();
        return znakMimoOkno(p);
    }
    QString usek(int od, int po);    // [od, po)
    // [od, po) as a view of the window when it holds them, else read into mimo: valid
    // until the text is read again.
    QStringView usek(int od, int po, QString& mimo);
    int znacka(int od, int po);      // the first "<" or ">" in [od, po), or -1
    // The word boundaries around p: the start of the word that holds or ends at p, and
    // the end of the one that holds or starts at p (p itself between delimiters).
    int zacatekSlova(int p);
    int konecSlova(int p);
    int zacatekDalsiho(int p);       // the first non-delimiter at or after p, or -1
    void Zmena();                    // the text changed: forget what was read
private:
    int znakMimoOkno(int p);
    void nacti(int od, int n);
    std::function<int()> m_delka;
    std::function<QString(int, int)> m_cti;
    int m_n = -1;
    int m_od = 0;
    QString m_okno;
};

// The word after the selection [start, start + delka): true and the word's range, or
// false when no word follows.
bool DalsiSlovo(ZdrojTextu& z, int& start, int& delka);
