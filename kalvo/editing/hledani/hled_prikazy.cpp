// Commands of find, replace and go to line, and the delete-lines-containing command.
#include "editing/hledani/hled.h"
#include "editing/hledani/hledani.h"
#include "editing/hledani/prejit.h"
#include "editing/hledani/zamen.h"
#include "shell/okno/prikazy.h"
#include "shell/okno/tfh.h"

namespace {
void MFFindClick(TFH& fh)
{
    if (!fh.DejActMemo())
        return;
    TFHled d(fh);
    SpustDialog(d);
    fh.FocusAkt();
}

void MFFindNextClick(TFH& fh)
{
    if (!fh.DejActMemo())
        return;
    if (!FindNext(fh)) {
        ZpravaNenalezeno();
        fh.FocusAkt();
    }
}

void MFZamenaClick(TFH& fh)
{
    if (!fh.DejActMemo())
        return;
    TFZam d(fh);
    SpustDialog(d);
    fh.FocusAkt();
}

void MFRadkaClick(TFH& fh)
{
    if (!fh.DejActMemo())
        return;
    TFGoto d(fh);
    SpustDialog(d);
    fh.FocusAkt();
}

void MERadkaPrycKdyzClick(TFH& fh)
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
    if (vysledek != QDialog::Accepted || fh.hled.HledText.isEmpty())
        return;
    // Each document's lines go in one edit, so one undo step each.
    do {
        TMEdit* m = fh.DejActMemo();
        if (!m)
            break;
        SmazRadkyDavkou(m, fh.hled);
    } while (FindNext(fh));
}
}  // namespace

void RegistrujHledani(Prikazy& p)
{
    p.akce.insert(QStringLiteral("MFFind"), MFFindClick);
    p.akce.insert(QStringLiteral("MFFindNext"), MFFindNextClick);
    p.akce.insert(QStringLiteral("MFZamena"), MFZamenaClick);
    p.akce.insert(QStringLiteral("MFRadka"), MFRadkaClick);
    p.akce.insert(QStringLiteral("MERadkaPrycKdyz"), MERadkaPrycKdyzClick);
}
