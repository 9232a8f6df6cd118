// The main window's toolbar and status bar.
#include "shell/okno/tfh.h"

#include "settings/klavesnice.h"
#include "common/ikony.h"
#include "shell/okno/menu_tabulka.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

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
        auto* a = new QAction(IkonaMotivu(t.ikona, jmeno), KratkaNapoveda(nap), this);
        a->setObjectName(jmeno);
        a->setToolTip(KratkaNapoveda(nap));
        a->setStatusTip(DlouhaNapoveda(nap));
        const QString prikaz = QString::fromLatin1(t.prikaz);
        connect(a, &QAction::triggered, this, [this, prikaz] {
            if (QAction* m = akce(prikaz))
                spustAkci(m);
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
            if (!(t.priznaky & TpSipka))
                w->setCursor(Qt::PointingHandCursor);
        }
        m_tlacitka.insert(jmeno, a);
        m_tlacitkoAkce.insert(a, {akce(prikaz), bool(t.priznaky & TpZalozka)});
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
    obnovZamky();
}

void TFH::obnovZamky()
{
    const Klavesnice& k = PlatformaKlavesnice();
    // A lock that is off is shown greyed.
    m_num->setEnabled(k.numLock());
    m_caps->setEnabled(k.capsLock());
}

