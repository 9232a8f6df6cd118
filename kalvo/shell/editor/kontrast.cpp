#include "shell/editor/kontrast.h"

#include <algorithm>
#include <cmath>

namespace {
double slozka(int v)
{
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double jas(const QColor& c)
{
    const QColor r = c.toRgb();
    return 0.2126 * slozka(r.red()) + 0.7152 * slozka(r.green()) + 0.0722 * slozka(r.blue());
}

QColor smichej(const QColor& a, const QColor& b, double t)
{
    const auto mez = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    const QColor p = a.toRgb(), q = b.toRgb();
    return QColor(mez(p.red(), q.red()), mez(p.green(), q.green()), mez(p.blue(), q.blue()));
}
}  // namespace

double Kontrast(const QColor& a, const QColor& b)
{
    const double x = jas(a), y = jas(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QColor CitelnaBarva(const QColor& barva, const QColor& pozadi)
{
    if (Kontrast(barva, pozadi) >= NejmensiKontrast)
        return barva;
    // One of black and white has at least 4.58:1 on any background, so the walk ends.
    const QColor cil = Kontrast(Qt::black, pozadi) >= Kontrast(Qt::white, pozadi) ? QColor(Qt::black) : QColor(Qt::white);
    constexpr int Kroku = 64;
    for (int i = 1; i < Kroku; ++i) {
        const QColor c = smichej(barva, cil, double(i) / Kroku);
        if (Kontrast(c, pozadi) >= NejmensiKontrast)
            return c;
    }
    return cil;
}
