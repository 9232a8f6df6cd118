#include "html/barva_dlg.h"

#include <QColorDialog>

namespace {
struct Seam {
    bool aktivni = false;
    QList<QColor> odpovedi;
    QList<QColor> zaznamy;
};
Seam& seam()
{
    static Seam s;
    return s;
}
}  // namespace

bool ZobrazBarvaDlg(QWidget* rodic, const QColor& vychozi, QColor& vybrana)
{
    Seam& s = seam();
    if (s.aktivni) {
        s.zaznamy << vychozi;
        vybrana = s.odpovedi.isEmpty() ? QColor() : s.odpovedi.takeFirst();
        return vybrana.isValid();
    }
    vybrana = QColorDialog::getColor(vychozi, rodic, QStringLiteral("Barva"));
    return vybrana.isValid();
}

namespace BarvaDlgSeam {
void Skriptuj(const QList<QColor>& odpovedi)
{
    seam().aktivni = true;
    seam().odpovedi = odpovedi;
    seam().zaznamy.clear();
}
void Konec() { seam() = Seam{}; }
bool Aktivni() { return seam().aktivni; }
QList<QColor>& Zaznamy() { return seam().zaznamy; }
}  // namespace BarvaDlgSeam
