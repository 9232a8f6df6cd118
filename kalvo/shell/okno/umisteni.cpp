#include "settings/ini.h"
#include "settings/nastaveni.h"
#include "settings/schema.h"
#include "shell/okno/umisteni.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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
    const QRect plocha = obrazovka->availableGeometry();
    const QSize s = velikost.boundedTo(plocha.size()).expandedTo(QSize(1, 1));
    const int x = qBound(plocha.left(), pozice.x(), qMax(plocha.left(), plocha.right() + 1 - s.width()));
    const int y = qBound(plocha.top(), pozice.y(), qMax(plocha.top(), plocha.bottom() + 1 - s.height()));
    return {QPoint(x, y), s};
}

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
    ini.uloz();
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
    if (ini.ctiCislo(sekce, Ini::State, 2) == 1)
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
    else
        w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
}
