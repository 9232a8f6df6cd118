#include "common/okna.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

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

QMargins VnejsiOkraj(const QWidget& w)
{
    if (w.windowFlags() & Qt::FramelessWindowHint)
        return {};
    QMargins m = ram(&w);
    if (m.isNull()) {
        const QWidget* vlastnik = w.parentWidget() ? w.parentWidget()->window() : KotvaOkna();
        if (vlastnik != &w)
            m = ram(vlastnik);
    }
    return m;
}

QSize VnejsiVelikost(const QWidget& w) { return w.size().grownBy(VnejsiOkraj(w)); }

namespace {
class Vystaveni : public QObject {
public:
    Vystaveni(QWidget& w, std::function<void()> f, int nejdeleMs) : QObject(&w), m_f(std::move(f))
    {
        QWindow* o = w.windowHandle();
        if (o && o->isExposed()) {
            spust();
            return;
        }
        if (o)
            o->installEventFilter(this);
        QTimer::singleShot(nejdeleMs, this, [this] { spust(); });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed())
            spust();
        return false;
    }

private:
    void spust()
    {
        if (!m_f)
            return;
        // Queued on the window: the expose is handled (and the window painted) first.
        QMetaObject::invokeMethod(parent(), std::exchange(m_f, nullptr), Qt::QueuedConnection);
        deleteLater();
    }
    std::function<void()> m_f;
};
}  // namespace

void PoVystaveni(QWidget& w, std::function<void()> f, int nejdeleMs) { new Vystaveni(w, std::move(f), nejdeleMs); }

QRect NaPlose(QRect ram, const QRect& plocha)
{
    ram.setSize(ram.size().boundedTo(plocha.size()));
    ram.moveLeft(qBound(plocha.left(), ram.left(), plocha.right() + 1 - ram.width()));
    ram.moveTop(qBound(plocha.top(), ram.top(), plocha.bottom() + 1 - ram.height()));
    return ram;
}
