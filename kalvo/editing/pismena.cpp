#include "editing/pismena.h"

#include "common/kodovani.h"

#include <array>

namespace {
// The accented pairs, small then capital, in the order of the case table.
constexpr char16_t male[] = u"üéďäčěĺľžôöůýťáíóúňšřŕ";
constexpr char16_t velke[] = u"ÜÉĎÄČĚĹĽŽÔÖŮÝŤÁÍÓÚŇŠŘŔ";
static_assert(sizeof male == sizeof velke && sizeof male / sizeof *male == 23);

// Every letter of the table lies below U+0180; one lookup per character.
constexpr int Rozsah = 0x180;
using Mapa = std::array<char16_t, Rozsah>;

Mapa postav(bool naVelka)
{
    Mapa m{};
    for (char16_t c = 'a'; c <= 'z'; ++c) {
        const char16_t v = c - 'a' + 'A';
        m[naVelka ? c : v] = naVelka ? v : c;
    }
    for (int i = 0; male[i]; ++i)
        m[naVelka ? male[i] : velke[i]] = naVelka ? velke[i] : male[i];
    return m;
}

QString prevod(QStringView text, const Mapa& m)
{
    QString v = text.toString();
    for (QChar& c : v) {
        const char16_t u = c.unicode();
        if (u < Rozsah && m[u])
            c = QChar(m[u]);
    }
    return v;
}
}  // namespace

QString VelkaCZ(QStringView text)
{
    static const Mapa m = postav(true);
    return prevod(text, m);
}

QString MalaCZ(QStringView text)
{
    static const Mapa m = postav(false);
    return prevod(text, m);
}

QString BezDiakritiky(QStringView text)
{
    // The 44 Czech letters are the first rows of the table (Kamenický 0x80..0xAB).
    return PrevedText(text, KolWin1250, KolBezDiakritiky, 0xAB);
}
