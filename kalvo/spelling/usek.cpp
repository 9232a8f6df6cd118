#include "spelling/usek.h"

#include <algorithm>
#include <climits>

int SlovaUseku(ZdrojTextu& z, int od, int po, const VolbyPravopisu& v, ZnackyHtml& znacky,
               const std::function<void(int start, QStringView w)>& slovo)
{
    int start = od;
    int delka = 0;
    int konec = od;
    QString mimo;
    while (DalsiSlovo(z, start, delka) && start < po) {
        konec = start + delka;
        int posun = 0;
        // Most words are in the window: seen there, not copied.
        const QStringView w = z.usek(start, konec, mimo);
        if (!VynechatSlovo(w, v, znacky, posun))
            slovo(start + posun, w.mid(posun));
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
        QString mimo;
        ZapocitejZnacky(z.usek(zacatek, zacatek + delka, mimo), s);
        q = zacatek + delka;
    }
    s = {s.otevrene - s.zavrene, 0};
    Uloz(p, s);
    return s;
}

void StavZnacek::Uloz(int p, const ZnackyHtml& znacky)
{
    const std::pair<int, int> bod{p, znacky.otevrene - znacky.zavrene};
    auto it = std::lower_bound(m_body.begin(), m_body.end(), std::make_pair(p, INT_MIN));
    if (it != m_body.end() && it->first == p)
        it->second = bod.second;
    else
        m_body.insert(it, bod);
}

void StavZnacek::Zmena(int od, int po, int posun, bool znackyJinak)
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

void Pokryti::Pridej(int od, int po)
{
    if (po <= od)
        return;
    // Every range touching [od, po) joins it.
    auto a = std::lower_bound(m_useky.begin(), m_useky.end(), od,
                              [](const std::pair<int, int>& u, int p) { return u.second < p; });
    auto b = a;
    while (b != m_useky.end() && b->first <= po) {
        od = qMin(od, b->first);
        po = qMax(po, b->second);
        ++b;
    }
    a = m_useky.erase(a, b);
    m_useky.insert(a, {od, po});
}

void Pokryti::Odeber(int od, int po)
{
    if (po <= od)
        return;
    std::vector<std::pair<int, int>> r;
    r.reserve(m_useky.size() + 1);
    for (const auto& [a, b] : m_useky) {
        if (b <= od || a >= po) {
            r.emplace_back(a, b);
            continue;
        }
        if (a < od)
            r.emplace_back(a, od);
        if (b > po)
            r.emplace_back(po, b);
    }
    m_useky.swap(r);
}

void Pokryti::Zmena(int od, int po, int posun)
{
    // In the old text the change was [od, po - posun).
    const int stary = po - posun;
    std::vector<std::pair<int, int>> r;
    r.reserve(m_useky.size() + 1);
    for (const auto& [a, b] : m_useky) {
        if (b <= od) {
            r.emplace_back(a, b);
        } else if (a >= stary) {
            r.emplace_back(a + posun, b + posun);
        } else {
            if (a < od)
                r.emplace_back(a, od);
            if (b > stary)
                r.emplace_back(po, b + posun);
        }
    }
    m_useky.swap(r);
}

bool Pokryti::obsahuje(int p) const { return konec(p) > p; }

int Pokryti::konec(int p) const
{
    const auto it = std::upper_bound(m_useky.begin(), m_useky.end(), p,
                                     [](int q, const std::pair<int, int>& u) { return q < u.first; });
    if (it == m_useky.begin())
        return p;
    const auto& u = *(it - 1);
    return p < u.second ? u.second : p;
}

int Pokryti::dalsiZacatek(int p) const
{
    const auto it = std::upper_bound(m_useky.begin(), m_useky.end(), p,
                                     [](int q, const std::pair<int, int>& u) { return q < u.first; });
    return it == m_useky.end() ? INT_MAX : it->first;
}
