#pragma once
// Pure helpers of find and go to line: the range a search covers, the word a
// search is prefilled with, and the reading of a typed line number.
#include <QString>

// The range handed to the editor's find: from > to searches backward.
struct RozsahHledani {
    int od;
    int po;
};

// rozsah 0 whole document, 1 selection; smer 0 forward, 1 backward;
// pocatek 0 from the caret, 1 from the beginning (forward) or the end (backward).
// S, L: selection start and length; T: text length.
RozsahHledani UrciRozsah(int S, int L, int T, int rozsah, int smer, int pocatek);

// The word that holds or precedes column `sloupec` of a line; on blanks with no word
// before them, the word after. Letters, digits and '_' make words.
QString SlovoUKurzoru(const QString& radek, int sloupec);

// A whole integer with optional leading blanks and sign, nothing after it.
bool CeleCislo(const QString& text, int& cislo);

