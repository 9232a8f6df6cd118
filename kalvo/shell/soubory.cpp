#include "shell/soubory.h"
#include "shell/tfh.h"
#include "shell/tmedit.h"

// Placeholder until the file commands land: only "Nový" works.
void Novy(TFH& fh)
{
    fh.NewMemo(QStringLiteral("new.txt"));
    fh.DE();
    fh.AktPozici();
}

bool Otevri(TFH&, const QString&) { return false; }

bool CloseAktS(TFH& fh)
{
    TMEdit* m = fh.DejActMemo();
    if (!m) return false;
    fh.ZrusMemo(m);
    return true;
}

void RegistrujSoubory(Prikazy& p)
{
    p.akce.insert(QStringLiteral("MSNovy"), [](TFH& fh) { Novy(fh); });
}
