// Commands of the Edit menu, the date and time of the Insert menu, word wrap
// and the clipboard-history switch.
#include "clipboard/schranka.h"
#include "editing/pismena.h"
#include "editing/posun.h"
#include "editing/radky.h"
#include "editing/radky_edit.h"
#include "settings/klavesnice.h"
#include "hostitel/prikazy.h"
#include "hostitel/hostitel.h"
#include "shell/editor/tmedit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QLocale>
#include <QMenu>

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
TMEdit* vyberSeSvolenim(Hostitel& fh)
{
    TMEdit* m = fh.DejActMemo();
    if (!m || m->selLength() == 0 || !KontrolaKlavesnice())
        return nullptr;
    return m;
}

void prevedVyber(Hostitel& fh, QString (*prevod)(QStringView))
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

void posun(Hostitel& fh, bool vpravo)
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

void undo(Hostitel& fh, bool zpet)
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

void kopiruj(Hostitel& fh, bool vyjmout)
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

void vloz(Hostitel& fh)
{
    TMEdit* m = fh.DejActMemo();
    if (!m || !m->canPaste())
        return;
    const int s = m->selStart();
    jednimKrokem(*m, [&] { m->paste(); });
    // The text as the editor holds it, with its own line breaks.
    doHistorie(m->textRange(s, m->selStart()));
}

void odstran(Hostitel& fh)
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

void smazRadek(Hostitel& fh)
{
    if (TMEdit* m = fh.DejActMemo())
        jednimKrokem(*m, [&] { SmazRadek(*m); });
}

void prazdneRadkyPryc(Hostitel& fh)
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

void vlozText(Hostitel& fh, const QString& t)
{
    if (TMEdit* m = fh.DejActMemo())
        jednimKrokem(*m, [&] { m->replaceSel(t); });
}

void zalamovani(Hostitel& fh)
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
    m->OdpojZmeny();
    m->setWrap(zap);
    m->setSel(s, l);
    m->PripojZmeny();
}

void nepridavat(Hostitel& fh)
{
    const bool zap = !NepridavatDoSchranky();
    NastavNepridavatDoSchranky(zap);
    fh.akce(QStringLiteral("MINSNe"))->setChecked(zap);
}


// Check and enable states that no command's needs express.
void ObnovEdit(Hostitel& fh)
{
    if (fh.DejActMemo())
        fh.akce(QStringLiteral("MEInsert"))->setEnabled(!QApplication::clipboard()->text().isEmpty());
}

void ObnovZalomeni(Hostitel& fh)
{
    if (TMEdit* m = fh.DejActMemo())
        fh.akce(QStringLiteral("MVZalom"))->setChecked(m->wrap());
}

// The editor's own context menu: the Edit menu's items, in their state.
void KontextEdit(Hostitel& fh, QMenu& menu, const QPoint&)
{
    for (const char* j : {"MEUndo", "MERedo", "", "MECut", "MECopy", "MEInsert", "MEDelete", "", "MEselAll"}) {
        if (!*j)
            menu.addSeparator();
        else if (QAction* a = fh.akce(QString::fromLatin1(j)))
            menu.addAction(a);
    }
    fh.ObnovMenu(QStringLiteral("MEdit"));
}
}  // namespace

void RegistrujEditaci(Prikazy& p)
{
    const auto d = Potreba::Dokument;
    const auto v = Potreba::Vyber;
    p.prikaz(QStringLiteral("MEUndo"), [](Hostitel& fh) { undo(fh, true); }, d,
             [](Hostitel& fh) { return fh.DejActMemo()->canUndo(); });
    p.prikaz(QStringLiteral("MERedo"), [](Hostitel& fh) { undo(fh, false); }, d,
             [](Hostitel& fh) { return fh.DejActMemo()->canRedo(); });
    p.prikaz(QStringLiteral("MEVpravo"), [](Hostitel& fh) { posun(fh, true); }, v);
    p.prikaz(QStringLiteral("MEVlevo"), [](Hostitel& fh) { posun(fh, false); }, v);
    p.prikaz(QStringLiteral("MEPVseVel"), [](Hostitel& fh) { prevedVyber(fh, VelkaCZ); }, v);
    p.prikaz(QStringLiteral("MEPVseMal"), [](Hostitel& fh) { prevedVyber(fh, MalaCZ); }, v);
    p.prikaz(QStringLiteral("MeBezdia"), [](Hostitel& fh) { prevedVyber(fh, BezDiakritiky); }, v);
    p.prikaz(QStringLiteral("MECopy"), [](Hostitel& fh) { kopiruj(fh, false); }, v);
    p.prikaz(QStringLiteral("MECut"), [](Hostitel& fh) { kopiruj(fh, true); }, v);
    p.prikaz(QStringLiteral("MEDelete"), odstran, d);
    p.prikaz(QStringLiteral("MEInsert"), vloz, d);
    p.prikaz(QStringLiteral("MEselAll"), [](Hostitel& fh) { fh.DejActMemo()->selectAll(); }, d);
    p.prikaz(QStringLiteral("MERadkapryc"), smazRadek, d);
    p.prikaz(QStringLiteral("MEPrazdnRadkPryc"), prazdneRadkyPryc, d);
    p.prikaz(QStringLiteral("MIDatum"), [](Hostitel& fh) {
        vlozText(fh, QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    }, d);
    p.prikaz(QStringLiteral("MICas"), [](Hostitel& fh) {
        vlozText(fh, QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat));
    }, d);
    p.prikaz(QStringLiteral("MVZalom"), zalamovani);
    // Like every item of "Vlož&it" but the user texts' dialog, only with a document.
    p.prikaz(QStringLiteral("MINSNe"), nepridavat, d);
    p.obnova(QStringLiteral("MEdit"), ObnovEdit);
    p.obnova(QStringLiteral("MVzhled"), ObnovZalomeni);
    p.kontextMenu(KontextEdit);
    // The classic clipboard keys reach the same commands, with their guard and history,
    // instead of Scintilla's own bindings.
    p.alternativa(QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete), QStringLiteral("MECut"));
    p.alternativa(QKeyCombination(Qt::ControlModifier, Qt::Key_Insert), QStringLiteral("MECopy"));
    p.alternativa(QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert), QStringLiteral("MEInsert"));
}
