#pragma once
// Where a template goes around a selection: the pure arithmetic of tag insertion.
#include "html/katalog.h"

struct VlozeniHTML {
    QString prvni;       // inserted at the selection start
    QString druhe;       // inserted right after the selected text
    int poziceDruheho;   // where the second insertion goes, after the first is in place
    int vyberStart;      // the selected text once both are in place
    int vyberDelka;
};

// s, l: the selection; zacatekRadkuKonce: first position of the line holding s + l;
// delkaRadkuStartu: length of the line holding s, without its line break.
VlozeniHTML SestavVlozeni(const HtmlSablona& sablona, int s, int l,
                          int zacatekRadkuKonce, int delkaRadkuStartu);
