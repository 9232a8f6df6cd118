#pragma once
// The recent-file menu "&Historie" and the commands that open from, or save into, a
// used or a favourite folder chosen from the pop-up menu MP.
#include "settings/schema.h"
#include <QString>

class QFontMetrics;
class QMenu;

// Shows the entries first, first + 1, ... of a list as the captions of the menu's
// items, hiding an item whose entry is empty. A menu of at most one item, or a first
// number beyond its items + 1, is left alone; a width below 20 counts as 20. A caption
// is at most half as wide as the screen of the menu's window (ZkratNaSirku); the item's
// tooltip and status hint hold the whole entry.
void HistorieDoMenu(const QString& ini, const Ini::Seznam& seznam, int sirka, QMenu* menu, int prvni);

// A path within px pixels of the font: whole when it fits, else its folder part shortened
// in the middle ("…") so that the file name (a folder's last name) shows whole; a name
// too wide by itself keeps its start and its end.
QString ZkratNaSirku(const QString& cesta, const QFontMetrics& fm, int px);
