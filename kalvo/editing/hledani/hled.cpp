#include "editing/hledani/hled.h"

#include "editing/hledani/hledani.h"
#include "editing/hledani/hledstav.h"
#include "editing/hledani/hledani_logika.h"
#include "settings/historie.h"
#include "settings/klavesnice.h"
#include "hostitel/hostitel.h"
#include "shell/editor/tmedit.h"
#include "ui_hled.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

TFHled::TFHled(Hostitel& fh, bool sNahradou) : QDialog(fh.okno()), m_fh(fh)
{
    setObjectName(sNahradou ? QStringLiteral("TFZam") : QStringLiteral("TFHled"));
    Ui::TFHled ui;
    ui.setupUi(this);
    Label1 = ui.Label1;
    ComboBox1 = ui.ComboBox1;
    if (sNahradou) {
        Label2 = ui.Label2;
        ComboBox2 = ui.ComboBox2;
    } else {
        delete ui.Label2;
        delete ui.ComboBox2;
    }
    ChCela = ui.ChCela;
    ChVel = ui.ChVel;
    RRozsah = ui.RRozsah;
    RSmer = ui.RSmer;
    RPocatek = ui.RPocatek;
    RSoubor = ui.RSoubor;
    BOK = ui.BOK;
    BCancel = ui.BCancel;
    m_rozsah = skupina(RRozsah);
    m_smer = skupina(RSmer);
    m_pocatek = skupina(RPocatek);
    m_soubor = skupina(RSoubor);
    for (QComboBox* c : {ComboBox1, ComboBox2})
        if (c)
            pripravPole(c);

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

    // Enter belongs to MPOK, not to a default button.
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

// The box's two choices as one group, 0 and 1 in the form's order.
QButtonGroup* TFHled::skupina(QGroupBox* box)
{
    auto* g = new QButtonGroup(box);
    int id = 0;
    for (QRadioButton* rb : box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        g->addButton(rb, id++);
    return g;
}

void TFHled::pripravPole(QComboBox* c)
{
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
