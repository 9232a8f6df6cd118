// Commands of the Edit menu, the date and time of the Insert menu, word wrap
// and the clipboard-history switch.
#include "clipboard/schranka.h"
#include "editing/pismena.h"
#include "editing/posun.h"
#include "editing/radky.h"
#include "editing/radky_edit.h"
#include "settings/klavesnice.h"
#include "shell/okno/prikazy.h"
#include "shell/okno/tfh.h"
#include "shell/editor/tmedit.h"

#include <QAction>
#include <QDateTime>
#include <QLocale>

namespace {
// Runs f as one step for undo.
template <class F>
void jednimKrokem(TMEdit& m, F f)
{
    m.beginUndoGroup();
    f();
    m.endUndoGroup();
}

void doHistorie(const QString& text)
{
    if (!NepridavatDoSchranky())
        SchrankaPridej(text);
}

// The active editor when it has a selection and the layout guard agrees.
TMEdit* vyberSeSvolenim(TFH& fh)
{
    TMEdit* m = fh.DejActMemo();
    if (!m || m->selLength() == 0 || !KontrolaKlavesnice())
        return nullptr;
    return m;
}

void prevedVyber(TFH& fh, QString (*prevod)(QStringView))
{
    TMEdit* m = vyberSeSvolenim(fh);
    if (!m)
        return;
    const QString puvodni = m->selText();
    const QString novy = prevod(puvodni);
    if (novy == puvodni) {
        // Nothing to change: no empty undo step, no modified mark.
        m->setSel(m->selStart() + m->selLength(), 0);
        return;
    }
    jednimKrokem(*m, [&] { m->replaceSel(novy); });
}

void posun(TFH& fh, bool vpravo)
{
    TMEdit* m = vyberSeSvolenim(fh);
    if (!m)
        return;
    const int s = m->selStart();
    const int l = m->selLength();
    const int a = ZacatekRadku(*m);
    const int e = KonecRadku(*m);
    const QString blok = m->textRange(a, e);
    const Posun p = vpravo ? PosunVpravo(blok, s, l) : PosunVlevo(blok, a, s, l);
    if (p.text == blok)
        return;
    jednimKrokem(*m, [&] {
        m->setSel(a, e - a);
        m->replaceSel(p.text);
    });
    m->setSel(p.start, p.delka);
}

void undo(TFH& fh, bool zpet)
{
    TMEdit* m = fh.DejActMemo();
    if (!m)
        return;
    if (zpet)
        m->undo();
    else
        m->redo();
    fh.DE();
}

void kopiruj(TFH& fh, bool vyjmout)
{
    TMEdit* m = vyberSeSvolenim(fh);
    if (!m)
        return;
    const QString t = m->selText();
    m->copy();
    doHistorie(t);
    if (vyjmout)
        jednimKrokem(*m, [&] { m->replaceSel(QString()); });
}

void vloz(TFH& fh)
{
    TMEdit* m = fh.DejActMemo();
    if (!m || !m->canPaste())
        return;
    const int s = m->selStart();
    jednimKrokem(*m, [&] { m->paste(); });
    // The text as the editor holds it, with its own line breaks.
    doHistorie(m->textRange(s, m->selStart()));
}

void odstran(TFH& fh)
{
    TMEdit* m = fh.DejActMemo();
    if (!m)
        return;
    if (m->selLength() == 0) {
        const int p = m->selStart();
        if (p >= m->length())
            return;
        // One character, both halves of a surrogate pair.
        const QString dalsi = m->textRange(p, p + 2);
        m->setSel(p, !dalsi.isEmpty() && dalsi[0].isHighSurrogate() ? 2 : 1);
    }
    jednimKrokem(*m, [&] { m->replaceSel(QString()); });
}

void smazRadek(TFH& fh)
{
    if (TMEdit* m = fh.DejActMemo())
        jednimKrokem(*m, [&] { SmazRadek(*m); });
}

void prazdneRadkyPryc(TFH& fh)
{
    TMEdit* m = fh.DejActMemo();
    if (!m)
        return;
    m->setSel(m->selStart(), 0);
    const int a = ZacatekRadku(*m);
    const Zmena z = PrazdneRadkyPryc(m->textRange(a, m->length()));
    if (z.delka == 0)
        return;
    jednimKrokem(*m, [&] {
        m->setSel(a + z.od, z.delka);
        m->replaceSel(z.text);
    });
    // Where the last empty line was.
    m->setSel(a + z.od + int(z.text.size()), 0);
}

void vlozText(TFH& fh, const QString& t)
{
    if (TMEdit* m = fh.DejActMemo())
        jednimKrokem(*m, [&] { m->replaceSel(t); });
}

void zalamovani(TFH& fh)
{
    QAction* a = fh.akce(QStringLiteral("MVZalom"));
    TMEdit* m = fh.DejActMemo();
    if (!m) {
        // The item flipped its own check mark; without a document nothing changes.
        a->setChecked(!a->isChecked());
        return;
    }
    const bool zap = !m->wrap();
    a->setChecked(zap);
    const int s = m->selStart();
    const int l = m->selLength();
    // Re-wrapping is no change of the text.
    m->odpojZmeny();
    m->setWrap(zap);
    m->setSel(s, l);
    m->pripojZmeny();
}

void nepridavat(TFH& fh)
{
    const bool zap = !NepridavatDoSchranky();
    NastavNepridavatDoSchranky(zap);
    fh.akce(QStringLiteral("MINSNe"))->setChecked(zap);
}
}  // namespace

void RegistrujEditaci(Prikazy& p)
{
    auto& a = p.akce;
    a.insert(QStringLiteral("MEUndo"), [](TFH& fh) { undo(fh, true); });
    a.insert(QStringLiteral("MERedo"), [](TFH& fh) { undo(fh, false); });
    a.insert(QStringLiteral("MEVpravo"), [](TFH& fh) { posun(fh, true); });
    a.insert(QStringLiteral("MEVlevo"), [](TFH& fh) { posun(fh, false); });
    a.insert(QStringLiteral("MEPVseVel"), [](TFH& fh) { prevedVyber(fh, VelkaCZ); });
    a.insert(QStringLiteral("MEPVseMal"), [](TFH& fh) { prevedVyber(fh, MalaCZ); });
    a.insert(QStringLiteral("MeBezdia"), [](TFH& fh) { prevedVyber(fh, BezDiakritiky); });
    a.insert(QStringLiteral("MECopy"), [](TFH& fh) { kopiruj(fh, false); });
    a.insert(QStringLiteral("MECut"), [](TFH& fh) { kopiruj(fh, true); });
    a.insert(QStringLiteral("MEDelete"), odstran);
    a.insert(QStringLiteral("MEInsert"), vloz);
    a.insert(QStringLiteral("MEselAll"), [](TFH& fh) {
        if (TMEdit* m = fh.DejActMemo())
            m->selectAll();
    });
    a.insert(QStringLiteral("MERadkapryc"), smazRadek);
    a.insert(QStringLiteral("MEPrazdnRadkPryc"), prazdneRadkyPryc);
    a.insert(QStringLiteral("MIDatum"), [](TFH& fh) {
        vlozText(fh, QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    });
    a.insert(QStringLiteral("MICas"), [](TFH& fh) {
        vlozText(fh, QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat));
    });
    a.insert(QStringLiteral("MVZalom"), zalamovani);
    a.insert(QStringLiteral("MINSNe"), nepridavat);
}
