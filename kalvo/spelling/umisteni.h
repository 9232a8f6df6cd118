#pragma once
// Where the spelling dialog goes: below the rejected word, or above it when below
// would leave the main window and above does not.
#include <QPoint>
#include <QRect>
#include <QSize>

// slovo: screen position of the top-left corner of the word's first character;
// bodu: the editor's font size in points; dialog: the dialog's outer size;
// okno: the main window's outer rectangle on the screen.
QPoint UmisteniDialogu(QPoint slovo, int bodu, QSize dialog, QRect okno);
