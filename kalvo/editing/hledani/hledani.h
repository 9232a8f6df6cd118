#pragma once
// Search primitives of the editing subsystem, shared by the find and replace dialogs,
// "Najít další", the delete-lines command and the HTML tools.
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

// Result codes of ZamenText (left unchanged otherwise; the caller sets 0 first).
enum ZamenKod : int { ZamenZrus = -1, ZamenNenalezeno = 1, ZamenVse = 2 };

// Replaces occurrences, asking for each until the user answers "&All" (or from the start
// when vse). Returns the number of replacements.
int ZamenText(TMEdit* m, const QString& text, const QString& nahrada, int& kod, bool vse,
              bool vel, bool cela, bool vsechnySoubory, int pocatek, int smer, int rozsah);

// The information message of a search that found nothing.
void ZpravaNenalezeno();

// Deletes, with its line break, the line holding the selection start and every line
// that repeating the search of h from there would reach in this document; the caret
// ends where that repetition would leave it.
void SmazRadkyDavkou(TMEdit* m, const HledStav& h);
