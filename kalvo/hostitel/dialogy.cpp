#include "hostitel/dialogy.h"

#include <QDialog>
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

void UmistiVpravoNahoru(QWidget& d, const QWidget& fh)
{
    const QRect h = fh.frameGeometry();
    d.move(h.x() + h.width() - d.frameGeometry().width(), h.y());
}
