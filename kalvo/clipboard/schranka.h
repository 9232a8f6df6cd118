#pragma once
// The clipboard history's entry point, the switch that keeps texts out of it and
// the command of the Insert menu that opens the history (registered in shell/okno/subsystemy.cpp).
#include <QString>

// Adds a text that passed through the clipboard (in the editor's form, '\r' line
// breaks) as the newest entry; an empty text or a repeat of the newest is not added.
void SchrankaPridej(const QString& text);

// "Nepřidávat do k.schr.": off at every start, not stored.
bool NepridavatDoSchranky();
void NastavNepridavatDoSchranky(bool ano);
