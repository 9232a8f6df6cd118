#pragma once
// Search primitives of the editing subsystem, shared by the find and replace dialogs,
// "Najít další" and the delete-lines command; ZamenText is in editing/zamena.h.
#include "editing/zamena.h"

#include <QString>

struct HledStav;
class Hostitel;
class TMEdit;

// One search in one editor (parameters as in UrciRozsah). On success the match is
// selected and scrolled into view; on failure the editor is unchanged.
bool HledejText(TMEdit* m, const QString& text, int rozsah, int smer, int pocatek, bool cela,
                bool vel);

// Repeats the remembered search of fh.stav<HledStav>(); in all documents it goes on from the active
// tab to the last one, never round to the first.
bool FindNext(Hostitel& fh);

// The information message of a search that found nothing.
void ZpravaNenalezeno();

// Deletes, with its line break, the line holding the selection start and every line
// that repeating the search of h from there would reach in this document; the caret
// ends where that repetition would leave it.
void SmazRadkyDavkou(TMEdit* m, const HledStav& h);
