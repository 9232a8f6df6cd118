#pragma once
// Where top-level windows go: the window a new one belongs to, and the outer size of a
// window the window manager has not framed yet.
#include <QRect>
#include <QSize>

class QWidget;

// The window a dialog or message belongs to: the modal dialog that asks, else the active
// window, else the visible main window. A window that has just closed is none of them.
QWidget* KotvaOkna();

// The outer size of a top-level window: by its real frame once it has one, before that
// by the frame of the window it belongs to (the window manager frames both alike).
QSize VnejsiVelikost(const QWidget& w);

// An outer rectangle moved, and shrunk where it must be, into an area of the screen.
QRect NaPlose(QRect ram, const QRect& plocha);
