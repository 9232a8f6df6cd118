#include "settings/nastaveni.h"

#include "settings/ini.h"
#include "settings/schema.h"
#include "common/dejadresar.h"

QString IniCesta()
{
    return DejAdresar() + QLatin1Char('/') + Ini::Soubor;
}

QString DejFontJmeno(const IniDavka& ini)
{
    return ini.cti(Ini::Font, Ini::FontName, QStringLiteral("Courier New"));
}

int DejFontVelikost(const IniDavka& ini)
{
    // The range of the settings dialog's size field: a damaged value makes no
    // unreadable or enormous font.
    return qBound(1, ini.ctiCislo(Ini::Font, Ini::FontSize, 10), 100);
}

bool DejZalomeni(const IniDavka& ini)
{
    return ini.ctiLog(Ini::Nastaveni, Ini::Zalomeni, false);
}

bool DejPrazdny(const IniDavka& ini)
{
    return ini.ctiLog(Ini::Nastaveni, Ini::Prazdny, true);
}

bool DejUlozCZ(const IniDavka& ini)
{
    return ini.ctiLog(Ini::Nastaveni, Ini::UlozCZ, false);
}

QString DejFontJmeno() { return DejFontJmeno(IniDavka(IniCesta())); }
int DejFontVelikost() { return DejFontVelikost(IniDavka(IniCesta())); }
bool DejZalomeni() { return DejZalomeni(IniDavka(IniCesta())); }
bool DejPrazdny() { return DejPrazdny(IniDavka(IniCesta())); }
bool DejUlozCZ() { return DejUlozCZ(IniDavka(IniCesta())); }
