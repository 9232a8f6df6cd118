#include "settings/historie.h"

#include "settings/ini.h"

namespace {

const QString Konec13 = QStringLiteral("###13###");

// Only a-z fold to capitals: accented letters compare exactly.
QString Velka(const QString& s)
{
    QString v = s;
    for (QChar& c : v)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return v;
}

QString Klic(int k)
{
    return QString::number(k);
}

// The form a value reads back in: the reader removes the enclosing quotes once, and
// only once, so a text that itself starts and ends with a quote survives.
QString Cteny(const Ini::Seznam& seznam, const QString& hodnota)
{
    if (!seznam.uvozovky)
        return hodnota;
    QString h = hodnota;
    return h.replace(QLatin1Char('\r'), Konec13);
}

// What goes into the file for a value in its read-back form; gaps stay empty. Moved
// entries are quoted again, so their leading and trailing blanks survive the move.
QString Ulozeny(const Ini::Seznam& seznam, const QString& cteny)
{
    if (!seznam.uvozovky || cteny.isEmpty())
        return cteny;
    return QLatin1Char('"') + cteny + QLatin1Char('"');
}

QString Dekoduj(const Ini::Seznam& seznam, const QString& cteny)
{
    if (!seznam.uvozovky)
        return cteny;
    QString h = cteny;
    return h.replace(Konec13, QStringLiteral("\r"));
}

// A missing key already reads as a gap: an empty value creates no key, so a new
// list's keys stay in their order.
void Pis(IniDavka& d, const Ini::Seznam& seznam, int k, const QString& cteny)
{
    if (cteny.isEmpty() && !d.ma(seznam.sekce, Klic(k)))
        return;
    d.pis(seznam.sekce, Klic(k), Ulozeny(seznam, cteny));
}

}  // namespace

bool RovnoAZ(const QString& a, const QString& b)
{
    return Velka(a) == Velka(b);
}

void HistoriePridej(const QString& cesta, const Ini::Seznam& seznam, const QString& hodnota)
{
    const int n = qMax(1, seznam.kapacita);
    IniDavka d(cesta, IniDavka::Zamknout);   // the moves depend on what is read
    const QString cteny = Cteny(seznam, hodnota);
    int stare = 0;
    for (int k = 1; k <= n; ++k)
        if (RovnoAZ(d.cti(seznam.sekce, Klic(k), QString()), cteny))
            stare = k;
    const int od = stare > 0 ? stare - 1 : n - 1;
    for (int j = od; j >= 1; --j)
        Pis(d, seznam, j + 1, d.cti(seznam.sekce, Klic(j), QString()));
    Pis(d, seznam, 1, cteny);
    d.Uloz();
}

void HistorieSmaz(const QString& cesta, const Ini::Seznam& seznam, int k)
{
    const int n = qMax(2, seznam.kapacita);
    if (k < 1 || k > n)
        return;   // no such entry: nothing moves
    IniDavka d(cesta, IniDavka::Zamknout);   // the moves depend on what is read
    for (int j = k + 1; j <= n; ++j)
        Pis(d, seznam, j - 1, d.cti(seznam.sekce, Klic(j), QString()));
    Pis(d, seznam, n, QString());
    d.Uloz();
}

QString HistorieCti(const QString& cesta, const Ini::Seznam& seznam, int k)
{
    return Dekoduj(seznam, CtiIniText(cesta, seznam.sekce, Klic(k), QString()));
}

QStringList HistorieNacti(const QString& cesta, const Ini::Seznam& seznam)
{
    const IniDavka d(cesta);
    QStringList vysledek;
    QStringList porovnani;
    for (int k = 1; k <= seznam.kapacita; ++k) {
        const QString cteny = d.cti(seznam.sekce, Klic(k), QString());
        if (cteny.isEmpty())
            continue;
        const QString velka = Velka(cteny);
        if (porovnani.contains(velka))
            continue;
        porovnani.append(velka);
        vysledek.append(Dekoduj(seznam, cteny));
    }
    return vysledek;
}
