#include "spelling/usek.h"

#include <algorithm>
#include <climits>

int SlovaUseku(ZdrojTextu& z, int od, int po, const VolbyPravopisu& v, ZnackyHtml& znacky,
               const std::function<void(int start, int delka)>& slovo)
{
    int start = od;
    int delka = 0;
    int konec = od;
    while (DalsiSlovo(z, start, delka) && start < po) {
        konec = start + delka;
        int posun = 0;
        if (!VynechatSlovo(z.usek(start, konec), v, znacky, posun))
            slovo(start + posun, delka - posun);
    }
    return konec;
}

ZnackyHtml StavZnacek::stav(ZdrojTextu& z, int p)
{
    auto it = std::upper_bound(m_body.begin(), m_body.end(), std::make_pair(p, INT_MAX));
    int q = 0;
    ZnackyHtml s;
    if (it != m_body.begin()) {
        --it;
        q = it->first;
        s.otevrene = it->second;
    }
    // Only words that hold a "<" or ">" change the counts.
    while (q < p) {
        const int t = z.znacka(q, p);
        if (t < 0)
            break;
        int zacatek = t;
        while (zacatek > q && !OddelovacSlov(QChar(z.znak(zacatek - 1))))
            --zacatek;
        int delka = 0;
        DalsiSlovo(z, zacatek, delka);
        ZapocitejZnacky(z.usek(zacatek, zacatek + delka), s);
        q = zacatek + delka;
    }
    s = {s.otevrene - s.zavrene, 0};
    uloz(p, s);
    return s;
}

void StavZnacek::uloz(int p, const ZnackyHtml& znacky)
{
    const std::pair<int, int> bod{p, znacky.otevrene - znacky.zavrene};
    auto it = std::lower_bound(m_body.begin(), m_body.end(), std::make_pair(p, INT_MIN));
    if (it != m_body.end() && it->first == p)
        it->second = bod.second;
    else
        m_body.insert(it, bod);
}

void StavZnacek::zmena(int od, int po, int posun, bool znackyJinak)
{
    // Points up to od stand; those inside the change go; those after it move or go.
    auto a = std::upper_bound(m_body.begin(), m_body.end(), std::make_pair(od, INT_MAX));
    if (znackyJinak) {
        m_body.erase(a, m_body.end());
        return;
    }
    auto b = std::lower_bound(a, m_body.end(), std::make_pair(po - posun, INT_MIN));
    for (auto it = b; it != m_body.end(); ++it)
        it->first += posun;
    m_body.erase(a, b);
}
