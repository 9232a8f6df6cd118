#pragma once
#include "hostitel/menu_radek.h"
#include <QVector>

class Prikazy;

// The whole menu bar and the hidden keyboard commands, in order, with the menus the
// subsystems registered in their places (a place nobody filled is left out).
QVector<MenuRadek> MenuTabulka(const Prikazy& p);

// The toolbar: each button runs the command of a menu item and is enabled when that
// command can run.
enum TlacitkoPriznak : unsigned {
    TpZadny = 0,
    TpZalozka = 1,       // enabled only while a tab is open, whatever its command needs
    TpSipka = 2,         // the plain arrow cursor instead of the pointing hand
};

struct TlacitkoRadek {
    const char* jmeno;       // object name of the button
    const char* ikona;       // standard icon names, the first the theme has; else ":/ikony/<jmeno>.svg"
    const char* napoveda;    // tooltip "|" status-bar text
    const char* prikaz;      // object name of the menu item it runs
    int oddil;               // section number; the last section stands flush right
    unsigned priznaky;
};
const QVector<TlacitkoRadek>& TlacitkaTabulka();
