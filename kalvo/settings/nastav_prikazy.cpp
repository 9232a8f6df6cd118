// The command of the settings dialog.
#include "settings/nastav.h"
#include "hostitel/dialogy.h"
#include "hostitel/hostitel.h"
#include "hostitel/prikazy.h"

namespace {
void MPNastavClick(Hostitel& h)
{
    {
        TFNastav d(*h.okno(), h.iniSoubor());
        SpustDialog(d);
    }
    // What follows the settings (the check while typing) sees them at once.
    h.DE();
    h.FocusAkt();
}
}  // namespace

void RegistrujNastaveni(Prikazy& p)
{
    p.prikaz(QStringLiteral("MPNastav"), MPNastavClick);
}
