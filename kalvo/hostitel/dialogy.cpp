#include "hostitel/dialogy.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {
std::function<void(QDialog&)>& obsluhaSeamu()
{
    static std::function<void(QDialog&)> f;
    return f;
}
}  // namespace

void DialogSeam::Skriptuj(std::function<void(QDialog&)> obsluha) { obsluhaSeamu() = std::move(obsluha); }
void DialogSeam::Konec() { obsluhaSeamu() = {}; }
bool DialogSeam::Aktivni() { return bool(obsluhaSeamu()); }

int SpustDialog(QDialog& d)
{
    if (obsluhaSeamu()) {
        QPointer<QDialog> p(&d);
        QTimer::singleShot(0, &d, [p] {
            obsluhaSeamu()(*p);
            if (p && p->isVisible())
                p->reject();
        });
    }
    return d.exec();
}

namespace {
std::function<QAction*(QMenu&)>& obsluhaMenu()
{
    static std::function<QAction*(QMenu&)> f;
    return f;
}
}  // namespace

void MenuSeam::Skriptuj(std::function<QAction*(QMenu&)> obsluha) { obsluhaMenu() = std::move(obsluha); }
void MenuSeam::Konec() { obsluhaMenu() = {}; }

QAction* SpustMenu(QMenu& m, const QPoint& kde)
{
    if (!obsluhaMenu())
        return m.exec(kde);
    QAction* a = obsluhaMenu()(m);
    if (a && a->isEnabled())
        a->trigger();
    return a;
}

void UmistiVpravoNahoru(QWidget& d, const QWidget& fh)
{
    const QRect h = fh.frameGeometry();
    d.move(h.x() + h.width() - d.frameGeometry().width(), h.y());
}
