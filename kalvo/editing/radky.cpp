#include "editing/radky.h"

int KoncovyZnak(int selStart, int selDelka)
{
    return selDelka >= 2 ? selStart + selDelka - 1 : selStart + selDelka;
}

Zmena PrazdneRadkyPryc(QStringView usek)
{
    // The span from the first to the last empty line; only it is rewritten.
    int prvni = -1;
    int konecUseku = -1;
    for (int zac = 0;;) {
        const qsizetype zlom = usek.indexOf(QLatin1Char('\r'), zac);
        if (zlom < 0)
            break;   // the last line is never removed
        if (zlom == zac) {
            if (prvni < 0)
                prvni = zac;
            konecUseku = int(zlom) + 1;
        }
        zac = int(zlom) + 1;
    }
    if (prvni < 0)
        return {};
    Zmena z;
    z.od = prvni;
    z.delka = konecUseku - prvni;
    z.text.reserve(z.delka);
    for (int i = prvni; i < konecUseku; ++i) {
        const bool prazdny = usek[i] == QLatin1Char('\r') && (i == prvni || usek[i - 1] == QLatin1Char('\r'));
        if (!prazdny)
            z.text += usek[i];
    }
    return z;
}
