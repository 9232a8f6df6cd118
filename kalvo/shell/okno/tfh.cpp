#include "shell/okno/tfh.h"

#include "settings/ini.h"
#include "settings/klavesnice.h"
#include "settings/nastaveni.h"
#include "settings/schema.h"
#include "common/dejadresar.h"
#include "shell/okno/ikony.h"
#include "shell/okno/menu_tabulka.h"
#include "shell/okno/parametry.h"
#include "shell/okno/umisteni.h"
#include "shell/dokumenty/soubory.h"
#include "shell/editor/tmedit.h"
#include "common/zpravadlg.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {
QString jmenoSouboru(const QString& cesta) { return QFileInfo(cesta).fileName(); }

// Short part of a hint for tooltips, long part for the status bar.
QString kratka(const QString& h) { return h.section(QLatin1Char('|'), 0, 0); }
QString dlouha(const QString& h) { return h.contains(QLatin1Char('|')) ? h.section(QLatin1Char('|'), 1) : h; }

int kombinace(const QKeyEvent* k)
{
    int key = k->key();
    Qt::KeyboardModifiers mod = k->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        mod |= Qt::ShiftModifier;
    }
    // With Ctrl or Alt the number row means its digits whatever the layout puts on it:
    // the Czech layout types "+ěščřžýáíé" there, and Shift turns a digit into "!" on others.
    // X and evdev number the row's keys 10 to 19.
    const quint32 kod = k->nativeScanCode();
    if ((mod & (Qt::ControlModifier | Qt::AltModifier)) && kod >= 10 && kod <= 19)
        key = kod == 19 ? Qt::Key_0 : Qt::Key_1 + int(kod - 10);
    return QKeyCombination(mod, Qt::Key(key)).toCombined();
}
}  // namespace

// Resources of a static library must be registered by name, outside any namespace.
static void nactiZdroje() { Q_INIT_RESOURCE(ikony); }

TFH::TFH(QWidget* parent, const QList<Registrace>& subsystemy) : QMainWindow(parent)
{
    nactiZdroje();
    setObjectName(QStringLiteral("FH"));
    setWindowTitle(QStringLiteral("Kalvo"));
    setWindowIcon(IkonaProgramu());
    QFont f(QStringLiteral("Arial"), 10);
    setFont(f);
    m_adresar = DejAdresar();

    for (const Registrace& r : subsystemy)
        r(m_prikazy);

    m_page = new QTabWidget;
    m_page->setObjectName(QStringLiteral("Page"));
    m_page->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    m_page->setDocumentMode(true);
    m_page->setTabsClosable(true);
    m_page->hide();
    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->setObjectName(QStringLiteral("RSTP"));
    m_splitter->setHandleWidth(3);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_page);
    m_splitter->setStretchFactor(0, 1);
    setCentralWidget(m_splitter);

    connect(m_page, &QTabWidget::currentChanged, this, [this] { PageChange(); });
    connect(m_page, &QTabWidget::tabCloseRequested, this, &TFH::ZavriZalozku);
    m_page->tabBar()->installEventFilter(this);

    postavMenu();
    pridejAlternativy();
    postavToolbar();
    postavStatus();
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            PageChange();
    });

    setMinimumSize(360, 240);
    Chran([this] {
        NactiOkno(this, Ini::Okno, 472, 310);
        m_toolbar->setVisible(CtiIniLog(IniSoubor(), Ini::Vzhled, Ini::Panel, true));
    });
    setAcceptDrops(true);
    Chran([] { KontrolaKlavesniceStart(); });
    DE();
}

TFH::~TFH()
{
    qApp->removeEventFilter(this);
}

QString TFH::IniSoubor() const { return m_adresar + QLatin1Char('/') + Ini::Soubor; }

// ---- menus -------------------------------------------------------------

void TFH::postavMenu()
{
    QVector<QMenu*> zasobnik;           // open menus by level
    QString horni;
    QActionGroup* skupina = nullptr;
    QMenu* skupinaMenu = nullptr;
    for (const MenuRadek& r : MenuTabulka()) {
        const QString jmeno = QString::fromUtf8(r.jmeno);
        const QString titulek = QString::fromUtf8(r.titulek);
        const QString zkratka = QString::fromUtf8(r.zkratka);
        const QString napoveda = QString::fromUtf8(r.napoveda);
        if (r.uroven == 0) {
            auto* m = new QMenu(titulek, this);
            m->setObjectName(jmeno);
            m->setToolTipsVisible(false);
            if (!(r.priznaky & MpSkryteMenu))
                menuBar()->addMenu(m);
            m->menuAction()->setObjectName(jmeno);
            m->menuAction()->setStatusTip(dlouha(napoveda));
            m_menu.insert(jmeno, m);
            m_cestaMenu.insert(m, {jmeno});
            horni = jmeno;
            connect(m, &QMenu::aboutToShow, this, [this, jmeno] { ObnovMenu(jmeno); });
            if (!zkratka.isEmpty()) {
                // A shortcut on a menu title only runs that menu's refresh.
                m_zkratky.insert(QKeySequence(zkratka)[0].toCombined(), m->menuAction());
                m_menuAkce.insert(m->menuAction(), horni);
            }
            zasobnik = {m};
            continue;
        }
        zasobnik.resize(qMin<int>(zasobnik.size(), r.uroven));
        QMenu* rodic = zasobnik.isEmpty() ? nullptr : zasobnik.last();
        if (!rodic)
            continue;
        if (titulek == QLatin1String("-")) {
            QAction* s = rodic->addSeparator();
            s->setObjectName(jmeno);
            s->setVisible(!(r.priznaky & MpSkryty));
            if (!jmeno.isEmpty())
                m_akce.insert(jmeno, s);
            continue;
        }
        // A row followed by a deeper row opens a submenu.
        const auto* dalsi = &r + 1;
        const bool podmenu = dalsi != MenuTabulka().constData() + MenuTabulka().size() && dalsi->uroven > r.uroven;
        QAction* a;
        if (podmenu) {
            QMenu* sub = rodic->addMenu(titulek);
            sub->setObjectName(jmeno);
            a = sub->menuAction();
            m_menu.insert(jmeno, sub);
            m_cestaMenu.insert(sub, m_cestaMenu.value(rodic) << jmeno);
            // A submenu's own refreshes run when it opens; its top-level menu's ran before.
            connect(sub, &QMenu::aboutToShow, this, [this, jmeno] { Chran([&] { obnovJen(jmeno); }); });
            zasobnik.append(sub);
        } else {
            a = rodic->addAction(titulek);
        }
        a->setObjectName(jmeno);
        a->setProperty("cesta", m_cestaMenu.value(rodic));
        m_akce.insert(jmeno, a);
        a->setStatusTip(dlouha(napoveda));
        a->setData(r.tag);
        a->setProperty("html", (r.priznaky & MpHtmlS) ? 2 : (r.priznaky & MpHtmlB) ? 1 : 0);
        a->setVisible(!(r.priznaky & MpSkryty));
        a->setProperty("nehotovo", bool(r.priznaky & MpNehotovo));
        if (r.priznaky & MpZaskrt) {
            a->setCheckable(true);
            a->setChecked(r.priznaky & MpZaskrtnuto);
        }
        if (r.priznaky & MpRadio) {
            if (skupinaMenu != rodic) {
                skupina = new QActionGroup(rodic);
                skupinaMenu = rodic;
            }
            skupina->addAction(a);
        }
        if (!zkratka.isEmpty())
            pridejZkratku(QKeySequence(zkratka), a);
        m_menuAkce.insert(a, horni);
        if (!podmenu)
            connect(a, &QAction::triggered, this, [this, a] { SpustAkci(a); });
    }
}

void TFH::pridejZkratku(const QKeySequence& zkratka, QAction* a)
{
    a->setShortcut(zkratka);
    // Dispatch is ours (refresh first); Qt only shows the shortcut.
    a->setShortcutContext(Qt::WidgetShortcut);
    const int klavesa = zkratka[0].toCombined();
    m_zkratky.insert(klavesa, a);
}

void TFH::pridejAlternativy()
{
    // The classic clipboard keys reach the same commands, with their guard and history,
    // instead of Scintilla's own bindings.
    const struct { QKeyCombination klavesa; const char* akce; } alternativy[] = {
        {QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete), "MECut"},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_Insert), "MECopy"},
        {QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert), "MEInsert"},
    };
    for (const auto& a : alternativy)
        if (QAction* akce = m_akce.value(QString::fromLatin1(a.akce)))
            m_zkratky.insert(a.klavesa.toCombined(), akce);
}

QAction* TFH::PridejPolozku(QMenu* menu, QAction* pred, const QString& titulek, const QKeySequence& zkratka,
                            Akce akce)
{
    auto* a = new QAction(titulek, menu);
    menu->insertAction(pred, a);
    m_polozky.insert(a, std::move(akce));
    const QStringList cesta = m_cestaMenu.value(menu);
    m_menuAkce.insert(a, cesta.value(0));
    a->setProperty("cesta", cesta);
    if (!zkratka.isEmpty()) {
        pridejZkratku(zkratka, a);
        // Editors opened before the item keep no binding of their own for its key.
        const QList<int> klavesa{zkratka[0].toCombined()};
        for (int i = 0; i < PocetMemo(); ++i)
            DejMEdit(i)->uvolniKlavesy(klavesa);
    }
    connect(a, &QAction::triggered, this, [this, a] { SpustAkci(a); });
    return a;
}

void TFH::OdeberPolozku(QAction* a)
{
    if (!m_polozky.remove(a))
        return;
    for (auto it = m_zkratky.begin(); it != m_zkratky.end();)
        it = it.value() == a ? m_zkratky.erase(it) : std::next(it);
    m_menuAkce.remove(a);
    m_tlacitkoAkce.removeIf([a](const auto& p) { return p.value() == a; });
    delete a;
}

const Prikaz* TFH::prikazPolozky(QAction* a) const { return m_prikazy.najdi(a->objectName()); }

bool TFH::maPrikaz(QAction* a) const
{
    if (!a)
        return false;
    if (m_polozky.contains(a))
        return true;
    if (a->property("html").toInt() != 0)
        return bool(m_prikazy.htmlTag());
    return prikazPolozky(a) != nullptr;
}

bool TFH::lzeSpustit(QAction* a)
{
    if (!maPrikaz(a))
        return false;
    const Prikaz* p = prikazPolozky(a);
    return !p || Prikazy::splneno(*p, *this);
}

void TFH::Chran(const std::function<void()>& f)
{
    try {
        f();
    } catch (const IniChyba& e) {
        ZpravaDlg(Druh::Chyba, e.zprava(), TlOK);
    }
}

void TFH::spustHooky(const QList<Akce>& hooky)
{
    for (const Akce& h : hooky)
        Chran([&] { h(*this); });
}

void TFH::SpustAkci(QAction* a)
{
    if (const auto it = m_polozky.constFind(a); it != m_polozky.constEnd()) {
        const Akce akce = it.value();
        Chran([&] { akce(*this); });
        return;
    }
    const int html = a->property("html").toInt();
    if (html != 0) {
        if (const HtmlPrikaz& tag = m_prikazy.htmlTag())
            Chran([&] { tag(*this, a->data().toInt(), html == 2); });
        return;
    }
    const Prikaz* p = prikazPolozky(a);
    if (!p || !Prikazy::splneno(*p, *this))
        return;
    const Akce akce = p->akce;
    Chran([&] { akce(*this); });
}

QAction* TFH::akce(const QString& jmeno) const { return m_akce.value(jmeno); }
QMenu* TFH::menu(const QString& jmeno) const { return m_menu.value(jmeno); }
QString TFH::menuAkce(QAction* a) const { return m_menuAkce.value(a); }
QAction* TFH::tlacitko(const QString& jmeno) const { return m_tlacitka.value(jmeno); }

void TFH::obnovJen(const QString& jmenoMenu)
{
    for (const Akce& o : m_prikazy.obnovy(jmenoMenu))
        o(*this);
}

void TFH::ObnovMenu(const QString& jmenoMenu)
{
    // First every item of the menu from what its command needs, then the menu's own
    // refreshes; an item without a command stays disabled.
    for (auto it = m_menuAkce.constBegin(); it != m_menuAkce.constEnd(); ++it) {
        QAction* a = it.key();
        if (it.value() != jmenoMenu || a->menu() || a->isSeparator() || m_menu.contains(a->objectName()))
            continue;
        if (const Prikaz* p = prikazPolozky(a))
            a->setEnabled(Prikazy::splneno(*p, *this));
    }
    Chran([&] { obnovJen(jmenoMenu); });
    for (auto it = m_menuAkce.constBegin(); it != m_menuAkce.constEnd(); ++it) {
        QAction* a = it.key();
        if (it.value() != jmenoMenu || a->isSeparator())
            continue;
        // A submenu whose feature is not built yet stays shut, whatever the refreshes say.
        if (a->menu() ? a->property("nehotovo").toBool() : !maPrikaz(a))
            a->setEnabled(false);
    }
}

void TFH::obnovCestu(QAction* a)
{
    // The top-level menu, then each submenu down to the item.
    QStringList cesta = a->property("cesta").toStringList();
    if (cesta.isEmpty())
        cesta = {menuAkce(a)};   // a menu title
    ObnovMenu(cesta.first());
    for (int i = 1; i < cesta.size(); ++i)
        Chran([&] { obnovJen(cesta[i]); });
}

bool TFH::Spust(const QString& jmeno)
{
    QPointer<QAction> a = akce(jmeno);
    if (!a)
        return false;
    obnovCestu(a);
    if (!a || !a->isEnabled() || !lzeSpustit(a))
        return false;
    a->trigger();
    return true;
}

void TFH::KontextMenu(const QPoint& kde)
{
    QMenu menu(this);
    for (const char* j : {"MEUndo", "MERedo", "", "MECut", "MECopy", "MEInsert", "MEDelete", "", "MEselAll"}) {
        if (!*j) {
            menu.addSeparator();
            continue;
        }
        menu.addAction(akce(QString::fromLatin1(j)));
    }
    ObnovMenu(QStringLiteral("MEdit"));
    menu.exec(kde);
}

// ---- toolbar and status bar --------------------------------------------

void TFH::postavToolbar()
{
    m_toolbar = addToolBar(QStringLiteral("SpeedBar1"));
    m_toolbar->setObjectName(QStringLiteral("SpeedBar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setFixedHeight(29);
    m_toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    // Left the sections that may go into the overflow menu of a narrow window; right the
    // "Close" section, which stays visible and flush right at every width.
    auto* obsah = new QWidget;
    obsah->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* radek = new QHBoxLayout(obsah);
    radek->setContentsMargins(0, 0, 0, 0);
    radek->setSpacing(0);
    auto* levy = new QToolBar;
    levy->setObjectName(QStringLiteral("SpeedBar1Levy"));
    levy->setMovable(false);
    levy->setIconSize(QSize(16, 16));
    levy->setStyleSheet(QStringLiteral("QToolBar { border: 0; padding: 0; background: transparent; }"));
    auto* zavreni = new QWidget;
    zavreni->setObjectName(QStringLiteral("SpeedBar1Zavreni"));
    auto* pravy = new QHBoxLayout(zavreni);
    pravy->setSpacing(1);
    // "Konec s uložením" ends twice the bevel width before the toolbar's right edge; the
    // toolbar's own margin already stands between.
    const int okraj = m_toolbar->style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, m_toolbar);
    const int vnitrni = okraj + m_toolbar->style()->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, m_toolbar);
    pravy->setContentsMargins(0, 0, qMax(0, 2 * okraj - vnitrni), 0);
    radek->addWidget(levy, 1);
    radek->addWidget(zavreni);
    m_toolbar->addWidget(obsah);

    const int posledniOddil = TlacitkaTabulka().last().oddil;
    int oddil = 0;
    for (const TlacitkoRadek& t : TlacitkaTabulka()) {
        const bool vpravo = t.oddil == posledniOddil;
        if (t.oddil != oddil && !vpravo)
            levy->addSeparator();
        oddil = t.oddil;
        const QString jmeno = QString::fromLatin1(t.jmeno);
        const QString nap = QString::fromUtf8(t.napoveda);
        auto* a = new QAction(IkonaMotivu(t.ikona, jmeno), kratka(nap), this);
        a->setObjectName(jmeno);
        a->setToolTip(kratka(nap));
        a->setStatusTip(dlouha(nap));
        const QString prikaz = QString::fromLatin1(t.prikaz);
        connect(a, &QAction::triggered, this, [this, prikaz] {
            if (QAction* m = akce(prikaz))
                SpustAkci(m);
        });
        QWidget* w;
        if (vpravo) {
            auto* b = new QToolButton;
            b->setDefaultAction(a);
            b->setAutoRaise(true);
            b->setIconSize(QSize(16, 16));
            pravy->addWidget(b);
            w = b;
        } else {
            levy->addAction(a);
            w = levy->widgetForAction(a);
        }
        if (w) {
            w->setFixedSize(24, 23);
            w->setObjectName(jmeno);
            if (jmeno != QLatin1String("SBPravopis"))
                w->setCursor(Qt::PointingHandCursor);
        }
        m_tlacitka.insert(jmeno, a);
        m_tlacitkoAkce.insert(a, akce(prikaz));
        a->setEnabled(jmeno == QLatin1String("SBNovy") || jmeno == QLatin1String("SBOtevri"));
    }
}

void TFH::postavStatus()
{
    QStatusBar* s = statusBar();
    s->setObjectName(QStringLiteral("Status"));
    s->setFont(QFont(QStringLiteral("Arial"), 8));
    s->setSizeGripEnabled(true);
    m_num = new QLabel(QStringLiteral(" NUM "));
    m_caps = new QLabel(QStringLiteral(" CAPS "));
    m_pozice = new QLabel;
    m_napoveda = new QLabel;
    m_num->setMinimumWidth(34);
    m_caps->setMinimumWidth(40);
    m_pozice->setAlignment(Qt::AlignCenter);
    m_pozice->setMinimumWidth(40);
    m_napoveda->setMinimumWidth(200);
    for (QLabel* l : {m_num, m_caps, m_pozice})
        s->addWidget(l);
    s->addWidget(m_napoveda, 1);
    ObnovZamky();
}

void TFH::ObnovZamky()
{
    const Klavesnice& k = PlatformaKlavesnice();
    // A lock that is off is shown greyed.
    m_num->setEnabled(k.numLock());
    m_caps->setEnabled(k.capsLock());
}

// ---- documents ---------------------------------------------------------

TMEdit* TFH::DejActMemo() const { return qobject_cast<TMEdit*>(m_page->currentWidget()); }

TMEdit* TFH::DejMEdit(int index) const
{
    if (index < 0 || index >= m_page->count())
        return nullptr;
    return qobject_cast<TMEdit*>(m_page->widget(index));
}

int TFH::PocetMemo() const { return m_page->count(); }
int TFH::AktIndex() const { return m_page->currentIndex(); }

void TFH::AktivujIndex(int index)
{
    if (index < 0 || index >= m_page->count())
        return;
    m_page->setCurrentIndex(index);
    PageChange();
}

int TFH::DejNewCisloPage() const
{
    QSet<int> pouzita;
    for (int i = 0; i < m_page->count(); ++i)
        pouzita.insert(m_page->widget(i)->property("cislo").toInt());
    int n = 1;
    while (pouzita.contains(n))
        ++n;
    return n;
}

TMEdit* TFH::NewMemo(const QString& jmeno)
{
    const int n = DejNewCisloPage();
    auto* m = new TMEdit;
    m->setObjectName(QStringLiteral("M%1").arg(n));
    m->setProperty("cislo", n);
    m->setEditorFont(DejFontJmeno(), DejFontVelikost());
    m->setWrap(DejZalomeni());
    m->DocState = 2;
    m->LoadCodePage = 0;
    m->SaveCodePage = 0;
    m->FileName = jmeno;
    QList<int> klavesy = m_zkratky.keys();
    m->uvolniKlavesy(klavesy);
    connect(m, &TMEdit::zmena, this, [this, m] { MChange(m); });
    connect(m, &TMEdit::udalost, this, [this] { AktPozici(); });
    connect(m, &TMEdit::poZmene, this, [this] { DE(); });
    connect(m, &TMEdit::fokus, this, [this] {
        AktPozici();
        DE();
    });
    connect(m, &TMEdit::soubory, this, &TFH::Soubory);
    connect(m, &TMEdit::kontextMenu, this, &TFH::KontextMenu);
    m_page->addTab(m, jmenoSouboru(jmeno));
    m_page->show();
    m_page->setCurrentWidget(m);
    m->setFocus();
    setWindowTitle(QStringLiteral("Kalvo: ") + jmeno);
    return m;
}

void TFH::ZrusMemo(TMEdit* m)
{
    const int i = m_page->indexOf(m);
    if (i < 0)
        return;
    m_page->removeTab(i);
    m->hide();
    m->deleteLater();
    if (m_page->count() == 0) {
        m_page->hide();
        setWindowTitle(QStringLiteral("Kalvo"));
        m_pozice->clear();
    }
    DE();
}

void TFH::ZavriZalozku(int index)
{
    if (index < 0 || index >= m_page->count())
        return;
    // CloseAktS acts on the active tab, with its prompts.
    AktivujIndex(index);
    Chran([this] { CloseAktS(*this); });
    PageChange();
}

void TFH::PridejPanel(QWidget* panel) { m_splitter->addWidget(panel); }

void TFH::Napoveda(const QString& text) { m_napoveda->setText(text); }

QLabel* TFH::PanelStavu(const QString& jmeno, Akce klik)
{
    if (QLabel* l = m_panely.value(jmeno))
        return l;
    auto* l = new QLabel;
    l->setObjectName(jmeno);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(40);
    // After the caret panel, before the hint that takes the rest.
    statusBar()->insertWidget(3 + int(m_panely.size()), l);   // NUM, CAPS, caret, then the panels
    if (klik) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        m_klikPanelu.insert(l, std::move(klik));
    }
    m_panely.insert(jmeno, l);
    return l;
}

bool TFH::JeAktMZmena() const
{
    TMEdit* m = DejActMemo();
    return m && (m->DocState == 1 || m->DocState == 3);
}

void TFH::FocusAkt()
{
    if (TMEdit* m = DejActMemo())
        m->setFocus();
}

void TFH::PageChange()
{
    if (TMEdit* m = DejActMemo()) {
        setWindowTitle(QStringLiteral("Kalvo: ") + m->FileName);
        FocusAkt();
    } else {
        setWindowTitle(QStringLiteral("Kalvo"));
    }
}

void TFH::MChange(TMEdit* m)
{
    if (!m)
        return;
    if (m->DocState == 0)
        m->DocState = 1;
    else if (m->DocState == 2)
        m->DocState = 3;
    // The command state follows once the change has settled (poZmene).
    // The changed editor's own tab: a change can reach a document that is not active.
    const int i = m_page->indexOf(m);
    if (i >= 0)
        m_page->setTabText(i, jmenoSouboru(m->FileName) + QLatin1Char('*'));
}

void TFH::NastavTitulek(TMEdit* m)
{
    const int i = m_page->indexOf(m);
    if (i < 0)
        return;
    const bool zmena = m->DocState == 1 || m->DocState == 3;
    m_page->setTabText(i, jmenoSouboru(m->FileName) + (zmena ? QStringLiteral("*") : QString()));
}

void TFH::AktPozici()
{
    TMEdit* m = DejActMemo();
    if (!m) {
        m_pozice->clear();
        return;
    }
    const int p = m->selStart() + m->selLength();
    const int radek = m->lineFromPos(p);
    const int sloupec = p - m->lineStart(radek);
    m_pozice->setText(QStringLiteral("%1:%2").arg(radek + 1).arg(sloupec + 1));
    const bool vyber = m->selLength() > 0;
    for (const char* j : {"SBKopirovat", "SBVyjmout"}) {
        QAction* t = tlacitko(QString::fromLatin1(j));
        t->setEnabled(vyber && lzeSpustit(m_tlacitkoAkce.value(t)));
    }
}

void TFH::DE()
{
    const bool doc = m_page->count() > 0;
    for (auto it = m_tlacitka.constBegin(); it != m_tlacitka.constEnd(); ++it) {
        const QString& j = it.key();
        if (j == QLatin1String("SBNovy") || j == QLatin1String("SBOtevri"))
            it.value()->setEnabled(true);
        else if (j == QLatin1String("SBUloz"))
            it.value()->setEnabled(doc && JeAktMZmena());
        else if (j == QLatin1String("SBKopirovat") || j == QLatin1String("SBVyjmout"))
            it.value()->setEnabled(false);   // AktPozici decides from the selection
        else
            it.value()->setEnabled(doc);
    }
    if (doc) {
        if (TMEdit* m = DejActMemo()) {
            tlacitko(QStringLiteral("SBZpet"))->setEnabled(m->canUndo());
            tlacitko(QStringLiteral("SBZnova"))->setEnabled(m->canRedo());
            AktPozici();
        }
    }
    // A button whose command is not built yet stays disabled.
    for (auto it = m_tlacitkoAkce.constBegin(); it != m_tlacitkoAkce.constEnd(); ++it)
        if (!it.value() || !maPrikaz(it.value()))
            it.key()->setEnabled(false);
    spustHooky(m_prikazy.priStavu());
}

// ---- start, hand-over, placement ----------------------------------------

void TFH::OtevriParamSoubor(const QString& jmeno)
{
    if (jmeno.isEmpty())
        return;
    const QString cesta = CestaParametru(jmeno, m_adresar);
    // A missing file is skipped silently; Otevri speaks about anything else.
    if (QFileInfo::exists(cesta))
        Otevri(*this, cesta);
}

void TFH::OtevriParametry(const QList<QByteArray>& jmena)
{
    for (const QByteArray& b : jmena) {
        QString j;
        if (!JmenoUtf8(b, j)) {
            ZpravaDlg(Druh::Informace,
                      QStringLiteral("Název souboru není platný text v UTF-8, soubor nelze otevřít:\r")
                          + UkazJmeno(b), TlOK);
            continue;
        }
        // A refused settings write is reported and the next file still opens.
        Chran([&] { OtevriParamSoubor(j); });
    }
}

void TFH::OpenStartFile()
{
    if (!m_argumenty.isEmpty() || PocetMemo() > 0)
        OtevriParametry(m_argumenty);
    else if (DejPrazdny())
        Spust(QStringLiteral("MSNovy"));
}

void TFH::PrevzitSoubory(const QList<QByteArray>& jmena)
{
    // Called while the sender waits for its answer: open after it has been given.
    QMetaObject::invokeMethod(
        this,
        [this, jmena] {
            Obnov();
            OtevriParametry(jmena);
        },
        Qt::QueuedConnection);
}

void TFH::Obnov()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool TFH::ZavriVse()
{
    const int n = PocetMemo();
    for (int i = 0; i < n; ++i)
        Chran([this] { CloseAktS(*this); });
    return PocetMemo() == 0;
}

void TFH::closeEvent(QCloseEvent* e)
{
    Chran([this] { UlozOkno(this, Ini::Okno); });
    spustHooky(m_prikazy.priZavreni());
    if (ZavriVse())
        e->accept();
    else
        e->ignore();
}

void TFH::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (m_zobrazeno)
        return;
    m_zobrazeno = true;
    OpenStartFile();
    spustHooky(m_prikazy.poStartu());
}

void TFH::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        FocusAkt();
        ObnovZamky();
        spustHooky(m_prikazy.priAktivaci());
    }
}

bool TFH::event(QEvent* e)
{
    if (e->type() == QEvent::StatusTip) {
        m_napoveda->setText(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

bool TFH::klavesa(QKeyEvent* k)
{
    const int kl = kombinace(k);
    QAction* a = m_zkratky.value(kl);
    if (!a)
        return false;
    const QString horni = menuAkce(a);
    if (a == menu(horni)->menuAction()) {
        ObnovMenu(horni);
        return true;
    }
    // The refresh may rebuild items made at run time: look the key up again after it.
    obnovCestu(a);
    a = m_zkratky.value(kl);
    if (a && a->isEnabled() && a->isVisible() && lzeSpustit(a))
        a->trigger();
    return true;
}

bool TFH::eventFilter(QObject* o, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (t == QEvent::KeyPress || t == QEvent::KeyRelease) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->window() != this)
            return QMainWindow::eventFilter(o, e);
        ObnovZamky();
        if (t == QEvent::KeyPress && !QApplication::activePopupWidget() && !QApplication::activeModalWidget()
            && klavesa(static_cast<QKeyEvent*>(e)))
            return true;
    } else if (o == m_page->tabBar() && t == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::LeftButton && (me->modifiers() & Qt::ShiftModifier) && DejActMemo()) {
            Chran([this] { CloseAktS(*this); });
            PageChange();
            return true;
        }
        if (me->button() == Qt::MiddleButton)
            return true;   // the tab closes on release, as a click does
    } else if (o == m_page->tabBar() && t == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::MiddleButton) {
            ZavriZalozku(m_page->tabBar()->tabAt(me->position().toPoint()));
            return true;
        }
    } else if (t == QEvent::MouseButtonRelease && m_klikPanelu.contains(o)
               && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        const Akce a = m_klikPanelu.value(o);
        Chran([this, a] { a(*this); });
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

void TFH::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TFH::dropEvent(QDropEvent* e)
{
    QStringList cesty;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile())
            cesty << u.toLocalFile();
    e->acceptProposedAction();
    Soubory(cesty);
}

void TFH::Soubory(const QStringList& cesty)
{
    Obnov();
    for (const QString& c : cesty)
        Chran([&] { Otevri(*this, c); });
}
