// libFuzzer target: a damaged kalvo.ini must read without crashing, and a write
// must change only its own line and read back as the same write into a clean file.
// Input: "section<TAB>key<TAB>value\n" then the file's bytes.
#include "fuzztest.h"
#include "settings/historie.h"
#include "settings/ini.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray Cti(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Zapis(const QString& cesta, const QByteArray& data)
{
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        std::abort();
}

// Names the program could use: letters, digits and dashes.
QString Jmeno(const QByteArray& b)
{
    QString s;
    for (char c : b)
        if (QChar::isLetterOrNumber(uchar(c)) && uchar(c) < 0x80)
            s += QLatin1Char(c);
        else if (c == '-')
            s += QLatin1Char('-');
    return s.isEmpty() ? QStringLiteral("S") : s;
}

// Lines without their line ends (a final line end adds no empty line).
QList<QByteArray> Radky(const QByteArray& data)
{
    QList<QByteArray> v = data.split('\n');
    if (v.last().isEmpty())
        v.removeLast();
    for (QByteArray& r : v)
        if (r.endsWith('\r'))
            r.chop(1);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QByteArray vstup(reinterpret_cast<const char*>(data), int(size));
    const int nl = vstup.indexOf('\n');
    const QList<QByteArray> hlava = vstup.left(nl < 0 ? 0 : nl).split('\t');
    const QByteArray soubor = nl < 0 ? vstup : vstup.mid(nl + 1);
    const QString sekce = Jmeno(hlava.value(0));
    const QString klic = Jmeno(hlava.value(1));
    const QString hodnota = QString::fromUtf8(hlava.value(2));

    const QString ini = dir.filePath(QStringLiteral("kalvo.ini"));
    const QString cisty = dir.filePath(QStringLiteral("cisty.ini"));
    Zapis(ini, soubor);
    QFile::remove(cisty);

    // Reads of every kind on the damaged file.
    {
        const IniDavka d(ini);
        d.cti(sekce, klic, QString());
        d.ctiCislo(sekce, klic, 7);
        d.ctiLog(sekce, klic, true);
        HistorieNacti(ini, {sekce, 20, true});
    }

    PisIniText(ini, sekce, klic, hodnota);
    PisIniText(cisty, sekce, klic, hodnota);
    OVER(CtiIniText(ini, sekce, klic, QStringLiteral("\x01")) == CtiIniText(cisty, sekce, klic, QString()));

    // The file is the old one with one line replaced, or one key or one section
    // (two lines) inserted: nothing else changed or moved.
    const QList<QByteArray> stare = Radky(soubor);
    const QList<QByteArray> nove = Radky(Cti(ini));
    int od = 0;
    while (od < stare.size() && od < nove.size() && stare.at(od) == nove.at(od))
        ++od;
    int konec = 0;
    while (konec < stare.size() - od && konec < nove.size() - od
           && stare.at(stare.size() - 1 - konec) == nove.at(nove.size() - 1 - konec))
        ++konec;
    const int zmizelo = int(stare.size()) - od - konec;
    const int pribylo = int(nove.size()) - od - konec;
    OVER((zmizelo == 1 && pribylo == 1) || (zmizelo == 0 && pribylo <= 2));

    // A second write of the same value changes nothing.
    const QByteArray poPrvnim = Cti(ini);
    PisIniText(ini, sekce, klic, hodnota);
    OVER(Cti(ini) == poPrvnim);

    // A quoted list gives back what it was given, wherever its stored form can tell
    // a line break from the same characters typed ("#" next to a break cannot).
    QString text = hodnota;
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    const Ini::Seznam seznam{sekce, 20, true};
    HistoriePridej(ini, seznam, text);
    const QString ulozeny = QString(text).replace(QLatin1Char('\r'), QLatin1String("###13###"));
    if (QString(ulozeny).replace(QLatin1String("###13###"), QLatin1String("\r")) == text && ulozeny.size() < 1000)
        OVER(HistorieCti(ini, seznam, 1) == text);
    return 0;
}
