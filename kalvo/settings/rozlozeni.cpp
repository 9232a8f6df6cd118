#include "settings/rozlozeni.h"

#include <QList>
#include <QStringList>

namespace {

const QString Neutralni = QStringLiteral("0000");

// One row for a layout code, a variant (empty: any other) and the group name the
// server shows for it; the first matching row wins, so variants come first.
struct Radek { const char* kod; const char* varianta; const char* jmeno; const char* cislo; };

const Radek Tabulka[] = {
    {"ch", "fr", "French (Switzerland)", "100C"},
    {"ch", "fr_nodeadkeys", "French (Switzerland, no dead keys)", "100C"},
    {"ch", "fr_mac", "French (Switzerland, Macintosh)", "100C"},
    {"ca", "eng", "English (Canada)", "1009"},
    {"be", "", "Belgian", "080C"},
    {"cz", "", "Czech", "0405"},
    {"sk", "", "Slovak", "041B"},
    {"us", "", "English (US)", "0409"},
    {"gb", "", "English (UK)", "0809"},
    {"ie", "", "Irish", "1809"},
    {"de", "", "German", "0407"},
    {"at", "", "German (Austria)", "0C07"},
    {"ch", "", "German (Switzerland)", "0807"},
    {"li", "", "German (Liechtenstein)", "1407"},
    {"lu", "", "Luxembourgish", "046E"},
    {"fr", "", "French", "040C"},
    {"ca", "", "French (Canada)", "0C0C"},
    {"it", "", "Italian", "0410"},
    {"es", "", "Spanish", "0C0A"},
    {"pt", "", "Portuguese", "0816"},
    {"br", "", "Portuguese (Brazil)", "0416"},
    {"latam", "", "Spanish (Latin American)", "080A"},
    {"nl", "", "Dutch", "0413"},
    {"pl", "", "Polish", "0415"},
    {"hu", "", "Hungarian", "040E"},
    {"si", "", "Slovenian", "0424"},
    {"hr", "", "Croatian", "041A"},
    {"ba", "", "Bosnian", "141A"},
    {"rs", "", "Serbian", "0C1A"},
    {"me", "", "Montenegrin", "2C1A"},
    {"mk", "", "Macedonian", "042F"},
    {"al", "", "Albanian", "041C"},
    {"ro", "", "Romanian", "0418"},
    {"bg", "", "Bulgarian", "0402"},
    {"gr", "", "Greek", "0408"},
    {"tr", "", "Turkish", "041F"},
    {"mt", "", "Maltese", "043A"},
    {"dk", "", "Danish", "0406"},
    {"se", "", "Swedish", "041D"},
    {"no", "", "Norwegian", "0414"},
    {"fi", "", "Finnish", "040B"},
    {"is", "", "Icelandic", "040F"},
    {"fo", "", "Faroese", "0438"},
    {"ee", "", "Estonian", "0425"},
    {"lv", "", "Latvian", "0426"},
    {"lt", "", "Lithuanian", "0427"},
    {"ru", "", "Russian", "0419"},
    {"ua", "", "Ukrainian", "0422"},
    {"by", "", "Belarusian", "0423"},
    {"au", "", "English (Australian)", "0C09"},
    {"nz", "", "English (New Zealand)", "1409"},
    {"za", "", "English (South Africa)", "1C09"},
    {"il", "", "Hebrew", "040D"},
    {"jp", "", "Japanese", "0411"},
    {"kr", "", "Korean", "0412"},
    {"cn", "", "Chinese", "0804"},
    {"tw", "", "Taiwanese", "0404"},
};

QStringList Cast(const QByteArray& vlastnost, int poradi)
{
    const QList<QByteArray> casti = vlastnost.split('\0');
    if (poradi >= casti.size())
        return {};
    return QString::fromLatin1(casti.at(poradi)).split(QLatin1Char(','));
}

}  // namespace

Rozlozeni RozlozeniZPravidel(const QByteArray& vlastnost, int skupina)
{
    const QStringList kody = Cast(vlastnost, 2);
    const QStringList varianty = Cast(vlastnost, 3);
    Rozlozeni r;
    if (skupina < 0 || skupina >= kody.size())
        return r;
    r.kod = kody.at(skupina).trimmed();
    if (skupina < varianty.size())
        r.varianta = varianty.at(skupina).trimmed();
    return r;
}

int PocetRozlozeni(const QByteArray& vlastnost)
{
    const QStringList kody = Cast(vlastnost, 2);
    return kody.size() == 1 && kody.first().isEmpty() ? 0 : kody.size();
}

QString CisloRozlozeni(const Rozlozeni& r)
{
    for (const Radek& t : Tabulka) {
        const bool varianta = !*t.varianta || r.varianta == QLatin1String(t.varianta);
        if (r.kod == QLatin1String(t.kod) && varianta)
            return QString::fromLatin1(t.cislo);
    }
    return Neutralni;
}

QString CisloSkupiny(const QString& jmeno)
{
    // "Czech (QWERTY)" is a Czech layout; "English (UK)" has a row of its own.
    const QString cele = jmeno.trimmed();
    const int zavorka = cele.indexOf(QLatin1String(" ("));
    const QString zaklad = zavorka < 0 ? cele : cele.left(zavorka);
    for (const QString& hledane : {cele, zaklad})
        for (const Radek& t : Tabulka)
            if (hledane.compare(QLatin1String(t.jmeno), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(t.cislo);
    return Neutralni;
}

QString CisloUzemi(const QString& kodUzemi)
{
    return CisloRozlozeni({kodUzemi.toLower(), QString()});
}

QString ZkratkaJazyka(const QString& cislo)
{
    for (const Radek& t : Tabulka)
        if (cislo == QLatin1String(t.cislo))
            return QString::fromLatin1(t.jmeno).left(2);
    return {};
}
