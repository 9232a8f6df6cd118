#pragma once
// Menus of user texts that stay on the screen: when the texts do not fit, the first ones
// (those with shortcuts) stay in the menu and the rest go into submenus of a screenful
// each, nested when even their titles would not fit.
#include <QString>
#include <QVector>

class QMenu;
class QScreen;

// One row of a menu of user texts: the text number od, or a submenu of the texts od..po.
struct RadekTextu {
    int od = 0;
    int po = 0;
    bool podmenu = false;
    QVector<RadekTextu> radky;   // a submenu's rows
};

// The rows for the texts 1..pocet in a menu with room for misto more rows, where a menu
// of its own holds kapacita rows; the first primo texts stay direct while room is left.
QVector<RadekTextu> RozdelTexty(int pocet, int primo, int misto, int kapacita);

// Rows of items the menu has room for below what it holds now, and rows a menu of its
// own holds, on the given screen.
struct MistoMenu {
    int misto = 1;
    int kapacita = 2;
};
MistoMenu MistoNaObrazovce(const QMenu& menu, const QScreen& obrazovka);

// The title of the submenu of the texts od..po.
QString TitulekSkupiny(int od, int po);
