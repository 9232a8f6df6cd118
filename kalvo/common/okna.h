#pragma once
// Where top-level windows go: the window a new one belongs to, and the outer size of a
// window the window manager has not framed yet.
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

// The window a dialog or message belongs to: the modal dialog that asks, else the active
// window, else the visible main window. A window that has just closed is none of them.
QWidget* KotvaOkna();

// The outer size of a top-level window: by its real frame once it has one, before that
// by the frame of the window it belongs to (the window manager frames both alike).
QSize VnejsiVelikost(const QWidget& w);
// The frame margins that size is taken with.
QMargins VnejsiOkraj(const QWidget& w);

// An outer rectangle moved, and shrunk where it must be, into an area of the screen.
QRect NaPlose(QRect ram, const QRect& plocha);

// Runs f once, in a later pass of the event loop, after the shown window w was first put
// on the screen (mapped and framed by the window manager, its contents painted), or
// after nejdeleMs if that never comes (a window started minimised); never after w is gone.
void PoVystaveni(QWidget& w, std::function<void()> f, int nejdeleMs = 3000);
