#include "clipboard/tfschranka.h"

#include "clipboard/zaznamy.h"
#include "hostitel/dialogy.h"
#include "settings/nastaveni.h"
#include "common/dejadresar.h"
#include "common/ikony.h"
#include "hostitel/hostitel.h"
#include "shell/editor/tmedit.h"
#include "common/zpravadlg.h"
#include "ui_tfschranka.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

TFSchranka::TFSchranka(Hostitel& fh) : QDialog(fh.okno()), m_fh(fh), m_adresar(DejAdresar())
{
    Ui::TFSchranka ui;
    ui.setupUi(this);
    MSchrMEdit = ui.MSchrMEdit;
    Panel1 = ui.Panel1;
    SBPred = ui.SBPred;
    SBDal = ui.SBDal;
    ECislo = ui.ECislo;
    BV = ui.BV;
    BVS = ui.BVS;
    BCancel = ui.BCancel;
    // Bordered buttons with the theme's arrows, reached by Tab like the others.
    const struct { QToolButton* b; const char* ikona; QStyle::StandardPixmap nahrada; } sipky[] = {
        {SBPred, "go-previous", QStyle::SP_ArrowLeft}, {SBDal, "go-next", QStyle::SP_ArrowRight}};
    for (const auto& s : sipky) {
        const QIcon i = IkonaMotivu(s.ikona);
        s.b->setIcon(i.isNull() ? style()->standardIcon(s.nahrada) : i);
    }

    const int velikost = DejFontVelikost();
    MSchrMEdit->setEditorFont(DejFontJmeno(), velikost > 0 ? qMax(1, velikost * 4 / 5) : 0);
    MSchrMEdit->setWrap(false);
    MSchrMEdit->setReadOnly(true);
    // The arrows page through the history instead of moving the caret.
    MSchrMEdit->UvolniKlavesy({Qt::Key_Left, Qt::Key_Right});

    // Never shown: it only carries the shortcuts.
    PMenu = new QMenu(this);
    PMenu->setObjectName(QStringLiteral("PMenu"));
    const struct { const char* jmeno; Qt::Key klavesa; int krok; } polozky[] = {
        {"dalsi", Qt::Key_Right, 1}, {"predchozi", Qt::Key_Left, -1}, {"konec", Qt::Key_Escape, 0}};
    for (const auto& pol : polozky) {
        QAction* a = PMenu->addAction(QLatin1String(pol.jmeno));
        a->setObjectName(QLatin1String(pol.jmeno));
        a->setShortcut(QKeySequence(pol.klavesa));
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        const int krok = pol.krok;
        connect(a, &QAction::triggered, this, [this, krok] {
            if (krok == 0)
                BCancel->click();
            else
                PredDalsi(krok);
        });
    }

    // The viewer would swallow Enter; there it presses the default button as elsewhere.
    auto* enter = new QAction(MSchrMEdit->sciWidget());
    enter->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                         QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)});
    enter->setShortcutContext(Qt::WidgetShortcut);
    MSchrMEdit->sciWidget()->addAction(enter);
    connect(enter, &QAction::triggered, this, [this] {
        if (BV->isVisible())
            BV->click();
    });

    connect(SBDal, &QToolButton::clicked, this, [this] { PredDalsi(1); });
    connect(SBPred, &QToolButton::clicked, this, [this] { PredDalsi(-1); });
    connect(BV, &QPushButton::clicked, this, [this] { Vloz(false); });
    connect(BVS, &QPushButton::clicked, this, [this] { Vloz(true); });
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Wider only where the system font would cut the button captions.
    setFixedSize(qMax(272, Panel1->minimumSizeHint().width()), 179);
    UmistiVpravoNahoru(*this, *fh.okno());
}

void TFSchranka::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_zobrazen)
        return;
    m_zobrazen = true;
    PredDalsi(1);
    MSchrMEdit->setFocus();
}

void TFSchranka::PredDalsi(int krok)
{
    const int dalsi = m_n + krok;
    if (dalsi >= 1 && dalsi <= SchrankaKapacita) {
        const QString soubor = SouborSchranky(m_adresar, dalsi);
        if (QFileInfo::exists(soubor)) {
            QByteArray text;
            if (CtiZaznam(soubor, text) == 0) {
                MSchrMEdit->setReadOnly(false);
                MSchrMEdit->setUtf8(text);
                MSchrMEdit->setReadOnly(true);
                m_n = dalsi;
            } else {
                // The number stays with the text still shown.
                ZpravaDlg(Druh::Informace, QStringLiteral("Soubor nelze otevřít"), TlOK);
            }
        }
    }
    MSchrMEdit->selectAll();
    ECislo->setText(QString::number(m_n));
    const bool prazdna = m_n == 0;
    for (QWidget* w : {static_cast<QWidget*>(SBPred), static_cast<QWidget*>(SBDal), static_cast<QWidget*>(BV),
                       static_cast<QWidget*>(BVS), static_cast<QWidget*>(ECislo)})
        w->setVisible(!prazdna);
}

void TFSchranka::Vloz(bool doSchranky)
{
    TMEdit* m = m_fh.DejActMemo();
    if (m && m_n > 0) {
        if (MSchrMEdit->selLength() == 0)
            MSchrMEdit->selectAll();
        const QString text = MSchrMEdit->selText();
        m->beginUndoGroup();
        m->replaceSel(text);
        m->endUndoGroup();
        if (doSchranky)
            MSchrMEdit->copy();
        PresunZaznamNaVrch(m_adresar, m_n);
    }
    accept();
}
