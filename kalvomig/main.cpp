// Converts the previous version's user texts in the program folder, then ends.
#include "aplikace.h"
#include "prevod.h"

#include "common/dejadresar.h"
#include "common/volby.h"

#include <QApplication>

namespace {
const char pouziti[] =
    "Použití: kalvomig [VOLBA]\n"
    "Převede vlastní texty předchozí verze editoru Kalvo (kalvo_hu.dat, kalvo_pu.dat)\n"
    "na seznamy nové verze (kalvo_hu.dtn, kalvo_pu.dtn) a staré soubory smaže. Pracuje\n"
    "ve složce programu, a nelze-li do ní zapisovat, ve složce ~/.config/kalvo.\n"
    "Spouští se jednou, bez argumentů.\n"
    "\n"
    "Volby:\n"
    KALVO_SPOLECNE_VOLBY;
const char verze[] = "kalvomig " KALVO_VERSION "\n" KALVO_LEGAL "\n";
}  // namespace

int main(int argc, char** argv)
{
    // The program takes no arguments but these two options, not even Qt's own.
    if (const int kod = VyridVolby(RozeberVolby(argc, argv, false), "kalvomig", pouziti, verze); kod >= 0)
        return kod;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    NastavAplikaci();
    return PrevedVlastni(DejAdresar()) ? 0 : 1;
}
