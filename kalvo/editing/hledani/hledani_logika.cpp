#include "editing/hledani/hledani_logika.h"

RozsahHledani UrciRozsah(int S, int L, int T, int rozsah, int smer, int pocatek)
{
    if (rozsah == 1)
        return smer == 0 ? RozsahHledani{S, S + L} : RozsahHledani{S + L, S};
    if (pocatek == 0)
        return smer == 0 ? RozsahHledani{S + L, T} : RozsahHledani{S, 0};
    return smer == 0 ? RozsahHledani{0, T} : RozsahHledani{T, 0};
}

namespace {
bool slovni(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
}  // namespace

QString SlovoUKurzoru(const QString& radek, int sloupec)
{
    const int n = int(radek.size());
    int k = qBound(0, sloupec, n);
    if (!(k < n && slovni(radek[k])) && !(k > 0 && slovni(radek[k - 1]))) {
        // On blanks: the word before them, else the word after.
        int z = k;
        while (z > 0 && !slovni(radek[z - 1]))
            --z;
        if (z > 0) {
            k = z;
        } else {
            while (k < n && !slovni(radek[k]))
                ++k;
            if (k == n)
                return {};
        }
    }
    int a = k;
    while (a > 0 && slovni(radek[a - 1]))
        --a;
    int b = k;
    while (b < n && slovni(radek[b]))
        ++b;
    return radek.mid(a, b - a);
}

bool CeleCislo(const QString& text, int& cislo)
{
    int i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const QString zbytek = text.mid(i);
    // toInt alone would accept trailing blanks.
    if (zbytek.isEmpty() || zbytek.back().isSpace())
        return false;
    bool ok = false;
    const int n = zbytek.toInt(&ok, 10);
    if (ok)
        cislo = n;
    return ok;
}

