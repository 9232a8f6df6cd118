#include "settings/ini.h"
#include "settings/nastaveni.h"
#include "settings/schema.h"
#include "shell/okno/umisteni.h"

#include <QWidget>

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
    w->move(qMax(0, ini.ctiCislo(sekce, Ini::Left, 1)), qMax(0, ini.ctiCislo(sekce, Ini::Top, 1)));
    const int s = sirka != 0 ? ini.ctiCislo(sekce, Ini::OknoWidth, sirka) : w->width();
    w->resize(qMax(1, s), qMax(1, ini.ctiCislo(sekce, Ini::OknoHeight, vyska)));
    if (ini.ctiCislo(sekce, Ini::State, 2) == 1)
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
    else
        w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
}
