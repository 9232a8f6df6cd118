#include "editing/hledani/prejit.h"

#include "editing/hledani/hled.h"
#include "editing/hledani/hledani_logika.h"
#include "settings/historie.h"
#include "hostitel/hostitel.h"
#include "shell/editor/tmedit.h"
#include "common/zpravadlg.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

TFGoto::TFGoto(Hostitel& fh) : QDialog(fh.okno()), m_fh(fh)
{
    setObjectName(QStringLiteral("TFGoto"));
    setWindowTitle(QStringLiteral("Přejít na"));

    auto* g = new QGridLayout(this);
    g->setContentsMargins(6, 6, 6, 6);
    g->setSpacing(4);
    Label1 = new QLabel(QStringLiteral("Přejít na řádku číslo:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setWordWrap(true);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    Label1->setBuddy(ComboBox1);
    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BCancel = new QPushButton(QStringLiteral("Zruš"), this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    for (QPushButton* b : {BOK, BCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    g->addWidget(Label1, 0, 0, 2, 1);
    g->addWidget(Label2, 0, 1);
    g->addWidget(ComboBox1, 1, 1);
    g->addWidget(BOK, 2, 0);
    g->addWidget(BCancel, 2, 1);

    MPOK = new QMenu(this);
    MPOK->setObjectName(QStringLiteral("MPOK"));
    QAction* ok = MPOK->addAction(QStringLiteral("OK"));
    ok->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    addAction(ok);
    connect(ok, &QAction::triggered, this, [this] {
        m_odmitnuto = false;
        BOKClick();
    });
    connect(BOK, &QPushButton::clicked, this, [this] {
        // A click whose focus change failed the check does not go on.
        if (!m_odmitnuto)
            BOKClick();
        m_odmitnuto = false;
    });
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ComboBox1, &QComboBox::editTextChanged, this, [this] { m_odmitnuto = false; });
    ComboBox1->installEventFilter(this);

    setFixedSize(QSize(172, 89).expandedTo(sizeHint()));
    UmistiVpravoNahoru(*this, *fh.okno());

    ComboBox1->addItems(HistorieNacti(fh.iniSoubor(), Ini::Goto));
    ComboBox1->setCurrentIndex(-1);
    if (TMEdit* m = fh.DejActMemo()) {
        m_n = m->lineFromPos(m->length()) + 1;
        ComboBox1->setEditText(QString::number(m->lineFromPos(m->selStart()) + 1));
    }
    Label2->setText(QStringLiteral("(1-%1)").arg(m_n));
    ComboBox1->setFocus();
}

bool TFGoto::eventFilter(QObject* o, QEvent* e)
{
    if (o == ComboBox1 && e->type() == QEvent::FocusOut && !m_kontrola) {
        const auto duvod = static_cast<QFocusEvent*>(e)->reason();
        // Its own drop-down, another window, or leaving through "Zruš" is no leaving of the field.
        const bool odchod = duvod != Qt::PopupFocusReason && duvod != Qt::ActiveWindowFocusReason
                            && QApplication::focusWidget() != BCancel;
        if (odchod)
            m_odmitnuto = !ComboBox1Exit();
    }
    return QDialog::eventFilter(o, e);
}

bool TFGoto::ComboBox1Exit()
{
    int n = 0;
    QString chyba;
    if (!CeleCislo(ComboBox1->currentText(), n))
        chyba = QStringLiteral("Toto není přípustné číslo");
    else if (n <= 0 || n > m_n)
        chyba = QStringLiteral("Zadané číslo musí být v rozmezí 1-%1").arg(m_n);
    if (chyba.isEmpty())
        return true;
    m_kontrola = true;
    ZpravaDlg(Druh::Varovani, chyba, TlOK);
    ComboBox1->setFocus();
    m_kontrola = false;
    return false;
}

void TFGoto::BOKClick()
{
    TMEdit* m = m_fh.DejActMemo();
    if (!m)
        return;
    int n = 1;
    if (!CeleCislo(ComboBox1->currentText(), n))
        n = 1;
    // A number beyond the text reached OK through Enter: the nearest line.
    n = qBound(1, n, m_n);
    m->setSel(m->lineStart(n - 1), 0);
    m_fh.Chran([&] { HistoriePridej(m_fh.iniSoubor(), Ini::Goto, ComboBox1->currentText()); });
    accept();
}
