// The command of the settings dialog.
#include "settings/nastav.h"
#include "shell/okno/dialogy.h"
#include "shell/okno/hostitel.h"
#include "shell/okno/prikazy.h"

namespace {
void MPNastavClick(Hostitel& h)
{
    {
        TFNastav d(*h.okno(), h.IniSoubor());
        SpustDialog(d);
    }
    h.FocusAkt();
}
}  // namespace

void RegistrujNastaveni(Prikazy& p)
{
    p.prikaz(QStringLiteral("MPNastav"), MPNastavClick);
}
