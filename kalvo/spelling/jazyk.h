#pragma once
// Languages of the spell check: the "Lang" setting, language identifiers and the
// dictionary tags that stand for them.
#include <QString>

int JazykNastaveni(int lang);        // 2 Slovak, 3 German, 4 English GB, 5 English US, else Czech
QString ZnackaJazyka(int jazyk);     // "cs_CZ" for 1029, ...; empty for a language we have no tag for
int VychoziVarianta(int jazyk);      // the language's default variant, 2057 -> 1033
