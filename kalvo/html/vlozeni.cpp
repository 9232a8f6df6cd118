#include "html/vlozeni.h"

VlozeniHTML SestavVlozeni(const HtmlSablona& sablona, int s, int l,
                          int zacatekRadkuKonce, int delkaRadkuStartu)
{
    // Column of the selection end, counted from 1.
    const int k = s + l - zacatekRadkuKonce + 1;
    const bool predem = k > 1;
    // Compares the end's column with the start's line, as pages made so far expect:
    // with no selection, a break follows only when three or more characters follow the caret.
    const bool potom = delkaRadkuStartu - 1 - k > 0;

    bool pred = predem, poOtevreni = true, predUzavrenim = true, za = potom;
    switch (sablona.rozvrzeni) {
    case HtmlRozvrzeni::Blok:
        break;
    case HtmlRozvrzeni::Radek:
        poOtevreni = predUzavrenim = false;
        break;
    case HtmlRozvrzeni::Otevreny:
        predUzavrenim = false;
        break;
    case HtmlRozvrzeni::Zlom:
        predUzavrenim = za = false;
        break;
    case HtmlRozvrzeni::VRadku:
        pred = poOtevreni = predUzavrenim = za = false;
        break;
    }

    const QString cr(QChar(u'\r'));
    VlozeniHTML v;
    v.prvni = (pred ? cr : QString()) + sablona.otevreni + (poOtevreni ? cr : QString());
    v.druhe = (predUzavrenim ? cr : QString()) + sablona.uzavreni + (za ? cr : QString());
    v.vyberStart = s + v.prvni.length();
    v.vyberDelka = l;
    v.poziceDruheho = v.vyberStart + l;
    return v;
}
