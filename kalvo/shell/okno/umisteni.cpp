#include "settings/ini.h"
#include "settings/nastaveni.h"
#include "settings/schema.h"
#include "shell/okno/umisteni.h"

#include "common/okna.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// A stored placement comes from a file anyone may have edited: the window keeps to
// the available area of the screen it is put on, no larger than that area and whole
// on it, so that a damaged value neither hides the window nor makes a huge one.
QRect NaObrazovce(QWidget* w, QPoint pozice, QSize velikost)
{
    QScreen* obrazovka = QGuiApplication::screenAt(pozice);
    if (!obrazovka)
        obrazovka = w->screen();
    if (!obrazovka)
        return {pozice, velikost};
    return NaPlose(QRect(pozice, velikost.expandedTo(QSize(1, 1))), obrazovka->availableGeometry());
}

// The frame the window manager adds comes on top of the stored client size: once the
// window has it, the whole frame is kept on the screen, once; later moves are the user's.
class RamNaPlose : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::Show && t != QEvent::Move && t != QEvent::Resize && t != QEvent::Paint)
            return false;
        auto* w = static_cast<QWidget*>(o);
        const QWindow* okno = w->windowHandle();
        if (!okno || (okno->frameMargins().isNull() && !w->isMaximized()))
            return false;
        w->removeEventFilter(this);
        deleteLater();
        const QScreen* s = w->screen();
        if (!s || w->isMaximized() || w->isFullScreen())
            return false;
        const QRect ram = w->frameGeometry();
        const QRect r = NaPlose(ram, s->availableGeometry());
        if (r != ram) {
            w->resize(w->size() - (ram.size() - r.size()));
            w->move(r.topLeft());
        }
        return false;
    }
};

}  // namespace

// A minimised window writes nothing; a maximised one keeps the normal placement stored earlier.
void UlozOkno(QWidget* w, const QString& sekce)
{
    if (w->isMinimized())
        return;
    IniDavka ini(IniCesta());
    const bool max = w->isMaximized();
    ini.pisCislo(sekce, Ini::State, max ? 1 : 2);
    if (!max) {
        ini.pisCislo(sekce, Ini::Left, w->x());
        ini.pisCislo(sekce, Ini::Top, w->y());
        ini.pisCislo(sekce, Ini::OknoWidth, w->width());
        ini.pisCislo(sekce, Ini::OknoHeight, w->height());
    }
    ini.Uloz();
}

void NactiOkno(QWidget* w, const QString& sekce, int sirka, int vyska)
{
    const IniDavka ini(IniCesta());
    if (ini.ctiCislo(sekce, Ini::State, 0) == 0) {
        w->resize(sirka, vyska);
        return;
    }
    const QPoint pozice(qMax(0, ini.ctiCislo(sekce, Ini::Left, 1)), qMax(0, ini.ctiCislo(sekce, Ini::Top, 1)));
    const int s = sirka != 0 ? ini.ctiCislo(sekce, Ini::OknoWidth, sirka) : w->width();
    const QRect r = NaObrazovce(w, pozice, QSize(s, ini.ctiCislo(sekce, Ini::OknoHeight, vyska)));
    w->move(r.topLeft());
    w->resize(r.size());
    w->installEventFilter(new RamNaPlose(w));
    if (ini.ctiCislo(sekce, Ini::State, 2) == 1)
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
    else
        w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
}
