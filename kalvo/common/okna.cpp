#include "common/okna.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>

QWidget* KotvaOkna()
{
    if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible())
        return w;
    if (QWidget* w = QApplication::activeWindow(); w && w->isVisible())
        return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    return nullptr;
}

namespace {
QMargins ram(const QWidget* w)
{
    const QWindow* o = w ? w->windowHandle() : nullptr;
    return o ? o->frameMargins() : QMargins();
}
}  // namespace

QSize VnejsiVelikost(const QWidget& w)
{
    if (w.windowFlags() & Qt::FramelessWindowHint)
        return w.size();
    QMargins m = ram(&w);
    if (m.isNull()) {
        const QWidget* vlastnik = w.parentWidget() ? w.parentWidget()->window() : KotvaOkna();
        if (vlastnik != &w)
            m = ram(vlastnik);
    }
    return w.size().grownBy(m);
}

QRect NaPlose(QRect ram, const QRect& plocha)
{
    ram.setSize(ram.size().boundedTo(plocha.size()));
    ram.moveLeft(qBound(plocha.left(), ram.left(), plocha.right() + 1 - ram.width()));
    ram.moveTop(qBound(plocha.top(), ram.top(), plocha.bottom() + 1 - ram.height()));
    return ram;
}
