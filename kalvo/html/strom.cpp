#include "html/strom.h"

#include "settings/ini.h"
#include "settings/schema.h"
#include "hostitel/hostitel.h"
#include "hostitel/menu_radek.h"
#include "hostitel/prikazy.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QTreeWidget>

#include <numeric>

namespace {
constexpr int VychoziSirka = 190;
constexpr int NejmensiSirka = 100;
const char* const Plneni = "kalvoPlneni";   // tree property: number of the fill under way

QSplitter* splitter(QTreeWidget* t) { return qobject_cast<QSplitter*>(t->parentWidget()); }

// Without tabs an empty space takes their place, so that the tree keeps its width at the
// right edge; it goes when they come back or the tree is hidden.
void obnovMezeru(QTreeWidget* t, QWidget* mezera)
{
    QSplitter* s = splitter(t);
    if (!s || !mezera)
        return;
    bool taby = false;
    for (int i = 0; i < s->count(); ++i)
        if (s->widget(i) != t && s->widget(i) != mezera && !s->widget(i)->isHidden())
            taby = true;
    mezera->setVisible(!taby && !t->isHidden());
}

// True when something else of the splitter is shown beside the tree.
bool maSouseda(QTreeWidget* t)
{
    QSplitter* s = splitter(t);
    if (!s)
        return false;
    for (int i = 0; i < s->count(); ++i)
        if (s->widget(i) != t && !s->widget(i)->isHidden())
            return true;
    return false;
}

// The width the user sees; alone in the splitter the tree fills it, so the set one counts.
int aktualniSirka(QTreeWidget* t, int sirka) { return maSouseda(t) ? t->width() : sirka; }

void nastavSirku(QTreeWidget* t, int sirka)
{
    QSplitter* s = splitter(t);
    if (!s) {
        t->resize(sirka, t->height());
        return;
    }
    QList<int> v = s->sizes();
    const int i = s->indexOf(t);
    int celkem = std::accumulate(v.begin(), v.end(), 0);
    if (celkem <= 0)
        celkem = s->width();
    // The rest goes to the first other shown widget, the tabs.
    for (int j = 0; j < v.size(); ++j)
        v[j] = 0;
    v[i] = sirka;
    for (int j = 0; j < s->count(); ++j)
        if (j != i && !s->widget(j)->isHidden()) {
            v[j] = qMax(0, celkem - sirka);
            break;
        }
    s->setSizes(v);
}

// Enter on a node does what a double-click does.
class TreeHT1 : public QTreeWidget {
public:
    explicit TreeHT1(Hostitel& fh) : m_fh(fh) {}

    // Kept here, not in the window's state: the filter below still sees the tabs go
    // while the window is destroyed.
    int sirka = VychoziSirka;   // as last set or dragged
    QPointer<QWidget> mezera;   // stands for the tabs while there are none

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
            TreeHT1DblClick(m_fh);
            return;
        }
        QTreeWidget::keyPressEvent(e);
    }

    // The tabs come or go: the space in their place follows, the tree keeps its width.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Nothing of the window's: it still sends the tabs' hiding while it is destroyed.
        if ((e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) && splitter(this)) {
            obnovMezeru(this, mezera);
            if (!isHidden())
                nastavSirku(this, sirka);
        }
        return QTreeWidget::eventFilter(o, e);
    }

private:
    Hostitel& m_fh;
};

struct StromStav {
    QPointer<TreeHT1> strom;
};

TreeHT1* vytvor(Hostitel& fh)
{
    auto* t = new TreeHT1(fh);
    t->setObjectName(QStringLiteral("TreeHT1"));
    t->setHeaderHidden(true);
    t->setFont(QFont(QStringLiteral("Arial"), 9));
    t->setMinimumWidth(NejmensiSirka);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->hide();
    fh.PridejPanel(t);
    QObject::connect(t, &QTreeWidget::itemDoubleClicked, t, [&fh] { TreeHT1DblClick(fh); });
    if (QSplitter* s = splitter(t)) {
        // The tabs take what the window gains or loses; the tree keeps its width.
        s->setStretchFactor(s->indexOf(t), 0);
        for (int i = 0; i < s->count(); ++i)
            if (s->widget(i) != t)
                s->widget(i)->installEventFilter(t);
        t->mezera = new QWidget;
        t->mezera->setObjectName(QStringLiteral("TreeHT1Mezera"));
        t->mezera->hide();
        s->insertWidget(s->indexOf(t), t->mezera);
        s->setStretchFactor(s->indexOf(t->mezera), 1);
        QObject::connect(s, &QSplitter::splitterMoved, t, [t] {
            if (maSouseda(t))
                t->sirka = t->width();
        });
    }
    return t;
}

// The Html submenu "Vlastní" first, when the text file changed since it was built.
void obnovVlastni(Hostitel& fh)
{
    bool& obnov = fh.stav<VlastniStav>().ObnovVlastni;
    if (!obnov)
        return;
    fh.ObnovMenu(QStringLiteral("MTVlastni"));
    obnov = false;
}

void napln(Hostitel& fh, QTreeWidget* t)
{
    if (QMenu* m = fh.menu(QStringLiteral("MHtml")))
        StromDleMenu(m, t, 2);
}

void nastavPrikaz(Hostitel& fh, bool zobrazen)
{
    if (QAction* a = fh.akce(QStringLiteral("MPHTMLTree"))) {
        a->setData(zobrazen ? 1 : 0);
        a->setText(zobrazen ? QStringLiteral("Skryj HTML &strom") : QStringLiteral("Zobraz HTML &strom"));
    }
}

bool jeOddelovac(const QAction* a) { return a->isSeparator() || a->text() == QLatin1String("-"); }

// One level of the menu under rodic (nullptr: the root). False when a newer fill or the
// tree's end stopped this one.
bool pridejUroven(QMenu* menu, const QPointer<QTreeWidget>& strom, QTreeWidgetItem* rodic, int k, int cislo)
{
    // Pending events run between items: hold the items weakly, they may go meanwhile.
    QList<QPointer<QAction>> polozky;
    for (QAction* a : menu->actions())
        polozky << a;
    const int pocet = int(polozky.size()) - k;
    for (int i = 0; i < pocet; ++i) {
        QAction* a = polozky[i];
        if (!a || jeOddelovac(a))
            continue;
        QTreeWidgetItem* uzel = rodic ? new QTreeWidgetItem(rodic) : new QTreeWidgetItem(strom.data());
        uzel->setText(0, BezZnacek(a->text()));
        uzel->setData(0, Qt::UserRole, a->data().toInt());
        QPointer<QMenu> sub = a->menu();
        QCoreApplication::processEvents();
        if (!strom || strom->property(Plneni).toInt() != cislo)
            return false;
        if (sub && !pridejUroven(sub, strom, uzel, 0, cislo))
            return false;
    }
    return true;
}

// The first item below menu with the tag kod; povoleno: it and every submenu on its way
// are enabled.
QAction* najdi(QMenu* menu, int kod, bool& povoleno)
{
    for (QAction* a : menu->actions()) {
        if (jeOddelovac(a))
            continue;
        if (a->data().toInt() == kod) {
            povoleno = a->isEnabled();
            return a;
        }
        if (QMenu* sub = a->menu())
            if (QAction* x = najdi(sub, kod, povoleno)) {
                povoleno = povoleno && a->isEnabled();
                return x;
            }
    }
    return nullptr;
}

void MPHTMLTreeClick(Hostitel& fh)
{
    const QAction* a = fh.akce(QStringLiteral("MPHTMLTree"));
    ZmenaVisibleHTMLStrom(fh, !a || a->data().toInt() == 0);
}
}  // namespace

QTreeWidget* DejStrom(Hostitel& fh) { return fh.stav<StromStav>().strom; }

bool JeStromVidet(Hostitel& fh)
{
    const QTreeWidget* t = DejStrom(fh);
    return t && !t->isHidden();
}

void ZmenaVisibleHTMLStrom(Hostitel& fh, bool zobrazit)
{
    StromStav& st = fh.stav<StromStav>();
    if (zobrazit) {
        if (!st.strom)
            st.strom = vytvor(fh);
        // A damaged value still leaves a usable panel.
        st.strom->sirka = qMax(NejmensiSirka, CtiIniCislo(fh.iniSoubor(), Ini::HTMLStrom, Ini::Width, VychoziSirka));
        st.strom->show();
        obnovMezeru(st.strom, st.strom->mezera);
        nastavSirku(st.strom, st.strom->sirka);
        nastavPrikaz(fh, true);
        obnovVlastni(fh);
        if (st.strom)
            napln(fh, st.strom);
    } else {
        if (JeStromVidet(fh)) {
            st.strom->sirka = aktualniSirka(st.strom, st.strom->sirka);
            PisIniCislo(fh.iniSoubor(), Ini::HTMLStrom, Ini::Width, st.strom->sirka);
            st.strom->hide();
            obnovMezeru(st.strom, st.strom->mezera);
        }
        nastavPrikaz(fh, false);
    }
    fh.FocusAkt();
}

void StromDleMenu(QMenu* menu, QTreeWidget* strom, int k)
{
    if (!menu || !strom)
        return;
    const int cislo = strom->property(Plneni).toInt() + 1;
    strom->setProperty(Plneni, cislo);
    strom->clear();
    pridejUroven(menu, strom, nullptr, k, cislo);
}

void KlikDleTagu(QMenu* menu, int kod)
{
    if (!menu || kod == 0)
        return;
    bool povoleno = false;
    QAction* a = najdi(menu, kod, povoleno);
    if (a && povoleno && !a->menu())
        a->trigger();
}

void TreeHT1DblClick(Hostitel& fh)
{
    QTreeWidget* t = DejStrom(fh);
    QTreeWidgetItem* uzel = t ? t->currentItem() : nullptr;
    if (!uzel || !uzel->isSelected())
        return;
    const int kod = uzel->data(0, Qt::UserRole).toInt();
    fh.ObnovMenu(QStringLiteral("MHtml"));
    switch (kod) {
    case -3: fh.Spust(QStringLiteral("MTZavorky")); break;
    case -2: fh.Spust(QStringLiteral("MTBarva")); break;
    case -1: fh.Spust(QStringLiteral("MTNovy")); break;
    default: KlikDleTagu(fh.menu(QStringLiteral("MHtml")), kod); break;
    }
    fh.FocusAkt();
}

void RegistrujStrom(Prikazy& p)
{
    p.prikaz(QStringLiteral("MPHTMLTree"), MPHTMLTreeClick);
    p.poStartu([](Hostitel& fh) {
        const QString ini = fh.iniSoubor();
        const int anone = CtiIniCislo(ini, Ini::HTMLStrom, Ini::Anone, 0);
        if (anone == 1 || (anone == 2 && CtiIniLog(ini, Ini::HTMLStrom, Ini::Poslanone, false)))
            ZmenaVisibleHTMLStrom(fh, true);
    });
    p.priAktivaci([](Hostitel& fh) {
        QTreeWidget* t = DejStrom(fh);
        if (!t || t->isHidden() || !fh.stav<VlastniStav>().ObnovVlastni)
            return;
        obnovVlastni(fh);
        napln(fh, t);
    });
    // Width and visibility outlive the window; a panel never shown keeps the stored width.
    p.priZavreni([](Hostitel& fh) {
        const StromStav& st = fh.stav<StromStav>();
        IniDavka ini(fh.iniSoubor());
        const bool videt = JeStromVidet(fh);
        const int sirka = videt ? aktualniSirka(st.strom, st.strom->sirka)
                                : ini.ctiCislo(Ini::HTMLStrom, Ini::Width, VychoziSirka);
        ini.pisCislo(Ini::HTMLStrom, Ini::Width, sirka);
        ini.pisLog(Ini::HTMLStrom, Ini::Poslanone, videt);
        ini.Uloz();
    });
}
