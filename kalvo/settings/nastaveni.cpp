#include "settings/nastaveni.h"

#include "settings/ini.h"
#include "settings/schema.h"
#include "common/dejadresar.h"

QString IniCesta()
{
    return DejAdresar() + QLatin1Char('/') + Ini::Soubor;
}

QString DejFontJmeno()
{
    return CtiIniText(IniCesta(), Ini::Font, Ini::FontName, QStringLiteral("Courier New"));
}

int DejFontVelikost()
{
    return CtiIniCislo(IniCesta(), Ini::Font, Ini::FontSize, 10);
}

bool DejZalomeni()
{
    return CtiIniLog(IniCesta(), Ini::Nastaveni, Ini::Zalomeni, false);
}

bool DejPrazdny()
{
    return CtiIniLog(IniCesta(), Ini::Nastaveni, Ini::Prazdny, true);
}

bool DejUlozCZ()
{
    return CtiIniLog(IniCesta(), Ini::Nastaveni, Ini::UlozCZ, false);
}
