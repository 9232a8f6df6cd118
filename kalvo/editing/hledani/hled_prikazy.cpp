// Commands of find, replace and go to line, and the delete-lines-containing command.
#include "editing/hledani/hled.h"
#include "editing/hledani/hledani.h"
#include "editing/hledani/hledstav.h"
#include "editing/hledani/prejit.h"
#include "editing/hledani/zamen.h"
#include "hostitel/prikazy.h"
#include "hostitel/hostitel.h"

namespace {
void MFFindClick(Hostitel& fh)
{
    if (!fh.DejActMemo())
        return;
    TFHled d(fh);
    SpustDialog(d);
    fh.FocusAkt();
}

void MFFindNextClick(Hostitel& fh)
{
    if (!fh.DejActMemo())
        return;
    if (!FindNext(fh)) {
        ZpravaNenalezeno();
        fh.FocusAkt();
    }
}

void MFZamenaClick(Hostitel& fh)
{
    if (!fh.DejActMemo())
        return;
    TFZam d(fh);
    SpustDialog(d);
    fh.FocusAkt();
}

void MFRadkaClick(Hostitel& fh)
{
    if (!fh.DejActMemo())
        return;
    TFGoto d(fh);
    SpustDialog(d);
    fh.FocusAkt();
}

void MERadkaPrycKdyzClick(Hostitel& fh)
{
    if (!fh.DejActMemo())
        return;
    int vysledek;
    {
        TFHled d(fh);
        d.setWindowTitle(QStringLiteral("Vymazání řádku obsahující"));
        vysledek = SpustDialog(d);
    }
    fh.FocusAkt();
    // A cancelled dialog leaves the previous search text behind: it must not delete.
    if (vysledek != QDialog::Accepted || fh.stav<HledStav>().HledText.isEmpty())
        return;
    // Each document's lines go in one edit, so one undo step each.
    do {
        TMEdit* m = fh.DejActMemo();
        if (!m)
            break;
        SmazRadkyDavkou(m, fh.stav<HledStav>());
    } while (FindNext(fh));
}
}  // namespace

void RegistrujHledani(Prikazy& p)
{
    const auto d = Potreba::Dokument;
    p.prikaz(QStringLiteral("MFFind"), MFFindClick, d);
    p.prikaz(QStringLiteral("MFFindNext"), MFFindNextClick, d,
             [](Hostitel& fh) { return !fh.stav<HledStav>().HledText.isEmpty(); });
    p.prikaz(QStringLiteral("MFZamena"), MFZamenaClick, d);
    p.prikaz(QStringLiteral("MFRadka"), MFRadkaClick, d);
    p.prikaz(QStringLiteral("MERadkaPrycKdyz"), MERadkaPrycKdyzClick, d);
}
