#include "spelling/vynechani.h"

namespace {
// What the options look for in a word, found in one pass.
struct ZnakySlova {
    bool mala = false;      // a-z only: "čš" reads as written in capitals
    bool cislice = false;
    bool lomitko = false;
    bool znacka = false;    // "<" or ">"
};

ZnakySlova Projdi(QStringView w)
{
    ZnakySlova r;
    for (QChar ch : w) {
        const char16_t c = ch.unicode();
        if (c >= u'a' && c <= u'z')
            r.mala = true;
        else if (c >= u'0' && c <= u'9')
            r.cislice = true;
        else if (c == u'/' || c == u'\\')
            r.lomitko = true;
        else if (c == u'<' || c == u'>')
            r.znacka = true;
    }
    return r;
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
        // Most words hold no tag: nothing to count or narrow.
        if (s.znacka)
            ZapocitejZnacky(w, z);
        else if (z.zavrene > z.otevrene)
            z.otevrene = z.zavrene;   // as counting a word without tags leaves them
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
