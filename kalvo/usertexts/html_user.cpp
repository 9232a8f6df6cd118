#include "usertexts/html_user.h"

#include "usertexts/vlastni_menu.h"
#include "editing/pismena.h"
#include "settings/klavesnice.h"
#include "settings/nastaveni.h"
#include "hostitel/hostitel.h"
#include "shell/okno/umisteni.h"
#include "common/okna.h"
#include "common/zpravadlg.h"
#include "usertexts/vlastni_edit.h"
#include "ui_html_user.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QToolBar>

// The toolbars' buttons by rows: the form's action and what a click runs.
void TFHtmlUser::pripojListy(const Ui::TFHtmlUser& ui)
{
    const struct {
        QAction* akce;
        void (TFHtmlUser::*klik)();
    } tlacitka[] = {
        {ui.SPrvni, &TFHtmlUser::SPrvniClick},       {ui.SPredch, &TFHtmlUser::SPredchClick},
        {ui.SDalsi, &TFHtmlUser::SDalsiClick},       {ui.SPosl, &TFHtmlUser::SPoslClick},
        {ui.SAPrepis, &TFHtmlUser::SAPrepisClick},   {ui.SAPKonec, &TFHtmlUser::SAPKonecClick},
        {ui.SAPNa, &TFHtmlUser::SAPNaClick},         {ui.SAPZa, &TFHtmlUser::SAPZaClick},
        {ui.SADelete, &TFHtmlUser::SADeleteClick},
    };
    for (const auto& t : tlacitka) {
        const auto klik = t.klik;
        connect(t.akce, &QAction::triggered, this, [this, klik] { m_fh.Chran([this, klik] { (this->*klik)(); }); });
    }
}

// The text editors' context menu by rows: item, caption, key, what it runs (nullptr: a
// separator). Its keys are dispatched by the editors, with the classic clipboard keys.
Zkratky TFHtmlUser::postavMenu()
{
    PMenu = new QMenu(this);
    PMenu->setObjectName(QStringLiteral("PMenu"));
    const auto ctrl = Qt::ControlModifier;
    const auto shiftCtrl = Qt::ControlModifier | Qt::ShiftModifier;
    const struct {
        QAction** akce;
        const char* jmeno;
        const char* titulek;
        QKeyCombination klavesa;
        std::function<void()> spust;
    } polozky[] = {
        {&MZpet, "MZpet", "Zpět", ctrl | Qt::Key_Z, [this] { DejActREdit()->undo(); }},
        {&MZnova, "MZnova", "Znova", shiftCtrl | Qt::Key_Z, [this] { DejActREdit()->redo(); }},
        {nullptr, nullptr, nullptr, {}, {}},
        {&MVelka, "MVelka", "Všechna velká", shiftCtrl | Qt::Key_V, [this] { pismena(true); }},
        {&MMala, "MMala", "Všechna malá", shiftCtrl | Qt::Key_M, [this] { pismena(false); }},
        {nullptr, nullptr, nullptr, {}, {}},
        {&MKopirovat, "MKopirovat", "Kopírovat", ctrl | Qt::Key_C, [this] { kopiruj(false); }},
        {&MVyjmout, "MVyjmout", "Vyjmout", ctrl | Qt::Key_X, [this] { kopiruj(true); }},
        {&MOdstranit, "MOdstranit", "Odstranit", QKeyCombination(Qt::Key_Delete),
         [this] { DejActREdit()->textCursor().removeSelectedText(); }},
        {&MVlozit, "MVlozit", "Vložit", ctrl | Qt::Key_V, [this] { vlozSchranku(); }},
        {nullptr, nullptr, nullptr, {}, {}},
        {&MOznacitVse, "MOznacitVse", "Označit vše", ctrl | Qt::Key_A, [this] { DejActREdit()->selectAll(); }},
    };
    Zkratky klavesy;
    for (const auto& p : polozky) {
        if (!p.akce) {
            PMenu->addSeparator();
            continue;
        }
        QAction* a = PMenu->addAction(QString::fromUtf8(p.titulek));
        a->setObjectName(QLatin1String(p.jmeno));
        a->setShortcut(QKeySequence(p.klavesa));
        a->setShortcutContext(Qt::WidgetShortcut);   // shown only; the editors dispatch the keys
        const std::function<void()> f = p.spust;
        connect(a, &QAction::triggered, this, [this, f] { m_fh.Chran(f); });
        klavesy.Pridej(p.klavesa, a);
        *p.akce = a;
    }
    klavesy.Pridej(QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete), MVyjmout);
    klavesy.Pridej(QKeyCombination(Qt::ControlModifier, Qt::Key_Insert), MKopirovat);
    klavesy.Pridej(QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert), MVlozit);
    return klavesy;
}

TFHtmlUser::TFHtmlUser(Hostitel& fh) : QDialog(fh.okno()), m_fh(fh)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_seznam = fh.stav<VlastniRezim>().RezimVlastni == Vlastni::Vlozit ? Vlastni::Vlozit : Vlastni::Html;
    const bool vlozit = m_seznam == Vlastni::Vlozit;
    m_sekce = vlozit ? QStringLiteral("PASTEUser") : QStringLiteral("HTMLUser");
    m_cesta = CestaVlastnich(fh, m_seznam);

    Ui::TFHtmlUser ui;
    ui.setupUi(this);
    setWindowTitle(vlozit ? QStringLiteral("Kalvo - VLOŽIT - vlastní") : QStringLiteral("Kalvo - HTML - vlastní"));
    Pochod = ui.Pochod;
    Akce = ui.Akce;
    EPoradi = ui.EPoradi;
    EPopis = ui.EPopis;
    CBPrepsat = ui.CBPrepsat;
    Zalozky = ui.Zalozky;
    RPred = ui.RPred;
    RZa = ui.RZa;
    Stav = ui.Stav;
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nyni) {
        if (nyni && isAncestorOf(nyni))
            ukazNapovedu();
    });
    EPopis->setMaxLength(Zaznam::PopisZnaku);
    pripojListy(ui);

    const Zkratky klavesy = postavMenu();
    QFont pismo(DejFontJmeno());
    if (DejFontVelikost() > 0)
        pismo.setPointSize(DejFontVelikost());
    for (VlastniEdit* r : {ui.RPred, ui.RZa}) {
        r->setFont(pismo);
        r->klavesy = klavesy;
        r->menu = PMenu;
        r->obnov = [this] { ObnovKontext(); };
        // The selection stays visible while the focus is elsewhere.
        QPalette p = r->palette();
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
        r->setPalette(p);
    }

    m_fh.Chran([this] { NactiOkno(this, m_sekce, 472, 333); });
    int p = 1;
    CtiZ(p);
    setObjectName(QLatin1Char('F') + m_sekce);
    NastavNeZmena();
}

void TFHtmlUser::CtiZ(int& pozice)
{
    // Read first: a failed read leaves the dialog showing what it showed.
    int p = pozice;
    TVlastniZaznam z;
    if (!CtiZaznam(p, m_cesta, z))
        return;
    pozice = p;
    m_pozice = p;
    EPoradi->setText(QString::number(p));
    EPopis->setText(z.Popis);
    CBPrepsat->setChecked(z.Prepsat);
    // setPlainText also empties the undo history.
    RPred->setPlainText(NaRadky(SpojUseky(z.Pred)));
    RZa->setPlainText(NaRadky(SpojUseky(z.Za)));
    NastavNeZmena();
}

QString TFHtmlUser::DejUsek(int k, QPlainTextEdit* editor)
{
    QTextDocument* d = editor->document();
    const int n = d->characterCount() - 1;
    const int od = (k - 1) * Zaznam::UsekZnaku;
    QString t;
    if (od < n) {
        // A cursor of its own: the selection is never shown.
        QTextCursor c(d);
        c.setPosition(od);
        c.setPosition(qMin(n, od + Zaznam::UsekZnaku), QTextCursor::KeepAnchor);
        t = c.selectedText();
        t.replace(QChar::ParagraphSeparator, QLatin1Char('\r'));
        t.replace(QChar::LineSeparator, QLatin1Char('\r'));
    }
    QTextCursor vlastni = editor->textCursor();
    if (vlastni.hasSelection()) {
        vlastni.clearSelection();
        editor->setTextCursor(vlastni);
    }
    return t;
}

TVlastniZaznam TFHtmlUser::NaplnZaznam() const
{
    TVlastniZaznam z;
    z.Prepsat = CBPrepsat->isChecked();
    z.Popis = EPopis->text().left(Zaznam::PopisZnaku);
    for (int k = 1; k <= Zaznam::Useku; ++k) {
        z.Pred[k - 1] = DejUsek(k, RPred);
        z.Za[k - 1] = DejUsek(k, RZa);
    }
    return z;
}

bool TFHtmlUser::JeZmena() const { return RPred->document()->isModified() || RZa->document()->isModified(); }

void TFHtmlUser::NastavNeZmena()
{
    RPred->document()->setModified(false);
    RZa->document()->setModified(false);
}

bool TFHtmlUser::DotazPokrBezUloz()
{
    return !JeZmena() || ZpravaDlg(Druh::Potvrzeni, QStringLiteral("Pokračovat bez uložení změny?"), TlAno | TlNe) == TlAno;
}

QPlainTextEdit* TFHtmlUser::DejActREdit() const { return Zalozky->currentIndex() == 1 ? RZa : RPred; }

void TFHtmlUser::SPrvniClick()
{
    if (!DotazPokrBezUloz())
        return;
    int p = 1;
    CtiZ(p);
}

void TFHtmlUser::SPredchClick()
{
    if (!DotazPokrBezUloz())
        return;
    int p = m_pozice - 1;
    CtiZ(p);
}

void TFHtmlUser::SDalsiClick()
{
    if (!DotazPokrBezUloz())
        return;
    int p = m_pozice + 1;
    CtiZ(p);
}

void TFHtmlUser::SPoslClick()
{
    if (!DotazPokrBezUloz())
        return;
    int p = PocetZaznamu(m_cesta);
    CtiZ(p);
}

void TFHtmlUser::SAPrepisClick()
{
    int p = m_pozice;
    if (!PrepisZaznam(p, m_cesta, NaplnZaznam()))
        return;
    m_pozice = p;
    EPoradi->setText(QString::number(p));
    zmeneno();
    NastavNeZmena();
}

void TFHtmlUser::vloz(int pozice)
{
    if (!VlozZaznam(pozice, m_cesta, NaplnZaznam()))
        return;
    zmeneno();
    CtiZ(pozice);
}

void TFHtmlUser::SAPKonecClick() { vloz(PocetZaznamu(m_cesta) + 1); }
void TFHtmlUser::SAPNaClick() { vloz(m_pozice); }
void TFHtmlUser::SAPZaClick() { vloz(m_pozice + 1); }

void TFHtmlUser::SADeleteClick()
{
    if (ZpravaDlg(Druh::Potvrzeni, QStringLiteral("Opravdu vymazat?"), TlAno | TlNe) != TlAno)
        return;
    int p = m_pozice;
    if (!SmazZaznam(p, m_cesta))
        return;
    zmeneno();
    CtiZ(p);
}

void TFHtmlUser::zmeneno() { ZmenaVlastnich(m_fh); }

void TFHtmlUser::ObnovKontext()
{
    QPlainTextEdit* r = DejActREdit();
    const bool fokus = r->hasFocus();
    const bool vyber = r->textCursor().hasSelection();
    MZpet->setEnabled(fokus && r->document()->isUndoAvailable());
    MZnova->setEnabled(fokus && r->document()->isRedoAvailable());
    for (QAction* a : {MVelka, MMala, MKopirovat, MVyjmout, MOdstranit})
        a->setEnabled(fokus && vyber);
    MVlozit->setEnabled(fokus);
    MOznacitVse->setEnabled(fokus);
}

void TFHtmlUser::pismena(bool velka)
{
    if (!KontrolaKlavesnice())
        return;
    QPlainTextEdit* r = DejActREdit();
    QTextCursor c = r->textCursor();
    const int kotva = c.anchor();
    const int pozice = c.position();
    const QString t = c.selectedText();
    c.insertText(velka ? VelkaCZ(t) : MalaCZ(t));
    // The same letters stay selected.
    c.setPosition(kotva);
    c.setPosition(pozice, QTextCursor::KeepAnchor);
    r->setTextCursor(c);
}

void TFHtmlUser::kopiruj(bool vyjmout)
{
    if (!KontrolaKlavesnice())
        return;
    if (vyjmout)
        DejActREdit()->cut();
    else
        DejActREdit()->copy();
}

void TFHtmlUser::vlozSchranku() { static_cast<VlastniEdit*>(DejActREdit())->Vloz(QApplication::clipboard()->text()); }

bool TFHtmlUser::event(QEvent* e)
{
    // Hints of the fields and buttons the mouse enters and leaves (empty on leaving).
    if (e->type() == QEvent::StatusTip) {
        ukazNapovedu(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QDialog::event(e);
}

void TFHtmlUser::ukazNapovedu(const QString& tip)
{
    QString t = tip;
    for (QWidget* w = focusWidget(); t.isEmpty() && w && w != this; w = w->parentWidget())
        t = w->statusTip();
    Stav->showMessage(t);
}

void TFHtmlUser::closeEvent(QCloseEvent* e)
{
    if (!DotazPokrBezUloz()) {
        e->ignore();
        return;
    }
    m_fh.Chran([this] { UlozOkno(this, m_sekce); });
    // Until it is deleted a closed dialog is no longer the list's open one.
    setObjectName(QString());
    m_fh.FocusAkt();
    e->accept();
}

void TFHtmlUser::reject() { close(); }

namespace {
// A dialog just shown where the other list's dialog already is (both start centred over
// the window, or were stored alike) moves a title bar down and right, or up and left
// at the screen's corner, so that both can be seen.
void odsun(TFHtmlUser& d, Hostitel& fh)
{
    for (TFHtmlUser* jiny : fh.okno()->findChildren<TFHtmlUser*>(Qt::FindDirectChildrenOnly)) {
        if (jiny == &d || jiny->objectName().isEmpty() || !jiny->isVisible() || jiny->isMaximized() ||
            d.isMaximized())
            continue;
        const QRect jeho = jiny->frameGeometry();
        const QPoint okraj = jiny->geometry().topLeft() - jeho.topLeft();   // its frame's left and top
        const int krok = qMax(okraj.y(), 20) + 10;
        const auto kryje = [&](const QRect& r) {
            return qAbs(r.left() - jeho.left()) < krok && qAbs(r.top() - jeho.top()) < krok;
        };
        // Just shown, the dialog has no frame yet: it will get one like the other's, and
        // until then a move places its client area.
        const bool oramovany = d.frameGeometry() != d.geometry();
        const QPoint posun = oramovany ? QPoint() : okraj;
        const QRect muj(d.frameGeometry().topLeft() - posun, VnejsiVelikost(d));
        if (!kryje(muj))
            continue;
        QScreen* obrazovka = d.screen() ? d.screen() : QGuiApplication::primaryScreen();
        const QRect plocha = obrazovka->availableGeometry();
        QRect novy = NaPlose(QRect(jeho.topLeft() + QPoint(krok, krok), muj.size()), plocha);
        if (kryje(novy))
            novy = NaPlose(QRect(jeho.topLeft() - QPoint(krok, krok), muj.size()), plocha);
        d.move(novy.topLeft() + posun);
    }
}
}  // namespace

void OtevriVlastni(Hostitel& fh, int seznam)
{
    const QString jmeno = seznam == Vlastni::Vlozit ? QStringLiteral("FPasteUser") : QStringLiteral("FHtmlUser");
    for (TFHtmlUser* d : fh.okno()->findChildren<TFHtmlUser*>(Qt::FindDirectChildrenOnly)) {
        if (d->objectName().compare(jmeno, Qt::CaseInsensitive) == 0) {
            d->show();
            d->raise();
            d->activateWindow();
            return;
        }
    }
    fh.stav<VlastniRezim>().RezimVlastni = seznam;
    auto* d = new TFHtmlUser(fh);
    d->show();
    odsun(*d, fh);
}

bool ZavriVlastni(Hostitel& fh)
{
    for (TFHtmlUser* d : fh.okno()->findChildren<TFHtmlUser*>(Qt::FindDirectChildrenOnly))
        if (!d->objectName().isEmpty() && !d->close())
            return false;
    return true;
}
