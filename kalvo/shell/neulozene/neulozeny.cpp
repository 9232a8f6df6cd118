#include "shell/neulozene/neulozeny.h"

#include "common/kodovani.h"

#include <QCryptographicHash>
#include <QList>
#include <algorithm>
#include <climits>

namespace {
constexpr QByteArrayView Hlavicka = "kalvo-neulozeny 1\n";
constexpr qsizetype NejdelsiJmeno = 4096;   // bytes of UTF-8, as PATH_MAX

// Against damage and torn writes, not against forgery: the fast one will do.
QByteArray otisk(QByteArrayView b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex(); }

bool cislo(QByteArrayView t, qint64 nejvic, qint64& v)
{
    if (t.isEmpty() || t.size() > 19 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    bool ok = false;
    v = t.toLongLong(&ok);
    return ok && v <= nejvic;
}

bool cislo(QByteArrayView t, int nejvic, int& v)
{
    qint64 x = 0;
    if (!cislo(t, qint64(nejvic), x))
        return false;
    v = int(x);
    return true;
}

QByteArray stavSouboru(const StavSouboru& s)
{
    if (!s.zjisten)
        return "?";
    if (!s.existuje)
        return "-";
    QByteArray r;
    for (qint64 x : {qint64(s.zarizeni), qint64(s.inode), qint64(s.velikost), qint64(s.zmena.tv_sec),
                     qint64(s.zmena.tv_nsec), qint64(s.stav.tv_sec), qint64(s.stav.tv_nsec)})
        r += QByteArray::number(x) + ' ';
    r.chop(1);
    return r;
}

bool ctiStavSouboru(const QByteArray& t, StavSouboru& s)
{
    s = {};
    if (t == "?")
        return true;
    s.zjisten = true;
    if (t == "-")
        return true;
    const QList<QByteArray> c = t.split(' ');
    qint64 v[7];
    if (c.size() != 7)
        return false;
    for (int i = 0; i < 7; ++i)
        if (!cislo(c.at(i), i == 4 || i == 6 ? qint64(999999999) : qint64(LLONG_MAX), v[i]))
            return false;
    s.existuje = true;
    s.zarizeni = dev_t(v[0]);
    s.inode = ino_t(v[1]);
    s.velikost = off_t(v[2]);
    s.zmena = {time_t(v[3]), long(v[4])};
    s.stav = {time_t(v[5]), long(v[6])};
    return true;
}
}  // namespace

QByteArray ZapisNeulozeny(const Neulozeny& n)
{
    QByteArray h = Hlavicka.toByteArray();
    h += "jmeno " + n.jmeno.toUtf8().toHex() + '\n';
    h += "stav " + QByteArray::number(n.stav) + '\n';
    h += "kod " + QByteArray::number(n.nacteni) + ' ' + QByteArray::number(n.ulozeni) + ' ' + QByteArray::number(n.konce)
         + '\n';
    h += "pozice " + QByteArray::number(n.pozice) + '\n';
    h += "poradi " + QByteArray::number(n.poradi) + '\n';
    h += "soubor " + stavSouboru(n.soubor) + '\n';
    h += "text " + QByteArray::number(n.text.size()) + ' ' + otisk(n.text) + "\n\n";
    QByteArray r;
    r.reserve(h.size() + n.text.size());
    r += h;
    r += n.text;
    return r;
}

bool CtiNeulozeny(QByteArrayView bajty, Neulozeny& n)
{
    n = {};
    if (!bajty.startsWith(Hlavicka))
        return false;
    const qsizetype konec = bajty.first(std::min<qsizetype>(bajty.size(), 3 * NejdelsiJmeno)).indexOf("\n\n");
    if (konec < 0)
        return false;
    const QList<QByteArray> r = bajty.sliced(Hlavicka.size(), konec - Hlavicka.size()).toByteArray().split('\n');
    static const char* const klice[] = {"jmeno ", "stav ", "kod ", "pozice ", "poradi ", "soubor ", "text "};
    if (r.size() != int(std::size(klice)))
        return false;
    QList<QByteArray> h;
    for (int i = 0; i < r.size(); ++i) {
        if (!r.at(i).startsWith(klice[i]))
            return false;
        h << r.at(i).mid(qsizetype(qstrlen(klice[i])));
    }
    const QByteArray jmeno = QByteArray::fromHex(h.at(0));
    if (jmeno.isEmpty() || jmeno.size() > NejdelsiJmeno || jmeno.toHex() != h.at(0) || jmeno.contains('\0')
        || !QByteArrayView(jmeno).isValidUtf8())
        return false;
    n.jmeno = QString::fromUtf8(jmeno);
    const QList<QByteArray> kod = h.at(2).split(' ');
    qint64 pozice = 0;
    if (!cislo(h.at(1), StavDokumentu::NovyZmeneny, n.stav) || (n.stav != StavDokumentu::Zmeneny && n.stav != StavDokumentu::NovyZmeneny) || kod.size() != 3
        || !cislo(kod.at(0), KodUtf16BE, n.nacteni) || !cislo(kod.at(1), KodUtf16BE, n.ulozeni)
        || !KodovaStrankaCislo(n.ulozeni) || !cislo(kod.at(2), KonceLf, n.konce) || !cislo(h.at(3), qint64(INT_MAX), pozice)
        || !cislo(h.at(4), 1000000, n.poradi) || !ctiStavSouboru(h.at(5), n.soubor))
        return false;
    // A file's document names the file by its full path.
    if (n.stav == StavDokumentu::Zmeneny && !n.jmeno.startsWith(QLatin1Char('/')))
        return false;
    n.pozice = pozice;
    const QList<QByteArray> t = h.at(6).split(' ');
    qint64 delka = 0;
    if (t.size() != 2 || !cislo(t.at(0), qint64(INT_MAX), delka) || delka != bajty.size() - konec - 2)
        return false;
    const QByteArrayView text = bajty.sliced(konec + 2);
    // The editor holds valid UTF-8 only.
    if (otisk(text) != t.at(1) || !text.isValidUtf8())
        return false;
    n.text = text.toByteArray();
    return true;
}
