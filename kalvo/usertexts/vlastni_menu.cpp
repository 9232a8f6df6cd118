#include "usertexts/vlastni_menu.h"

#include "html/strom.h"
#include "usertexts/po_obrazovkach.h"
#include "usertexts/zaznam.h"
#include "hostitel/hostitel.h"
#include "shell/editor/tmedit.h"

#include <QAction>
#include <QCursor>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <sys/stat.h>

namespace {
// What tells a changed file from the one the menu was built from: a same-second
// rewrite of the same size still moves the nanosecond times, and a replacement
// through a temporary file brings a new inode.
struct Podpis {
    bool je = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t velikost = 0;
    timespec zmena{};
    timespec stav{};
    bool operator==(const Podpis& o) const
    {
        return je == o.je && dev == o.dev && ino == o.ino && velikost == o.velikost
            && zmena.tv_sec == o.zmena.tv_sec && zmena.tv_nsec == o.zmena.tv_nsec
            && stav.tv_sec == o.stav.tv_sec && stav.tv_nsec == o.stav.tv_nsec;
    }
};

Podpis podpis(const QString& cesta)
{
    Podpis p;
    struct stat st;
    if (::stat(QFile::encodeName(cesta).constData(), &st) != 0)
        return p;
    p.je = true;
    p.dev = st.st_dev;
    p.ino = st.st_ino;
    p.velikost = st.st_size;
    p.zmena = st.st_mtim;
    p.stav = st.st_ctim;
    return p;
}

struct MenuStav {
    bool vlozitZastarale = true;   // our own dialog wrote, or nothing built yet
    Podpis vlozit;                 // the insert text file the menu was built from
    QSize plochaVlozit;            // the screen area "Vlož&it" was split for
    QSize plochaVlastni;           // the same for Html › "Vlastní"
    QPointer<QMenu> popup;
};

// What a menu of texts is split for: the window's screen, which the window may change.
QSize plocha(Hostitel& fh) { return fh.okno()->screen()->availableGeometry().size(); }

QKeySequence zkratka(int k)
{
    if (k <= 9)
        return QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_0 + k)));
    return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key(Qt::Key_0 + k - 10)));
}

QString bezLF(QString t)
{
    t.remove(QLatin1Char('\n'));
    return t;
}

QAction* polozka(Hostitel& fh, QMenu* M, int seznam, int pozice, const QString& titulek, bool zkratky)
{
    const int tag = -(Vlastni::ZakladTagu + pozice);
    QAction* a = fh.PridejPolozku(M, nullptr, titulek,
                                  zkratky && pozice <= Vlastni::Zkratek ? zkratka(pozice) : QKeySequence(),
                                  [tag, seznam](Hostitel& h) { VlozVlastni(h, tag, seznam); });
    a->setData(tag);
    return a;
}

struct Seznam {
    int seznam;
    QString cesta;
    bool zkratky;
};

// The items of the rows in M, submenus with theirs. False when a record could not be read.
bool pridejRadky(Hostitel& fh, const Seznam& s, QMenu* M, const QVector<RadekTextu>& radky, int& hotovo)
{
    for (const RadekTextu& r : radky) {
        if (r.podmenu) {
            QMenu* sub = fh.PridejPodmenu(M, TitulekSkupiny(r.od, r.po));
            const bool ok = pridejRadky(fh, s, sub, r.radky, hotovo);
            if (sub->isEmpty())
                fh.OdeberPolozku(sub->menuAction());   // an empty menu would pop up as nothing
            if (!ok)
                return false;
            continue;
        }
        int pozice = r.od;
        TVlastniZaznam z;
        if (!CtiZaznam(pozice, s.cesta, z))
            return false;
        polozka(fh, M, s.seznam, r.od, z.Popis, s.zkratky);
        hotovo = r.od;
    }
    return true;
}

// Rebuilds "Vlož&it" when its file differs from the one it was built from. True when rebuilt.
bool obnovVlozit(Hostitel& fh)
{
    MenuStav& s = fh.stav<MenuStav>();
    const Podpis p = podpis(CestaVlastnich(fh, Vlastni::Vlozit));
    if (!s.vlozitZastarale && p == s.vlozit && s.plochaVlozit == plocha(fh))
        return false;
    // Taken before the reading: a change during it is seen at the next refresh. A
    // failed read is not retried at every keystroke, only after the file changes.
    s.vlozit = p;
    s.vlozitZastarale = false;
    s.plochaVlozit = plocha(fh);
    MenuDleUser(fh, Vlastni::Vlozit, 6, fh.menu(QStringLiteral("MVlozit")), true);
    return true;
}

void povol(const QList<QAction*>& polozky, bool doc)
{
    for (QAction* a : polozky) {
        a->setEnabled(doc);
        if (QMenu* sub = a->menu())
            povol(sub->actions(), doc);   // their shortcuts too
    }
}

void povolVlozit(Hostitel& fh)
{
    QMenu* M = fh.menu(QStringLiteral("MVlozit"));
    if (!M)
        return;
    povol(M->actions().mid(7), fh.DejActMemo() != nullptr);
}
}  // namespace

QString CestaVlastnich(const Hostitel& fh, int seznam)
{
    return fh.adresar() + (seznam == Vlastni::Vlozit ? QStringLiteral("/kalvo_pu.dtn") : QStringLiteral("/kalvo_hu.dtn"));
}

bool MenuDleUser(Hostitel& fh, int seznam, int A, QMenu* M, bool zkratky)
{
    if (!M)
        return true;
    const QString cesta = CestaVlastnich(fh, seznam);
    const int N = PocetZaznamu(cesta);
    const QList<QAction*> stare = M->actions();
    for (int i = A + 1; i < stare.size(); ++i) {
        M->removeAction(stare[i]);
        fh.OdeberPolozku(stare[i]);   // run-time items go; rows of the table stay the window's
    }
    const MistoMenu misto = MistoNaObrazovce(*M, *fh.okno()->screen());
    const QVector<RadekTextu> radky = RozdelTexty(N, zkratky ? Vlastni::Zkratek : 0, misto.misto, misto.kapacita);
    int hotovo = 0;
    const bool ok = pridejRadky(fh, {seznam, cesta, zkratky}, M, radky, hotovo);
    if (zkratky)
        for (int k = hotovo + 1; k <= Vlastni::Zkratek; ++k)
            polozka(fh, M, seznam, k, QString(), true)->setVisible(false);
    return ok;
}

void VlozVlastni(Hostitel& fh, int tag, int seznam)
{
    TMEdit* m = fh.DejActMemo();
    if (!m)
        return;
    const QString cesta = CestaVlastnich(fh, seznam);
    if (PocetZaznamu(cesta) == 0)
        return;
    int pozice = -tag - Vlastni::ZakladTagu;
    TVlastniZaznam z;
    if (!CtiZaznam(pozice, cesta, z))
        return;
    const QString pred = bezLF(SpojUseky(z.Pred));
    const QString za = bezLF(SpojUseky(z.Za));
    int L = m->selLength();
    m->beginUndoGroup();
    if (z.Prepsat)
        L = 0;
    else
        m->setSel(m->selStart(), 0);
    m->replaceSel(pred);
    const int R = m->selStart();
    m->setSel(R + L, 0);
    m->replaceSel(za);
    if (!z.Prepsat)
        m->setSel(R, L);
    m->endUndoGroup();
}

void MVlozitClick(Hostitel& fh)
{
    // The fixed items follow what their own commands need.
    obnovVlozit(fh);
    povolVlozit(fh);
}

void ObnovVlozitPriStavu(Hostitel& fh)
{
    // Typing refreshes the command state at every key: with an unchanged file this is
    // one stat of it, no read and no menu work.
    if (fh.pocetMemo() > 0 && obnovVlozit(fh))
        povolVlozit(fh);
}

void MTUserClick(Hostitel& fh)
{
    bool& obnov = fh.stav<VlastniStav>().ObnovVlastni;
    QSize& pro = fh.stav<MenuStav>().plochaVlastni;
    if (!obnov && pro == plocha(fh))
        return;
    obnov = false;
    pro = plocha(fh);
    MenuDleUser(fh, Vlastni::Html, 0, fh.menu(QStringLiteral("MTVlastni")));
}

void MHtmlVlClick(Hostitel& fh)
{
    QPointer<QMenu>& popup = fh.stav<MenuStav>().popup;
    if (!popup) {
        popup = new QMenu(fh.okno());
        popup->setObjectName(QStringLiteral("PMHtmlVlastni"));
    }
    for (QAction* a : popup->actions()) {
        popup->removeAction(a);
        fh.OdeberPolozku(a);
    }
    MenuDleUser(fh, Vlastni::Html, 0, popup);
    if (!popup->isEmpty())
        popup->popup(QCursor::pos());
}

QMenu* DejVlastniPopup(Hostitel& fh) { return fh.stav<MenuStav>().popup; }

void ZmenaVlastnich(Hostitel& fh)
{
    fh.stav<VlastniStav>().ObnovVlastni = true;
    fh.stav<MenuStav>().vlozitZastarale = true;
}
