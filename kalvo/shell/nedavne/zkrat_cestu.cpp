#include "shell/nedavne/zkrat_cestu.h"

QString ZkratCestu(int sirka, const QString& cesta)
{
    if (cesta.size() < sirka)
        return cesta.size() == 2 ? cesta + QLatin1Char('/') : cesta;
    const QString zbytek = cesta.mid(3);
    QString konec;
    for (qsizetype i = zbytek.indexOf(QLatin1Char('/')); i >= 0; i = zbytek.indexOf(QLatin1Char('/'), i + 1)) {
        if (zbytek.size() - i < sirka - 5) {
            konec = zbytek.mid(i);
            break;
        }
    }
    if (konec.isEmpty())
        konec = zbytek.right(qMax(0, sirka - 4));
    return cesta.left(3) + QStringLiteral("..") + konec;
}
