#include "spelling/vynechani.h"

namespace {
// Only a-z count as small letters here: "čš" reads as written in capitals.
bool maMalaAZ(QStringView w)
{
    for (QChar c : w)
        if (c >= u'a' && c <= u'z')
            return true;
    return false;
}

bool maCislici(const QString& w)
{
    for (QChar c : w)
        if (c >= u'0' && c <= u'9')
            return true;
    return false;
}
}  // namespace

void ZapocitejZnacky(const QString& w, ZnackyHtml& z)
{
    z.otevrene += int(w.count(u'<'));
    z.zavrene += int(w.count(u'>'));
    if (z.zavrene > z.otevrene)
        z.otevrene = z.zavrene;
}

bool VynechatSlovo(const QString& w, const VolbyPravopisu& v, ZnackyHtml& z, int& posun)
{
    posun = 0;
    QString s = w;
    if (v.html) {
        ZapocitejZnacky(w, z);
        bool zaZnackou = false;
        const int p = int(w.indexOf(u'>')) + 1;
        if (p > 0 && w.size() - p >= 2) {
            posun = p;
            s = w.mid(p);
            zaZnackou = !s.contains(u'>');
        }
        if (z.otevrene > z.zavrene && !zaZnackou)
            return true;
        if (z.otevrene == z.zavrene && s.contains(u'>') && !zaZnackou)
            return true;
    }
    if (v.velka && !maMalaAZ(s))
        return true;
    if (v.cisla && maCislici(s))
        return true;
    if (v.lomitka && (s.contains(u'/') || s.contains(u'\\')))
        return true;
    return false;
}
