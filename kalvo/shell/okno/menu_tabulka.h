#pragma once
#include "hostitel/menu_radek.h"
#include <QVector>

// The whole menu bar and the hidden keyboard commands, in order.
const QVector<MenuRadek>& MenuTabulka();

// The toolbar: each button runs the command of a menu item.
struct TlacitkoRadek {
    const char* jmeno;       // "SBNovy"
    const char* ikona;       // standard icon names, the first the theme has; else ":/ikony/<jmeno>.svg"
    const char* napoveda;    // tooltip "|" status-bar text
    const char* prikaz;      // object name of the menu item it runs
    int oddil;               // section number; the last section stands flush right
};
const QVector<TlacitkoRadek>& TlacitkaTabulka();
