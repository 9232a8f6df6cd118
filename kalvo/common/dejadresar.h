#pragma once
#include <QString>

// The folder every data file lives in: the executable's folder, or the user's
// configuration folder (~/.config/kalvo, made 0700) when that one is not writable.
QString DejAdresar();
// Tests point the program folder elsewhere; an empty text returns to the rule above.
void NastavAdresar(const QString& adresar);
