#include "usertexts/po_obrazovkach.h"

#include <QMenu>
#include <QScreen>

namespace {
QVector<RadekTextu> rozdel(int od, int po, int primo, int misto, int kapacita)
{
    QVector<RadekTextu> v;
    const auto text = [&v](int i) { v.append(RadekTextu{i, i, false, {}}); };
    if (po - od + 1 <= misto) {
        for (int i = od; i <= po; ++i)
            text(i);
        return v;
    }
    // One row at least stays for the submenus of the rest.
    const int p = qBound(0, primo, misto - 1);
    for (int i = od; i < od + p; ++i)
        text(i);
    od += p;
    const qint64 zbyva = qint64(po) - od + 1;
    const qint64 mistoSkupin = misto - p;
    // A screenful each; more per submenu, nested, while their titles would not fit.
    qint64 velikost = kapacita;
    while ((zbyva + velikost - 1) / velikost > mistoSkupin)
        velikost *= kapacita;
    for (qint64 a = od; a <= po; a += velikost) {
        const int b = int(qMin<qint64>(po, a + velikost - 1));
        v.append(RadekTextu{int(a), b, true, rozdel(int(a), b, 0, kapacita, kapacita)});
    }
    return v;
}
}  // namespace

QVector<RadekTextu> RozdelTexty(int pocet, int primo, int misto, int kapacita)
{
    return rozdel(1, pocet, primo, qMax(1, misto), qMax(2, kapacita));
}

MistoMenu MistoNaObrazovce(const QMenu& menu, const QScreen& obrazovka)
{
    // A row's height and the frame as this style and font draw them.
    QMenu zkouska;
    zkouska.setFont(menu.font());
    zkouska.addAction(QStringLiteral("Xy"));
    const int jeden = zkouska.sizeHint().height();
    zkouska.addAction(QStringLiteral("Xy"));
    const int radek = qMax(1, zkouska.sizeHint().height() - jeden);
    const int ram = qMax(0, jeden - radek);
    const int vyska = obrazovka.availableGeometry().height();
    const int obsazeno = menu.isEmpty() ? ram : menu.sizeHint().height();
    MistoMenu m;
    m.kapacita = qMax(2, (vyska - ram) / radek);
    m.misto = qMax(1, (vyska - obsazeno) / radek);
    return m;
}

QString TitulekSkupiny(int od, int po) { return QStringLiteral("Texty %1–%2").arg(od).arg(po); }
