#include "spelling/vynechani.h"

#include <array>

namespace {
// What the options look for in a word, found in one pass.
struct ZnakySlova {
    bool mala = false;      // a-z only: "čš" reads as written in capitals
    bool cislice = false;
    bool lomitko = false;
    bool znacka = false;    // "<" or ">"
};

enum : quint8 { Mala = 1, Cislice = 2, Lomitko = 4, Znacka = 8 };

// The classes of the ASCII characters; 127 and all above it have none.
constexpr std::array<quint8, 128> TridyZnaku()
{
    std::array<quint8, 128> t{};
    for (int c = 'a'; c <= 'z'; ++c)
        t[size_t(c)] = Mala;
    for (int c = '0'; c <= '9'; ++c)
        t[size_t(c)] = Cislice;
    t['/'] = t['\\'] = Lomitko;
    t['<'] = t['>'] = Znacka;
    return t;
}
constexpr std::array<quint8, 128> Tridy = TridyZnaku();

ZnakySlova Projdi(QStringView w)
{
    // Asked for every word checked: a table look-up per character, with no branch.
    unsigned f = 0;
    for (QChar ch : w)
        f |= Tridy[qMin<unsigned>(ch.unicode(), 127U)];
    return {(f & Mala) != 0, (f & Cislice) != 0, (f & Lomitko) != 0, (f & Znacka) != 0};
}
}  // namespace

void ZapocitejZnacky(QStringView w, ZnackyHtml& z)
{
    z.otevrene += int(w.count(u'<'));
    z.zavrene += int(w.count(u'>'));
    if (z.zavrene > z.otevrene)
        z.otevrene = z.zavrene;
}

bool VynechatSlovo(QStringView w, const VolbyPravopisu& v, ZnackyHtml& z, int& posun)
{
    posun = 0;
    ZnakySlova s = Projdi(w);
    if (v.html) {
        // Most words hold no tag: nothing to count or narrow, the counts only evened.
        ZapocitejZnacky(s.znacka ? w : QStringView(), z);
        QStringView zbytek = w;
        bool zaZnackou = false;
        const int p = s.znacka ? int(w.indexOf(u'>')) + 1 : 0;
        if (p > 0 && w.size() - p >= 2) {
            posun = p;
            zbytek = w.mid(p);
            zaZnackou = !zbytek.contains(u'>');
            s = Projdi(zbytek);
        }
        if (z.otevrene > z.zavrene && !zaZnackou)
            return true;
        if (z.otevrene == z.zavrene && s.znacka && zbytek.contains(u'>') && !zaZnackou)
            return true;
    }
    if (v.velka && !s.mala)
        return true;
    if (v.cisla && s.cislice)
        return true;
    if (v.lomitka && s.lomitko)
        return true;
    return false;
}
