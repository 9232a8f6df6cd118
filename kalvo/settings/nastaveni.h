#pragma once
// The settings file of the program folder and the getters many parts need.
#include <QString>

QString IniCesta();          // DejAdresar() + "/kalvo.ini"
QString DejFontJmeno();      // "Font"/"Name", "Courier New"
int DejFontVelikost();       // "Font"/"Size", 10
bool DejZalomeni();          // "Nastaveni"/"Zalomeni", false
bool DejPrazdny();           // "Nastaveni"/"Prazdny", true
bool DejUlozCZ();            // "Nastaveni"/"UlozCZ", false
