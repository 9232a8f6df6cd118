#pragma once
#include "hostitel/menu_radek.h"
#include <QVector>

// The rows of the "H&tml" menu, its top-level row first (uroven 0).
const QVector<MenuRadek>& HtmlMenuRadky();
