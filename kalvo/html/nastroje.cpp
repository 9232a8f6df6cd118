// The two tools of the Html menu that work on the selection.
#include "html/html_prikazy.h"

#include "editing/zamena.h"
#include "html/barva_dlg.h"
#include "shell/editor/tmedit.h"
#include "hostitel/hostitel.h"

#include <QPointer>

namespace {
// The colour chosen last in this window; the dialog starts from it.
struct BarvaStav {
    QColor posledni = Qt::black;
};

// Removes every occurrence of znak inside the selection; returns how many.
int SmazVeVyberu(TMEdit* m, const QString& znak)
{
    int kod = 0;
    return ZamenText(m, znak, QString(), kod, true, false, false, false, 0, 0, 1);
}

// Six capital hex digits, red, green, blue, without "#".
QString KodBarvy(const QColor& c)
{
    return QString::asprintf("%02X%02X%02X", c.red(), c.green(), c.blue());
}
}  // namespace

void MTColorClick(Hostitel& fh)
{
    QPointer<TMEdit> m = fh.DejActMemo();
    if (!m)
        return;
    QColor& posledni = fh.stav<BarvaStav>().posledni;
    QColor c;
    if (ZobrazBarvaDlg(fh.okno(), posledni, c)) {
        posledni = c;
        if (m)
            m->replaceSel(KodBarvy(c));
    }
    fh.FocusAkt();
}

void MTZavPrycClick(Hostitel& fh)
{
    TMEdit* m = fh.DejActMemo();
    if (!m)
        return;
    const int s = m->selStart();
    const int l = m->selLength();
    m->beginUndoGroup();
    const int r1 = SmazVeVyberu(m, QStringLiteral("["));
    m->setSel(s, l - r1);
    const int r2 = SmazVeVyberu(m, QStringLiteral("]"));
    m->setSel(s + l - r1 - r2, 0);
    m->endUndoGroup();
    fh.FocusAkt();
}
