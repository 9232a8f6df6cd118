#include "editing/hledani/hled.h"

#include "editing/hledani/hledani.h"
#include "editing/hledani/hledstav.h"
#include "editing/hledani/hledani_logika.h"
#include "settings/historie.h"
#include "settings/klavesnice.h"
#include "hostitel/hostitel.h"
#include "shell/editor/tmedit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFHled::TFHled(Hostitel& fh, bool sNahradou) : QDialog(fh.okno()), m_fh(fh)
{
    setObjectName(sNahradou ? QStringLiteral("TFZam") : QStringLiteral("TFHled"));
    setWindowTitle(QStringLiteral("Hledání"));

    auto* g = new QGridLayout(this);
    g->setContentsMargins(6, 6, 6, 6);
    g->setSpacing(4);

    Label1 = new QLabel(QStringLiteral("Hledaný text:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    pripravPole(ComboBox1);
    Label1->setBuddy(ComboBox1);
    g->addWidget(Label1, 0, 0);
    g->addWidget(ComboBox1, 0, 1, 1, 2);
    int r = 1;
    if (sNahradou) {
        Label2 = new QLabel(QStringLiteral("Zaměnit za:"), this);
        Label2->setObjectName(QStringLiteral("Label2"));
        ComboBox2 = new QComboBox(this);
        ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
        pripravPole(ComboBox2);
        Label2->setBuddy(ComboBox2);
        g->addWidget(Label2, r, 0);
        g->addWidget(ComboBox2, r, 1, 1, 2);
        ++r;
    }

    ChCela = new QCheckBox(QStringLiteral("jen celá &slova"), this);
    ChCela->setObjectName(QStringLiteral("ChCela"));
    ChVel = new QCheckBox(QStringLiteral("rozlišovat ve&likost"), this);
    ChVel->setObjectName(QStringLiteral("ChVel"));
    g->addWidget(ChCela, r, 0);
    g->addWidget(ChVel, r, 1, 1, 2);
    ++r;

    RRozsah = skupina("RRozsah", QStringLiteral("Rozsah"), QStringLiteral("&celý soubor"),
                      QStringLiteral("&vybraný text"), m_rozsah);
    RSmer = skupina("RSmer", QStringLiteral("Směr:"), QStringLiteral("do&předu"), QStringLiteral("do&zadu"),
                    m_smer);
    RPocatek = skupina("RPocatek", QStringLiteral("Počátek hledání:"), QStringLiteral("od &kurzoru"),
                       QStringLiteral("od počá&tku/konce"), m_pocatek);
    RSoubor = skupina("RSoubor", QStringLiteral("Soubor:"), QStringLiteral("&aktivní"), QStringLiteral("vš&echny"),
                      m_soubor);
    g->addWidget(RRozsah, r, 0);
    g->addWidget(RSmer, r, 1);
    g->addWidget(RPocatek, r + 1, 0);
    g->addWidget(RSoubor, r + 1, 1);

    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BCancel = new QPushButton(QStringLiteral("Zruš"), this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    // Enter belongs to MPOK, not to a default button.
    for (QPushButton* b : {BOK, BCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    auto* tlacitka = new QVBoxLayout;
    tlacitka->addWidget(BOK);
    tlacitka->addWidget(BCancel);
    tlacitka->addStretch();
    g->addLayout(tlacitka, r, 2, 2, 1);

    PMZnak = new QMenu(this);
    PMZnak->setObjectName(QStringLiteral("PMZnak"));
    PMZnak->addAction(QStringLiteral("&tabulátor"), this, [this] {
        if (m_poleZnaku)
            m_poleZnaku->setEditText(QStringLiteral("\t"));
    });
    PMZnak->addAction(QStringLiteral("&konec řádku"), this, [this] {
        if (m_poleZnaku)
            m_poleZnaku->setEditText(QStringLiteral("\r"));
    });

    MPOK = new QMenu(this);
    MPOK->setObjectName(QStringLiteral("MPOK"));
    QAction* ok = MPOK->addAction(QStringLiteral("OK"));
    ok->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    addAction(ok);   // a shortcut works only on a visible widget
    connect(ok, &QAction::triggered, this, [this] { BOKClick(); });
    connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);

    connect(m_rozsah, &QButtonGroup::idToggled, this, [this](int, bool zap) {
        if (zap)
            RRozsahClick();
    });
    connect(m_soubor, &QButtonGroup::idToggled, this, [this](int, bool zap) {
        if (zap)
            RSouborClick();
    });

    setFixedSize(QSize(292, sNahradou ? 209 : 173).expandedTo(sizeHint()));
    UmistiVpravoNahoru(*this, *fh.okno());

    ComboBox1->addItems(HistorieNacti(fh.iniSoubor(), Ini::FindTXT));
    ComboBox1->setCurrentIndex(-1);
    NastavDleM();
    ComboBox1->setFocus();
}

QGroupBox* TFHled::skupina(const char* jmeno, const QString& titulek, const QString& a,
                           const QString& b, QButtonGroup*& g)
{
    auto* box = new QGroupBox(titulek, this);
    box->setObjectName(QLatin1String(jmeno));
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(4, 2, 4, 2);
    l->setSpacing(0);
    g = new QButtonGroup(box);
    int id = 0;
    for (const QString& t : {a, b}) {
        auto* rb = new QRadioButton(t, box);
        rb->setObjectName(QLatin1String(jmeno) + QString::number(id));
        g->addButton(rb, id++);
        l->addWidget(rb);
    }
    g->button(0)->setChecked(true);
    return box;
}

void TFHled::pripravPole(QComboBox* c)
{
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    c->setMinimumContentsLength(8);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QLineEdit* le = c->lineEdit();
    le->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(le, &QWidget::customContextMenuRequested, this, [this, c, le](const QPoint& p) {
        m_poleZnaku = c;
        PMZnak->popup(le->mapToGlobal(p));
    });
}

int TFHled::rozsah() const { return m_rozsah->checkedId(); }
int TFHled::smer() const { return m_smer->checkedId(); }
int TFHled::pocatek() const { return m_pocatek->checkedId(); }
int TFHled::soubor() const { return m_soubor->checkedId(); }
void TFHled::nastavRozsah(int v) { m_rozsah->button(v)->setChecked(true); }
void TFHled::nastavSoubor(int v) { m_soubor->button(v)->setChecked(true); }

void TFHled::NastavDleM()
{
    TMEdit* m = m_fh.DejActMemo();
    if (!m || !KontrolaKlavesnice())
        return;
    const int s = m->selStart();
    const int l = m->selLength();
    if (l > 0) {
        nastavRozsah(1);
        // The field holds at most maxLength characters: copy no more of a huge selection.
        ComboBox1->setEditText(m->textRange(s, s + qMin(l, ComboBox1->lineEdit()->maxLength())));
    } else {
        const int radek = m->lineFromPos(s);
        ComboBox1->setEditText(SlovoUKurzoru(m->line(radek), s - m->lineStart(radek)));
    }
}

void TFHled::RRozsahClick()
{
    if (rozsah() == 1) {
        m_pocatek->button(1)->setChecked(true);
        RPocatek->setEnabled(false);
    } else {
        RPocatek->setEnabled(true);
    }
}

void TFHled::RSouborClick()
{
    const bool vsechny = soubor() == 1;
    if (vsechny) {
        m_smer->button(0)->setChecked(true);
        m_pocatek->button(1)->setChecked(true);
        nastavRozsah(0);
    }
    for (QGroupBox* b : {RSmer, RPocatek, RRozsah})
        b->setEnabled(!vsechny);
}

void TFHled::BOKClick()
{
    TMEdit* m = m_fh.DejActMemo();
    if (!m)
        return;
    const QString text = ComboBox1->currentText();
    HledStav& h = m_fh.stav<HledStav>();
    h.HledText = text;
    bool nalezeno = false;
    if (soubor() == 0) {
        nalezeno = HledejText(m, text, rozsah(), smer(), pocatek(), ChCela->isChecked(), ChVel->isChecked());
    } else {
        for (int i = 0; i < m_fh.pocetMemo() && !nalezeno; ++i) {
            nalezeno = HledejText(m_fh.DejMEdit(i), text, rozsah(), smer(), pocatek(), ChCela->isChecked(),
                                  ChVel->isChecked());
            if (nalezeno && i != m_fh.aktIndex())
                m_fh.AktivujIndex(i);
        }
    }
    if (!nalezeno) {
        ZpravaNenalezeno();
        h.HledText.clear();
    }
    h.HledCela = ChCela->isChecked();
    h.HledVel = ChVel->isChecked();
    h.HledSmer = smer();
    h.HledSoubor = soubor();
    m_fh.Chran([&] { HistoriePridej(m_fh.iniSoubor(), Ini::FindTXT, text); });
    accept();
}
