#pragma once
// The replace loop, open to other subsystems (the HTML tools remove brackets with it).
#include <QString>

class TMEdit;

// Result codes of ZamenText (left unchanged otherwise; the caller sets 0 first).
enum ZamenKod : int { ZamenZrus = -1, ZamenNenalezeno = 1, ZamenVse = 2 };

// Replaces occurrences, asking for each until the user answers "&All" (or from the start
// when vse). Returns the number of replacements.
int ZamenText(TMEdit* m, const QString& text, const QString& nahrada, int& kod, bool vse,
              bool vel, bool cela, bool vsechnySoubory, int pocatek, int smer, int rozsah);
