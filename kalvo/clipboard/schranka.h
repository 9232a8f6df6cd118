#pragma once
// The clipboard history's entry point and the switch that keeps texts out of it.
#include <QString>

// Adds a text that passed through the clipboard as the newest entry.
void SchrankaPridej(const QString& text);

// "Nepřidávat do k.schr.": off at every start, not stored.
bool NepridavatDoSchranky();
void NastavNepridavatDoSchranky(bool ano);
