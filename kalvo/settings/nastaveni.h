#pragma once
// The settings file of the program folder and the getters many parts need.
#include <QString>

class IniDavka;

QString IniCesta();          // DejAdresar() + "/kalvo.ini"
QString DejFontJmeno();      // "Font"/"Name", "Courier New"
int DejFontVelikost();       // "Font"/"Size", 10, kept to 1..100
bool DejZalomeni();          // "Nastaveni"/"Zalomeni", false
bool DejPrazdny();           // "Nastaveni"/"Prazdny", true
bool DejUlozCZ();            // "Nastaveni"/"UlozCZ", false

// The same values from a batch already read, for code that reads many keys at once.
QString DejFontJmeno(const IniDavka& ini);
int DejFontVelikost(const IniDavka& ini);
bool DejZalomeni(const IniDavka& ini);
bool DejPrazdny(const IniDavka& ini);
bool DejUlozCZ(const IniDavka& ini);
