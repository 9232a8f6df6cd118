#include "shell/okno/tfh.h"

#include "settings/ini.h"
#include "settings/klavesnice.h"
#include "settings/nastaveni.h"
#include "settings/schema.h"
#include "common/dejadresar.h"
#include "common/ikony.h"
#include "shell/okno/filtr.h"
#include "shell/okno/parametry.h"
#include "shell/okno/umisteni.h"
#include "shell/dokumenty/soubory.h"
#include "shell/editor/tmedit.h"
#include "common/okna.h"
#include "common/zpravadlg.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <utility>

namespace {
// A tab would take an '&' of the name for its shortcut mark.
QString titulekZalozky(const QString& cesta) { return JakoTitulek(QFileInfo(cesta).fileName()); }

}  // namespace

// Resources of a static library must be registered by name, outside any namespace.
static void nactiZdroje() { Q_INIT_RESOURCE(napoveda); }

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

    connect(m_page, &QTabWidget::currentChanged, this, [this] {
        PageChange();
        spustHooky(m_prikazy.priZalozce());
    });
    connect(m_page, &QTabWidget::tabCloseRequested, this, &TFH::ZavriZalozku);
    new Filtr(m_page->tabBar(), [this](QEvent* e) { return klikNaZalozky(e); });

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
        m_toolbar->setVisible(CtiIniLog(iniSoubor(), Ini::Vzhled, Ini::Panel, true));
    });
    setAcceptDrops(true);
    // The layout is set before the window shows; what the check has to say waits for the
    // start, which speaks once the window is on the screen.
    try {
        if (KontrolaKlavesniceStart())
            m_hlaseniStartu = [] { HlasZmenuKlavesnice(); };
    } catch (const IniChyba& e) {
        m_hlaseniStartu = [z = e.zprava()] { ZpravaDlg(Druh::Chyba, z, TlOK); };
    }
    DE();
}

TFH::~TFH()
{
    qApp->removeEventFilter(this);
    // The filters on the tab strip and the status panels call the window back; the
    // widgets outlive this body, so their last events must not reach a window gone.
    for (QObject* o : findChildren<QObject*>())
        delete dynamic_cast<Filtr*>(o);
}

QString TFH::iniSoubor() const { return m_adresar + QLatin1Char('/') + Ini::Soubor; }

// ---- documents ---------------------------------------------------------

TMEdit* TFH::DejActMemo() const { return qobject_cast<TMEdit*>(m_page->currentWidget()); }

TMEdit* TFH::DejMEdit(int index) const
{
    if (index < 0 || index >= m_page->count())
        return nullptr;
    return qobject_cast<TMEdit*>(m_page->widget(index));
}

int TFH::pocetMemo() const { return m_page->count(); }
int TFH::aktIndex() const { return m_page->currentIndex(); }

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
    m->DocState = StavDokumentu::Novy;
    m->LoadCodePage = 0;
    m->SaveCodePage = 0;
    m->FileName = jmeno;
    QList<int> klavesy = m_zkratky.klavesy();
    m->UvolniKlavesy(klavesy);
    connect(m, &TMEdit::zmena, this, [this, m] { MChange(m); });
    connect(m, &TMEdit::udalost, this, [this] { AktPozici(); });
    connect(m, &TMEdit::poZmene, this, [this] { DE(); });
    connect(m, &TMEdit::fokus, this, [this] {
        AktPozici();
        DE();
    });
    connect(m, &TMEdit::soubory, this, &TFH::otevriPustene);
    connect(m, &TMEdit::kontextMenu, this, &TFH::ukazKontextMenu);
    m_page->addTab(m, titulekZalozky(jmeno));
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
        new Filtr(l, [this, klik](QEvent* e) {
            if (e->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
                return false;
            Chran([&] { klik(*this); });
            return true;
        });
    }
    m_panely.insert(jmeno, l);
    return l;
}

bool TFH::JeAktMZmena() const
{
    TMEdit* m = DejActMemo();
    return m && m->JeZmeneny();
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
    if (m->DocState == StavDokumentu::Ulozeny)
        m->DocState = StavDokumentu::Zmeneny;
    else if (m->DocState == StavDokumentu::Novy)
        m->DocState = StavDokumentu::NovyZmeneny;
    // The command state follows once the change has settled (poZmene).
    // The changed editor's own tab: a change can reach a document that is not active.
    NastavTitulek(m);
}

void TFH::NastavTitulek(TMEdit* m)
{
    const int i = m_page->indexOf(m);
    if (i < 0)
        return;
    const bool zmena = m->JeZmeneny();
    const QString text = titulekZalozky(m->FileName) + (zmena ? QStringLiteral("*") : QString());
    // A new tab text lays out and repaints the whole window: typing sets the same one at every key.
    if (m_page->tabText(i) != text)
        m_page->setTabText(i, text);
}

void TFH::AktPozici()
{
    TMEdit* m = DejActMemo();
    if (m) {
        const int p = m->selStart() + m->selLength();
        const int radek = m->lineFromPos(p);
        const int sloupec = p - m->lineStart(radek);
        m_pozice->setText(QStringLiteral("%1:%2").arg(radek + 1).arg(sloupec + 1));
    } else {
        m_pozice->clear();
    }
    obnovTlacitka(true);
}

void TFH::DE()
{
    obnovTlacitka(false);
    AktPozici();
    spustHooky(m_prikazy.priStavu());
}

void TFH::obnovTlacitka(bool vyber)
{
    const bool doc = m_page->count() > 0;
    for (auto it = m_tlacitkoAkce.constBegin(); it != m_tlacitkoAkce.constEnd(); ++it) {
        const Tlacitko& t = it.value();
        const Prikaz* p = t.polozka ? prikazPolozky(t.polozka) : nullptr;
        if (vyber != (p && p->potreba == Potreba::Vyber))
            continue;
        // Each button is set once: one switched off and on again repaints at every key.
        it.key()->setEnabled((doc || !t.zalozka) && lzeSpustit(t.polozka));
    }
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

void TFH::otevriParametry(const QList<QByteArray>& jmena)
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
    if (!m_argumenty.isEmpty() || pocetMemo() > 0)
        otevriParametry(m_argumenty);
    else
        spustHooky(m_prikazy.bezSouboru());
}

void TFH::PrevzitSoubory(const QList<QByteArray>& jmena)
{
    // Called while the sender waits for its answer: open after it has been given.
    QMetaObject::invokeMethod(
        this,
        [this, jmena] {
            // A hand-over before the start has run waits for it, in the order it came.
            if (!m_spusteno) {
                m_predaniPredStartem.append(jmena);
                return;
            }
            Obnov();
            otevriParametry(jmena);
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
    const int n = pocetMemo();
    for (int i = 0; i < n; ++i)
        Chran([this] { CloseAktS(*this); });
    return pocetMemo() == 0;
}

void TFH::closeEvent(QCloseEvent* e)
{
    for (const Podminka& lze : m_prikazy.predZavrenim())
        if (!lze(*this)) {
            e->ignore();
            return;
        }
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
    // What the start says stands over the window: it runs once the window is on the screen.
    PoVystaveni(*this, [this] { zacni(); });
}

void TFH::zacni()
{
    if (const auto hlaseni = std::exchange(m_hlaseniStartu, nullptr))
        hlaseni();
    OpenStartFile();
    spustHooky(m_prikazy.poStartu());
    m_spusteno = true;
    if (isActiveWindow())
        spustHooky(m_prikazy.priAktivaci());
    for (const QList<QByteArray>& jmena : std::exchange(m_predaniPredStartem, {}))
        otevriParametry(jmena);
}

void TFH::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        FocusAkt();
        obnovZamky();
        // An activation before the start has run is answered at its end.
        if (m_spusteno)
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

bool TFH::eventFilter(QObject* o, QEvent* e)
{
    // Installed on the application: keys reach the window's dispatch from every widget.
    const QEvent::Type t = e->type();
    if (t != QEvent::KeyPress && t != QEvent::KeyRelease)
        return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != this)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // Asking the keyboard is a round trip to the display server, and every key passes
    // here once for each widget it climbs through: only the lock keys change a lock.
    if (k->key() == Qt::Key_CapsLock || k->key() == Qt::Key_NumLock)
        obnovZamky();
    if (t != QEvent::KeyPress || QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return false;
    return m_zkratky.Spust(
               k, [this](QAction* a) { obnovCestu(a); }, [this](QAction* a) { return lzeSpustit(a); })
           != Zkratky::Vysledek::Nevazana;
}

bool TFH::klikNaZalozky(QEvent* e)
{
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease)
        return false;
    auto* me = static_cast<QMouseEvent*>(e);
    if (e->type() == QEvent::MouseButtonRelease) {
        if (me->button() != Qt::MiddleButton)
            return false;
        ZavriZalozku(m_page->tabBar()->tabAt(me->position().toPoint()));
        return true;
    }
    if (me->button() == Qt::LeftButton && (me->modifiers() & Qt::ShiftModifier) && DejActMemo()) {
        Chran([this] { CloseAktS(*this); });
        PageChange();
        return true;
    }
    return me->button() == Qt::MiddleButton;   // the tab closes on release, as a click does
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
    otevriPustene(cesty);
}

void TFH::otevriPustene(const QStringList& cesty)
{
    Obnov();
    for (const QString& c : cesty)
        Chran([&] { Otevri(*this, c); });
}
