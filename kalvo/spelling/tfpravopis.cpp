#include "spelling/tfpravopis.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFPravopis::TFPravopis(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FPravopis"));
    setWindowTitle(QStringLiteral("Pravopis"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    auto* g = new QGridLayout(this);
    g->setContentsMargins(6, 6, 6, 6);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);

    auto* pole = new QVBoxLayout;
    pole->setSpacing(2);
    auto popisek = [&](const QString& text, QWidget* w) {
        auto* l = new QLabel(text, this);
        l->setBuddy(w);
        pole->addWidget(l);
        pole->addWidget(w);
    };
    ENeni = new QLineEdit(this);
    ENeni->setObjectName(QStringLiteral("ENeni"));
    ENeni->setEnabled(false);
    popisek(QStringLiteral("Není ve slovníku:"), ENeni);
    EZmena = new QLineEdit(this);
    EZmena->setObjectName(QStringLiteral("EZmena"));
    popisek(QStringLiteral("Zaměnit na:"), EZmena);
    LBNavrh = new QListWidget(this);
    LBNavrh->setObjectName(QStringLiteral("LBNavrh"));
    popisek(QStringLiteral("Návrhy:"), LBNavrh);
    g->addLayout(pole, 0, 0);

    auto* tl = new QVBoxLayout;
    tl->setSpacing(3);
    BPreskoc = tlacitko("BPreskoc", QStringLiteral("&Přeskočit"), Preskocit);
    BPreskocVse = tlacitko("BPreskocVse", QStringLiteral("Př&eskakovat"), PreskakovatVse);
    BZamena = tlacitko("BZamena", QStringLiteral("Z&aměnit"), Zamenit);
    BZamenaVse = tlacitko("BZamenaVse", QStringLiteral("Zaměňo&vat"), ZamenovatVse);
    BPridat = tlacitko("BPridat", QStringLiteral("Při&dat"), Pridat);
    BCancel = tlacitko("BCancel", QStringLiteral("Cancel"), Zrusit);
    for (QPushButton* b : {BPreskoc, BPreskocVse, BZamena, BZamenaVse, BPridat, BCancel})
        tl->addWidget(b);
    tl->addStretch();
    g->addLayout(tl, 0, 1);
    // Enter in the replacement field replaces the word.
    BZamena->setDefault(true);

    // A click on a suggestion makes it the replacement.
    connect(LBNavrh, &QListWidget::currentTextChanged, EZmena, &QLineEdit::setText);
    connect(LBNavrh, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { EZmena->setText(i->text()); });
    setFixedSize(QSize(222, 211).expandedTo(sizeHint()));
}

QPushButton* TFPravopis::tlacitko(const char* jmeno, const QString& text, int vysledek)
{
    auto* b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(jmeno));
    connect(b, &QPushButton::clicked, this, [this, vysledek] { done(vysledek); });
    return b;
}

void TFPravopis::Nastav(const QString& slovo, const QStringList& navrhy)
{
    LBNavrh->blockSignals(true);
    LBNavrh->clear();
    LBNavrh->addItems(navrhy);
    LBNavrh->blockSignals(false);
    ENeni->setText(slovo);
    EZmena->setText(navrhy.value(0));
    EZmena->selectAll();
    EZmena->setFocus();
}

void TFPravopis::reject() { done(Zrusit); }
