#include "settings/nastav.h"

#include "settings/historie.h"
#include "settings/ini.h"
#include "settings/klavesnice.h"
#include "settings/nastaveni.h"
#include "settings/rozlozeni.h"
#include "settings/schema.h"
#include "hostitel/soubor_dlg.h"
#include "common/zpravadlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int MaxOblibenych = 10;

const QStringList Jazyky{QStringLiteral("Čeština"), QStringLiteral("Slovenština"), QStringLiteral("Němčina"),
                         QStringLiteral("Angličtina UK"), QStringLiteral("Angličtina US")};

const QStringList Ukazka{QStringLiteral("Pokusné pole pro určení"), QStringLiteral("vzhledu pro vybraný font"),
                         QStringLiteral("ěščřžýáíéúů"), QStringLiteral("1234567890"), QStringLiteral("1        0"),
                         QStringLiteral(" 2      9"), QStringLiteral("  3    8"), QStringLiteral("   4  7"),
                         QStringLiteral("    56"), QStringLiteral("1234567890")};

template <class W>
W* pojmenuj(W* w, const char* jmeno)
{
    w->setObjectName(QLatin1String(jmeno));
    return w;
}

// A hint serves as tooltip and status-bar text; some controls have the status bar only.
void napoveda(QWidget* w, const QString& text, bool jenStav = false)
{
    if (!jenStav)
        w->setToolTip(text);
    w->setStatusTip(text);
}

QPushButton* tlacitko(QWidget* rodic, const char* jmeno, const QString& text)
{
    auto* b = pojmenuj(new QPushButton(text, rodic), jmeno);
    b->setAutoDefault(false);
    return b;
}

// A field leaves when the focus goes elsewhere in the dialog, not when its own
// drop-down opens, another window takes over, or the user cancels.
bool Opousti(const QFocusEvent* e, const QWidget* zrus)
{
    const Qt::FocusReason r = e->reason();
    return r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason && QApplication::focusWidget() != zrus;
}

}  // namespace

TFNastav::TFNastav(QWidget& okno, const QString& ini) : QDialog(&okno), m_ini(ini)
{
    setObjectName(QStringLiteral("FNastav"));
    setWindowTitle(QStringLiteral("Kalvo - nastavení"));

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(6, 6, 6, 6);
    PageControl1 = pojmenuj(new QTabWidget(this), "PageControl1");
    PageControl1->addTab(stranaOblibene(), QStringLiteral("Oblíbené adresáře"));
    PageControl1->addTab(stranaFont(), QStringLiteral("Font"));
    PageControl1->addTab(stranaVzhled(), QStringLiteral("Vzhled"));
    PageControl1->addTab(stranaOstatni(), QStringLiteral("Ostatní"));
    PageControl1->addTab(stranaKodovani(), QStringLiteral("Kódování"));
    PageControl1->addTab(stranaPravopis(), QStringLiteral("Pravopis"));
    l->addWidget(PageControl1, 1);

    auto* dole = new QHBoxLayout;
    Button1 = pojmenuj(new QPushButton(QStringLiteral("OK"), this), "Button1");
    Button1->setDefault(true);
    Button2 = tlacitko(this, "Button2", QStringLiteral("Zruš"));
    dole->addStretch(1);
    dole->addWidget(Button1);
    dole->addWidget(Button2);
    l->addLayout(dole);
    connect(Button1, &QPushButton::clicked, this, &TFNastav::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(QSize(392, 269).expandedTo(sizeHint()));
    // Before it is shown the dialog has no frame yet: it will get one like the main window's.
    const QRect h = okno.frameGeometry();
    const QSize ramec = size() + (h.size() - okno.size());
    move(h.x() + h.width() / 2 - ramec.width() / 2, h.y() + h.height() / 2 - ramec.height() / 2);

    FormCreate(IniDavka(m_ini));
}

QWidget* TFNastav::stranaOblibene()
{
    auto* s = new QWidget;
    auto* g = new QGridLayout(s);
    List1 = pojmenuj(new QListWidget(s), "List1");
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* popis = new QLabel(QStringLiteral("Editovatelné pole:"), s);
    Edit1 = pojmenuj(new QLineEdit(s), "Edit1");
    popis->setBuddy(Edit1);
    Vyber = tlacitko(s, "Vyber", QStringLiteral(".."));
    Vyber->setFixedWidth(Vyber->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 8);
    napoveda(Vyber, QStringLiteral("Výběr adresáře"), true);
    Button3 = tlacitko(s, "Button3", QStringLiteral("/\\"));
    napoveda(Button3, QStringLiteral("Přesune vybranou položku o jedno místo nahoru"), true);
    Button7 = tlacitko(s, "Button7", QStringLiteral("\\/"));
    napoveda(Button7, QStringLiteral("Přesune vybranou položku o jedno místo dolu"), true);
    Button4 = tlacitko(s, "Button4", QStringLiteral("Vymaž"));
    napoveda(Button4, QStringLiteral("Vymaže vybranou položku"));
    Button5 = tlacitko(s, "Button5", QStringLiteral("Vymaž vše"));
    napoveda(Button5, QStringLiteral("vymaže všechny položky"));
    Button6 = tlacitko(s, "Button6", QStringLiteral("Přidej"));
    napoveda(Button6, QStringLiteral("Přidá hodnotu z editovatelného pole do položek pro výběr"));
    Button10 = tlacitko(s, "Button10", QStringLiteral("Přepiš"));
    napoveda(Button10, QStringLiteral("Přepíše vybranou položku z položek pro výběr hodnotou z editovatelného pole"));

    auto* tlacitka = new QVBoxLayout;
    for (QPushButton* b : {Button3, Button4, Button5, Button7})
        tlacitka->addWidget(b);
    tlacitka->addStretch(1);
    g->addWidget(List1, 0, 0, 1, 2);
    g->addLayout(tlacitka, 0, 2);
    g->addWidget(popis, 1, 0, 1, 3);
    g->addWidget(Edit1, 2, 0);
    g->addWidget(Vyber, 2, 1);
    auto* pridani = new QHBoxLayout;
    pridani->addWidget(Button6);
    pridani->addWidget(Button10);
    g->addLayout(pridani, 3, 0, 1, 3);
    g->setColumnStretch(0, 1);

    connect(List1, &QListWidget::currentRowChanged, this, [this](int radek) {
        if (!m_programove && radek >= 0)
            Edit1->setText(List1->item(radek)->text());
    });
    connect(Button3, &QPushButton::clicked, this, &TFNastav::Button3Click);
    connect(Button7, &QPushButton::clicked, this, &TFNastav::Button7Click);
    connect(Button4, &QPushButton::clicked, this, &TFNastav::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TFNastav::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TFNastav::Button6Click);
    connect(Button10, &QPushButton::clicked, this, &TFNastav::Button10Click);
    connect(Vyber, &QPushButton::clicked, this, &TFNastav::VyberClick);
    return s;
}

QWidget* TFNastav::stranaFont()
{
    auto* s = new QWidget;
    auto* g = new QGridLayout(s);
    auto* nazev = new QLabel(QStringLiteral("Název:"), s);
    FontComboBox1 = pojmenuj(new QComboBox(s), "FontComboBox1");
    FontComboBox1->addItems(QFontDatabase::families());
    nazev->setBuddy(FontComboBox1);
    auto* velikost = new QLabel(QStringLiteral("Velikost:"), s);
    FVel = pojmenuj(new QSpinBox(s), "FVel");
    FVel->setRange(1, 100);
    velikost->setBuddy(FVel);
    Memo1 = pojmenuj(new QPlainTextEdit(s), "Memo1");
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setTabChangesFocus(false);
    Memo1->setPlainText(Ukazka.join(QLatin1Char('\n')));
    g->addWidget(nazev, 0, 0);
    g->addWidget(FontComboBox1, 1, 0);
    g->addWidget(velikost, 0, 1);
    g->addWidget(FVel, 1, 1);
    g->addWidget(Memo1, 2, 0, 1, 2);
    g->setColumnStretch(0, 1);
    connect(FontComboBox1, &QComboBox::currentTextChanged, this, &TFNastav::nahled);
    connect(FVel, &QSpinBox::valueChanged, this, &TFNastav::nahled);
    return s;
}

QWidget* TFNastav::stranaVzhled()
{
    auto* s = new QWidget;
    auto* l = new QVBoxLayout(s);
    ChZalom = pojmenuj(new QCheckBox(QStringLiteral("Zapnout implicitní zalamovaní textu"), s), "ChZalom");
    napoveda(ChZalom, QStringLiteral("Zapnutí / vypnutí zalamovaní textu pro nový nebo nově otevíraný soubor"));
    l->addWidget(ChZalom);
    l->addStretch(1);
    return s;
}

QWidget* TFNastav::stranaOstatni()
{
    auto* s = new QWidget;
    auto* l = new QVBoxLayout(s);
    RGZHtmlStrom = pojmenuj(new QGroupBox(QStringLiteral("Zobrazení HTML stromu po spuštění"), s), "RGZHtmlStrom");
    auto* v = new QVBoxLayout(RGZHtmlStrom);
    m_stromVolba = new QButtonGroup(this);
    const QStringList volby{QStringLiteral("vždy &nezobrazit"), QStringLiteral("vždy &zobrazit"),
                            QStringLiteral("&podle stavu při posledním ukončení")};
    for (int i = 0; i < volby.size(); ++i) {
        auto* r = new QRadioButton(volby.at(i), RGZHtmlStrom);
        r->setObjectName(QStringLiteral("RGZHtmlStrom%1").arg(i));
        m_stromVolba->addButton(r, i);
        v->addWidget(r);
    }
    ChPrazdny = pojmenuj(new QCheckBox(QStringLiteral("Vytvářet prázdný dokument (soubor) po spuštění"), s), "ChPrazdny");
    napoveda(ChPrazdny, QStringLiteral("Zapnutí / vypnutí vytváření prázdného dokumentu (souboru) po spuštění, "
                                       "pokud není požadavek na otevření jiného souboru"));
    l->addWidget(RGZHtmlStrom);
    l->addWidget(ChPrazdny);
    l->addStretch(1);
    return s;
}

QWidget* TFNastav::stranaKodovani()
{
    auto* s = new QWidget;
    auto* g = new QGridLayout(s);
    auto* vysvetleni = new QLabel(
        QStringLiteral("Načítání editovaného text  (např. pro uložení, kopírování, vyhledávání) se řídí kódová "
                       "stránka textu podle aktuálního rozložení klávesnice, proto může dojít k naprosto odlišné "
                       "interpretaci textu. Proto je možné zapnout automatickou změnu rozložení klávesnice na "
                       "stanovenou kódovou stránku, pokud je v systému instalována."),
        s);
    vysvetleni->setObjectName(QStringLiteral("Vysvetleni"));
    vysvetleni->setWordWrap(true);
    // The check box's text is long: it stands beside the box and wraps.
    ChUlozCZ = pojmenuj(new QCheckBox(s), "ChUlozCZ");
    const QString text = QStringLiteral("Používat automatickou změnu rozložení (jinak pouze upozornění na možné chyby)");
    ChUlozCZ->setAccessibleName(text);
    napoveda(ChUlozCZ, QStringLiteral("Možnost zapnutí automatického nastavení české kódové stránky klávesnice "
                                      "při uložení - zajištění uložení českých znaků"));
    auto* textUlozCZ = new QLabel(text, s);
    textUlozCZ->setObjectName(QStringLiteral("ChUlozCZText"));
    textUlozCZ->setWordWrap(true);
    auto* pozadovane = new QLabel(QStringLiteral("Požadované rozložení klávesnice - číslo:"), s);
    EKlCislo = pojmenuj(new QLineEdit(s), "EKlCislo");
    pozadovane->setBuddy(EKlCislo);
    auto* aktualni = new QLabel(QStringLiteral("Aktuální rozložení klávesnice - číslo:"), s);
    EAktKlCislo = pojmenuj(new QLineEdit(s), "EAktKlCislo");
    EAktKlCislo->setReadOnly(true);
    aktualni->setBuddy(EAktKlCislo);
    EAktKlZkr = pojmenuj(new QLineEdit(s), "EAktKlZkr");
    EAktKlZkr->setReadOnly(true);
    EAktKlZkr->setMaxLength(2);
    EAktKlZkr->setFixedWidth(EAktKlZkr->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 8);
    for (QLineEdit* e : {EKlCislo, EAktKlCislo})
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 8);

    g->addWidget(vysvetleni, 0, 0, 1, 4);
    g->addWidget(ChUlozCZ, 1, 0, Qt::AlignTop);
    g->addWidget(textUlozCZ, 1, 1, 1, 3);
    g->addWidget(pozadovane, 2, 0, 1, 2);
    g->addWidget(EKlCislo, 2, 2);
    g->addWidget(aktualni, 3, 0, 1, 2);
    g->addWidget(EAktKlCislo, 3, 2);
    g->addWidget(EAktKlZkr, 3, 3);
    g->setColumnStretch(1, 1);
    g->setRowStretch(4, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TFNastav::Timer1Timer);
    Timer1->start();
    EKlCislo->installEventFilter(this);
    return s;
}

QWidget* TFNastav::stranaPravopis()
{
    auto* s = new QWidget;
    auto* l = new QVBoxLayout(s);
    CBPLang = pojmenuj(new QComboBox(s), "CBPLang");
    CBPLang->setEditable(true);
    CBPLang->setInsertPolicy(QComboBox::NoInsert);
    CBPLang->addItems(Jazyky);
    // Qt would otherwise turn a text into the item it matches in any letter case on
    // leaving; the list's own rule folds a-z only.
    CBPLang->completer()->setCaseSensitivity(Qt::CaseSensitive);
    CBPIgnHTML = pojmenuj(new QCheckBox(QStringLiteral("Ignorovat HTML tagy"), s), "CBPIgnHTML");
    CBPIgnCAPS = pojmenuj(new QCheckBox(QStringLiteral("Ignorovat slova tvořená jen velkými písmeny"), s), "CBPIgnCAPS");
    CBPIgn123 = pojmenuj(new QCheckBox(QStringLiteral("Ignorovat slova s číslicemi"), s), "CBPIgn123");
    CBPIgnLOM = pojmenuj(new QCheckBox(QStringLiteral("Ignorovat slova s lomítkem \"\\\", nebo \"/\""), s), "CBPIgnLOM");
    CBPPriPsani = pojmenuj(new QCheckBox(QStringLiteral("Kontrola při psaní"), s), "CBPPriPsani");
    napoveda(CBPPriPsani, QStringLiteral("Podtrhává slova, která slovník nezná, už při psaní"));
    l->addWidget(CBPLang);
    for (QCheckBox* c : {CBPIgnHTML, CBPIgnCAPS, CBPIgn123, CBPIgnLOM, CBPPriPsani})
        l->addWidget(c);
    l->addStretch(1);
    CBPLang->installEventFilter(this);
    return s;
}

void TFNastav::FormCreate(const IniDavka& ini)
{
    NactiOblibene(ini);
    nastavFont(DejFontJmeno(ini));
    FVel->setValue(DejFontVelikost(ini));
    nahled();

    ChZalom->setChecked(DejZalomeni(ini));
    ChPrazdny->setChecked(DejPrazdny(ini));
    m_strom = ini.ctiCislo(Ini::HTMLStrom, Ini::Anone, 0);
    if (QAbstractButton* b = m_stromVolba->button(m_strom))
        b->setChecked(true);
    ChUlozCZ->setChecked(DejUlozCZ(ini));
    EKlCislo->setText(ini.ma(Ini::Nastaveni, Ini::UlozCZCislo) ? ini.cti(Ini::Nastaveni, Ini::UlozCZCislo, QString())
                                                              : QStringLiteral("0405"));
    Timer1Timer();

    CBPIgnHTML->setChecked(ini.ctiLog(Ini::Pravopis, Ini::IgnHTML, true));
    CBPIgnCAPS->setChecked(ini.ctiLog(Ini::Pravopis, Ini::IgnCAPS, true));
    CBPIgn123->setChecked(ini.ctiLog(Ini::Pravopis, Ini::Ign123, true));
    CBPIgnLOM->setChecked(ini.ctiLog(Ini::Pravopis, Ini::IgnLOM, true));
    CBPPriPsani->setChecked(ini.ctiLog(Ini::Pravopis, Ini::PriPsani, true));
    m_jazyk = ini.ctiCislo(Ini::Pravopis, Ini::Lang, 1);
    // A stored language outside the list shows no text and is written back as it was.
    CBPLang->setCurrentIndex(m_jazyk >= 1 && m_jazyk <= CBPLang->count() ? m_jazyk - 1 : -1);

    PageControl1->setCurrentIndex(0);
}

void TFNastav::NactiOblibene(const IniDavka& ini)
{
    List1->clear();
    for (int k = 1; k <= MaxOblibenych; ++k) {
        const QString h = ini.cti(Ini::OblibeneAdr.sekce, QString::number(k), QString());
        if (!h.isEmpty())
            List1->addItem(h);
    }
}

void TFNastav::nastavFont(const QString& jmeno)
{
    // The stored name stays as written even where the system substitutes another face.
    if (FontComboBox1->findText(jmeno) < 0) {
        int i = 0;
        while (i < FontComboBox1->count() && FontComboBox1->itemText(i).compare(jmeno, Qt::CaseInsensitive) < 0)
            ++i;
        FontComboBox1->insertItem(i, jmeno);
    }
    FontComboBox1->setCurrentIndex(FontComboBox1->findText(jmeno));
}

bool TFNastav::event(QEvent* e)
{
    // The long hints belong to the main window's status bar.
    if (e->type() == QEvent::StatusTip && parentWidget()) {
        QApplication::sendEvent(parentWidget(), e);
        return true;
    }
    return QDialog::event(e);
}

bool TFNastav::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut && !m_kontrola && Opousti(static_cast<QFocusEvent*>(e), Button2)) {
        if (o == EKlCislo)
            EKlCisloExit();
        else if (o == CBPLang && !CBPLangExit()) {
            m_kontrola = true;
            CBPLang->setFocus();
            m_kontrola = false;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---- favourite folders --------------------------------------------------

int TFNastav::vybrana() const
{
    const QList<QListWidgetItem*> v = List1->selectedItems();
    return v.isEmpty() ? -1 : List1->row(v.constFirst());
}

void TFNastav::vyber(int radek)
{
    m_programove = true;
    List1->setCurrentRow(radek);
    if (radek < 0)
        List1->clearSelection();
    m_programove = false;
}

void TFNastav::Button3Click() { posun(-1); }
void TFNastav::Button7Click() { posun(1); }

void TFNastav::posun(int krok)
{
    const int i = vybrana();
    const int cil = i + krok;
    if (i < 0 || cil < 0 || cil >= List1->count())
        return;
    m_programove = true;
    List1->insertItem(cil, List1->takeItem(i));
    m_programove = false;
    vyber(cil);
}

void TFNastav::Button4Click()
{
    const int i = vybrana();
    if (i < 0)
        return;
    m_programove = true;
    delete List1->takeItem(i);
    m_programove = false;
    vyber(-1);
}

void TFNastav::Button5Click()
{
    m_programove = true;
    List1->clear();
    m_programove = false;
}

void TFNastav::Button6Click()
{
    if (List1->count() >= MaxOblibenych) {
        ZpravaDlg(Druh::Varovani, QStringLiteral("Seznam je již plný - nelze!\rlimit: %1\r").arg(MaxOblibenych), TlOK);
        return;
    }
    const QString text = Edit1->text();
    for (int i = 0; i < List1->count(); ++i)
        if (RovnoAZ(List1->item(i)->text(), text))
            return;
    List1->addItem(text);
}

void TFNastav::Button10Click()
{
    const int i = vybrana();
    if (i >= 0)
        List1->item(i)->setText(Edit1->text());
}

void TFNastav::VyberClick()
{
    SouborDlg d;
    d.slozka = true;
    if (QFileInfo(Edit1->text()).isDir())
        d.adresar = Edit1->text();
    QString slozka;
    int filtr = 0;
    if (ZobrazSouborDlg(d, slozka, filtr))
        Edit1->setText(slozka);
}

// ---- font ---------------------------------------------------------------

void TFNastav::nahled()
{
    QFont f(FontComboBox1->currentText());
    f.setPointSize(FVel->value());
    Memo1->setFont(f);
    QTextCursor c = Memo1->textCursor();
    c.clearSelection();
    Memo1->setTextCursor(c);
}

// ---- keyboard and language ----------------------------------------------

void TFNastav::Timer1Timer()
{
    const QString cislo = CisloKlavesnice();
    EAktKlCislo->setText(cislo);
    EAktKlZkr->setText(ZkratkaJazyka(cislo));
}

void TFNastav::EKlCisloExit()
{
    if (NastavKlavesnici(EKlCislo->text(), true))
        return;
    m_kontrola = true;
    ZpravaDlg(Druh::Varovani,
              QStringLiteral("Požadované rozložení klávesnice nejde nastavit - asi není instalováno,\r\n"
                             "nastavuji aktuální."),
              TlOK);
    m_kontrola = false;
    Timer1Timer();
    EKlCislo->setText(EAktKlCislo->text());
}

bool TFNastav::CBPLangExit()
{
    int nalezeno = 0;
    for (int i = 0; i < CBPLang->count(); ++i)
        if (RovnoAZ(CBPLang->itemText(i), CBPLang->currentText()))
            nalezeno = i + 1;
    if (nalezeno == 0)
        return false;
    m_jazyk = nalezeno;
    return true;
}

// ---- OK -----------------------------------------------------------------

void TFNastav::Button1Click()
{
    // Enter presses OK without leaving the field: its check runs now.
    const QWidget* fokus = QApplication::focusWidget();
    if (fokus == EKlCislo)
        EKlCisloExit();
    else if (fokus == CBPLang || fokus == CBPLang->lineEdit())
        CBPLangExit();

    IniDavka ini(m_ini);
    const QString& oblibene = Ini::OblibeneAdr.sekce;
    for (int k = 1; k <= MaxOblibenych; ++k)
        ini.pis(oblibene, QString::number(k), k <= List1->count() ? List1->item(k - 1)->text() : QString());
    ini.pis(Ini::Font, Ini::FontName, FontComboBox1->currentText());
    ini.pisCislo(Ini::Font, Ini::FontSize, FVel->value());
    ini.pisLog(Ini::Nastaveni, Ini::Zalomeni, ChZalom->isChecked());
    ini.pisLog(Ini::Nastaveni, Ini::Prazdny, ChPrazdny->isChecked());
    ini.pisCislo(Ini::HTMLStrom, Ini::Anone, m_stromVolba->checkedId() >= 0 ? m_stromVolba->checkedId() : m_strom);
    ini.pisLog(Ini::Nastaveni, Ini::UlozCZ, ChUlozCZ->isChecked());
    ini.pis(Ini::Nastaveni, Ini::UlozCZCislo, EKlCislo->text());
    ini.pisLog(Ini::Pravopis, Ini::IgnHTML, CBPIgnHTML->isChecked());
    ini.pisLog(Ini::Pravopis, Ini::IgnCAPS, CBPIgnCAPS->isChecked());
    ini.pisLog(Ini::Pravopis, Ini::Ign123, CBPIgn123->isChecked());
    ini.pisLog(Ini::Pravopis, Ini::IgnLOM, CBPIgnLOM->isChecked());
    ini.pisCislo(Ini::Pravopis, Ini::Lang, m_jazyk);
    ini.pisLog(Ini::Pravopis, Ini::PriPsani, CBPPriPsani->isChecked());
    try {
        ini.Uloz();
    } catch (const IniChyba& e) {
        ZpravaDlg(Druh::Chyba, e.zprava(), TlOK);
        return;
    }
    accept();
}
