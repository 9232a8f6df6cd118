#include "editing/posun.h"

Posun PosunVpravo(QStringView blok, int s, int l)
{
    QString t;
    t.reserve(blok.size() + blok.size() / 16 + 1);
    t += QLatin1Char(' ');
    int zlomu = 0;
    for (const QChar c : blok) {
        t += c;
        if (c == QLatin1Char('\r')) {
            t += QLatin1Char(' ');
            ++zlomu;
        }
    }
    const int radku = blok.isEmpty() ? 0 : zlomu + 1;
    if (radku == 0)
        return {t, s, l};
    // The first space lies before the selection, the others inside it.
    return {t, s + 1, l + radku - 1};
}

Posun PosunVlevo(QStringView blok, int a, int s, int l)
{
    QString t;
    t.reserve(blok.size());
    const int f0 = blok.startsWith(QLatin1Char(' ')) ? 1 : 0;
    int r = 0;
    for (int i = f0; i < blok.size(); ++i) {
        const QChar c = blok[i];
        if (c == QLatin1Char(' ') && i > 0 && blok[i - 1] == QLatin1Char('\r')) {
            ++r;
            continue;
        }
        t += c;
    }
    int f = f0;
    // Starting at the line start, the first removed space was inside the selection.
    if (s == a) {
        r += f;
        f = 0;
    }
    return {t, s - f, l - r};
}
