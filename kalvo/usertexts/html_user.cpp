#include "usertexts/html_user.h"

#include "usertexts/vlastni_menu.h"
#include "editing/pismena.h"
#include "settings/klavesnice.h"
#include "settings/nastaveni.h"
#include "hostitel/hostitel.h"
#include "hostitel/zkratky.h"
#include "shell/okno/umisteni.h"
#include "common/zpravadlg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
constexpr int Limit = Zaznam::TextZnaku;

// Every stored line break form becomes the editor's one character per break.
QString naRadky(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// A text editor of the dialog: at most 10 000 characters whichever way they come, and
// the context menu's keys instead of the control's own, so that copying asks the
// keyboard layout guard.
class VlastniEdit : public QPlainTextEdit {
public:
    Zkratky klavesy;
    std::function<void()> obnov;   // the context menu's enabled states
    QMenu* menu = nullptr;

    int volno() const
    {
        const QTextCursor c = textCursor();
        return Limit - (document()->characterCount() - 1) + (c.selectionEnd() - c.selectionStart());
    }

    void vloz(const QString& text)
    {
        const QString t = naRadky(text);
        const int n = qMax(0, volno());
        if (t.size() > n)
            QApplication::beep();
        insertPlainText(t.left(n));
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ShortcutOverride && klavesy.Najdi(static_cast<QKeyEvent*>(e))) {
            e->accept();
            return true;
        }
        return QPlainTextEdit::event(e);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        switch (klavesy.Spust(e, [this](QAction*) { obnov(); })) {
        case Zkratky::Vysledek::Spustena:
        case Zkratky::Vysledek::Pohlcena:
            return;
        case Zkratky::Vysledek::Zakazana:
            // Del without a selection still deletes the next character.
            if (e->key() != Qt::Key_Delete || e->modifiers() != Qt::NoModifier)
                return;
            break;
        case Zkratky::Vysledek::Nevazana:
            break;
        }
        const bool radek = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        const QString t = e->text();
        const bool pise = radek || (!t.isEmpty() && (t[0].isPrint() || t[0] == QLatin1Char('\t')));
        if (pise && !(e->modifiers() & Qt::ControlModifier) && (radek ? 1 : int(t.size())) > volno()) {
            QApplication::beep();
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }

    void insertFromMimeData(const QMimeData* zdroj) override
    {
        if (zdroj->hasText())
            vloz(zdroj->text());
    }

    void inputMethodEvent(QInputMethodEvent* e) override
    {
        const int n = qMax(0, volno());
        if (e->commitString().size() <= n) {
            QPlainTextEdit::inputMethodEvent(e);
            return;
        }
        QApplication::beep();
        QInputMethodEvent kratsi(e->preeditString(), e->attributes());
        kratsi.setCommitString(e->commitString().left(n), e->replacementStart(), e->replacementLength());
        QPlainTextEdit::inputMethodEvent(&kratsi);
    }

    void contextMenuEvent(QContextMenuEvent* e) override
    {
        obnov();
        menu->exec(e->globalPos());
    }
};

QAction* tlacitko(QToolBar* t, const char* jmeno, const char* ikona, const QString& titulek, const QString& napoveda)
{
    QAction* a = t->addAction(QIcon::fromTheme(QLatin1String(ikona)), titulek);
    a->setObjectName(QLatin1String(jmeno));
    a->setToolTip(napoveda);
    a->setStatusTip(napoveda);
    return a;
}

QAction* polozka(QMenu* m, const char* jmeno, const QString& titulek, const QKeySequence& zkratka)
{
    QAction* a = m->addAction(titulek);
    a->setObjectName(QLatin1String(jmeno));
    a->setShortcut(zkratka);
    a->setShortcutContext(Qt::WidgetShortcut);   // shown only; the editors dispatch the keys
    return a;
}

QKeySequence k(QKeyCombination c) { return QKeySequence(c); }
}  // namespace

// The two toolbars; their buttons by rows: where, name, icon, caption, hint, what a click runs.
void TFHtmlUser::PostavListy()
{
    Pochod = new QToolBar(QStringLiteral("Pochod"), this);
    Pochod->setObjectName(QStringLiteral("Pochod"));
    Akce = new QToolBar(QStringLiteral("Akce"), this);
    Akce->setObjectName(QStringLiteral("Akce"));
    const struct {
        QToolBar* lista;
        const char* jmeno;
        const char* ikona;
        const char* titulek;
        const char* napoveda;
        void (TFHtmlUser::*klik)();
    } tlacitka[] = {
        {Pochod, "SPrvni", "go-first", "První položka", "Přejde na první položku seznamu vlastních",
         &TFHtmlUser::SPrvniClick},
        {Pochod, "SPredch", "go-previous", "Předchozí položka", "Přejde na předchozí položku seznamu vlastních",
         &TFHtmlUser::SPredchClick},
        {Pochod, "SDalsi", "go-next", "Další položka", "Přejde na další položku seznamu vlastních",
         &TFHtmlUser::SDalsiClick},
        {Pochod, "SPosl", "go-last", "Poslední položka", "Přejde na poslední položku seznamu vlastních",
         &TFHtmlUser::SPoslClick},
        {Akce, "SAPrepis", "document-save", "Ulož změny", "Uloží změny v položce", &TFHtmlUser::SAPrepisClick},
        {Akce, "SAPKonec", "list-add", "Přidej na konec", "Přidá položku na konec seznamu",
         &TFHtmlUser::SAPKonecClick},
        {Akce, "SAPNa", "edit-table-insert-row-above", "Přidej na aktuální pozici",
         "Přidá položku na aktuální pozici v seznamu", &TFHtmlUser::SAPNaClick},
        {Akce, "SAPZa", "edit-table-insert-row-below", "Přidej za aktuální pozici",
         "Přidá položku za aktuální pozici v seznamu", &TFHtmlUser::SAPZaClick},
        {Akce, "SADelete", "edit-delete", "Odstraň", "Odstraní položku ze seznamu", &TFHtmlUser::SADeleteClick},
    };
    for (const auto& t : tlacitka) {
        const auto klik = t.klik;
        connect(tlacitko(t.lista, t.jmeno, t.ikona, QString::fromUtf8(t.titulek), QString::fromUtf8(t.napoveda)),
                &QAction::triggered, this, [this, klik] { m_fh.Chran([this, klik] { (this->*klik)(); }); });
    }
}

TFHtmlUser::TFHtmlUser(Hostitel& fh) : QDialog(fh.okno()), m_fh(fh)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_seznam = fh.stav<VlastniRezim>().RezimVlastni == Vlastni::Vlozit ? Vlastni::Vlozit : Vlastni::Html;
    const bool vlozit = m_seznam == Vlastni::Vlozit;
    m_sekce = vlozit ? QStringLiteral("PASTEUser") : QStringLiteral("HTMLUser");
    m_cesta = CestaVlastnich(fh, m_seznam);
    setWindowTitle(vlozit ? QStringLiteral("Kalvo - VLOŽIT - vlastní") : QStringLiteral("Kalvo - HTML - vlastní"));

    PostavListy();

    EPoradi = new QLineEdit(this);
    EPoradi->setObjectName(QStringLiteral("EPoradi"));
    EPoradi->setReadOnly(true);
    EPoradi->setFocusPolicy(Qt::NoFocus);
    EPoradi->setFixedWidth(40);
    QFont tucne = EPoradi->font();
    tucne.setBold(true);
    EPoradi->setFont(tucne);
    EPoradi->setStatusTip(QStringLiteral("Pořadí v menu"));
    EPopis = new QLineEdit(this);
    EPopis->setObjectName(QStringLiteral("EPopis"));
    EPopis->setMaxLength(Zaznam::PopisZnaku);
    EPopis->setStatusTip(QStringLiteral("Zadej popis HTML kódu"));
    // No English menu of the line edit; Del deletes as usual.
    EPopis->setContextMenuPolicy(Qt::NoContextMenu);
    CBPrepsat = new QCheckBox(QStringLiteral("Přepsat označený text"), this);
    CBPrepsat->setObjectName(QStringLiteral("CBPrepsat"));
    CBPrepsat->setStatusTip(QStringLiteral("Vybraný text bude přepsán zadaným HTML kódem"));

    PMenu = new QMenu(this);
    PMenu->setObjectName(QStringLiteral("PMenu"));
    const auto ctrl = Qt::ControlModifier;
    const auto shiftCtrl = Qt::ControlModifier | Qt::ShiftModifier;
    MZpet = polozka(PMenu, "MZpet", QStringLiteral("Zpět"), k(ctrl | Qt::Key_Z));
    MZnova = polozka(PMenu, "MZnova", QStringLiteral("Znova"), k(shiftCtrl | Qt::Key_Z));
    PMenu->addSeparator();
    MVelka = polozka(PMenu, "MVelka", QStringLiteral("Všechna velká"), k(shiftCtrl | Qt::Key_V));
    MMala = polozka(PMenu, "MMala", QStringLiteral("Všechna malá"), k(shiftCtrl | Qt::Key_M));
    PMenu->addSeparator();
    MKopirovat = polozka(PMenu, "MKopirovat", QStringLiteral("Kopírovat"), k(ctrl | Qt::Key_C));
    MVyjmout = polozka(PMenu, "MVyjmout", QStringLiteral("Vyjmout"), k(ctrl | Qt::Key_X));
    MOdstranit = polozka(PMenu, "MOdstranit", QStringLiteral("Odstranit"), k(QKeyCombination(Qt::Key_Delete)));
    MVlozit = polozka(PMenu, "MVlozit", QStringLiteral("Vložit"), k(ctrl | Qt::Key_V));
    PMenu->addSeparator();
    MOznacitVse = polozka(PMenu, "MOznacitVse", QStringLiteral("Označit vše"), k(ctrl | Qt::Key_A));
    auto chranene = [this](QAction* a, std::function<void()> f) {
        connect(a, &QAction::triggered, this, [this, f] { m_fh.Chran(f); });
    };
    chranene(MZpet, [this] { DejActREdit()->undo(); });
    chranene(MZnova, [this] { DejActREdit()->redo(); });
    chranene(MVelka, [this] { pismena(true); });
    chranene(MMala, [this] { pismena(false); });
    chranene(MKopirovat, [this] { kopiruj(false); });
    chranene(MVyjmout, [this] { kopiruj(true); });
    chranene(MOdstranit, [this] { DejActREdit()->textCursor().removeSelectedText(); });
    chranene(MVlozit, [this] { vlozSchranku(); });
    chranene(MOznacitVse, [this] { DejActREdit()->selectAll(); });

    Zkratky klavesy;
    for (QAction* a : {MZpet, MZnova, MVelka, MMala, MKopirovat, MVyjmout, MOdstranit, MVlozit, MOznacitVse})
        klavesy.Pridej(a->shortcut()[0], a);
    // The classic clipboard keys reach the same items.
    klavesy.Pridej(QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete), MVyjmout);
    klavesy.Pridej(QKeyCombination(Qt::ControlModifier, Qt::Key_Insert), MKopirovat);
    klavesy.Pridej(QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert), MVlozit);

    Zalozky = new QTabWidget(this);
    Zalozky->setObjectName(QStringLiteral("Zalozky"));
    QFont pismo(DejFontJmeno());
    if (DejFontVelikost() > 0)
        pismo.setPointSize(DejFontVelikost());
    auto editor = [&](const char* jmeno, const QString& zalozka, const QString& kde) {
        auto* r = new VlastniEdit;
        r->setObjectName(QLatin1String(jmeno));
        r->setLineWrapMode(QPlainTextEdit::NoWrap);
        r->setFont(pismo);
        r->setStatusTip(QStringLiteral("Zadej HTML kód, který bude vložen %1 - limit 10000 znaků").arg(kde));
        r->klavesy = klavesy;
        r->menu = PMenu;
        r->obnov = [this] { ObnovKontext(); };
        // The selection stays visible while the focus is elsewhere.
        QPalette p = r->palette();
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
        r->setPalette(p);
        Zalozky->addTab(r, zalozka);
        return r;
    };
    RPred = editor("RPred", QStringLiteral("před označený text"), QStringLiteral("před označený text"));
    RZa = editor("RZa", QStringLiteral("za označený text"), QStringLiteral("za označený text"));

    auto* lista = new QHBoxLayout;
    lista->setContentsMargins(0, 0, 0, 0);
    lista->addWidget(Pochod);
    lista->addWidget(Akce);
    lista->addStretch(1);
    auto* pole = new QHBoxLayout;
    auto* lPoradi = new QLabel(QStringLiteral("Pořadí:"), this);
    auto* lPopis = new QLabel(QStringLiteral("&Popis:"), this);
    lPopis->setBuddy(EPopis);
    pole->addWidget(lPoradi);
    pole->addWidget(EPoradi);
    pole->addWidget(lPopis);
    pole->addWidget(EPopis, 1);
    pole->addWidget(CBPrepsat);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(4, 2, 4, 4);
    l->addLayout(lista);
    l->addLayout(pole);
    l->addWidget(Zalozky, 1);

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
    RPred->setPlainText(naRadky(SpojUseky(z.Pred)));
    RZa->setPlainText(naRadky(SpojUseky(z.Za)));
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

void TFHtmlUser::vlozSchranku() { static_cast<VlastniEdit*>(DejActREdit())->vloz(QApplication::clipboard()->text()); }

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
}

bool ZavriVlastni(Hostitel& fh)
{
    for (TFHtmlUser* d : fh.okno()->findChildren<TFHtmlUser*>(Qt::FindDirectChildrenOnly))
        if (!d->objectName().isEmpty() && !d->close())
            return false;
    return true;
}
