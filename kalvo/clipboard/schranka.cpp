#include "clipboard/schranka.h"

namespace {
bool nepridavat = false;
}

void SchrankaPridej(const QString&)
{
    // The history store is not built yet: nothing is kept.
}

bool NepridavatDoSchranky() { return nepridavat; }
void NastavNepridavatDoSchranky(bool ano) { nepridavat = ano; }
