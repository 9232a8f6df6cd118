#pragma once
// The first start file read ahead while the window is being built: its text goes into
// a document of its own on a thread, and the open of that file takes it there, when
// the file is unchanged and read in the same code page. Window thread only.
#include "shell/dokumenty/nacteni.h"
#include "shell/dokumenty/stav_souboru.h"

#include <QString>

class TMEdit;

// Starts reading the file at cesta (absolute) in code page kod, when it is a plain
// text of several pieces that opens without a question.
void ZacniPredcteni(const QString& cesta, int kod);
// For the load of cesta in code page kod into m: true when the file was read ahead and
// has not changed since; m then holds its text (loaded as by ZacniNacteni ..
// DokonciNacteni), n and stav are those of that read. What was read ahead goes
// either way.
bool PrevezmiPredcteni(TMEdit* m, const QString& cesta, int kod, Nacteni& n, StavSouboru& stav);
// Nothing will take what was read ahead: it goes (its reading is stopped).
void ZahodPredcteni();
