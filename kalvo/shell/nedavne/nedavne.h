#pragma once
// The recent-file menu "&Historie" and the commands that open from, or save into, a
// used or a favourite folder chosen from the pop-up menu MP.
#include "settings/schema.h"
#include <QString>

class QMenu;

// Shows the entries first, first + 1, ... of a list as the captions of the menu's
// items, hiding an item whose entry is empty. A menu of at most one item, or a first
// number beyond its items + 1, is left alone; a width below 20 counts as 20.
void HistorieDoMenu(const QString& ini, const Ini::Seznam& seznam, int sirka, QMenu* menu, int prvni);
