// Commands of the main window itself: tab navigation, window state, toolbar, help, about.
#include "settings/ini.h"
#include "settings/schema.h"
#include "shell/okno/prikazy.h"
#include "shell/okno/tfh.h"
#include "shell/editor/tmedit.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
void oDalsi(TFH& fh, int krok)
{
    const int n = fh.PocetMemo();
    if (n == 0)
        return;
    fh.AktivujIndex((fh.AktIndex() + krok + n) % n);
}

void napoveda(TFH& fh)
{
    // One help window at a time, shown at the topic "info".
    auto* okno = fh.findChild<QDialog*>(QStringLiteral("Napoveda"));
    if (!okno) {
        okno = new QDialog(&fh);
        okno->setObjectName(QStringLiteral("Napoveda"));
        okno->setWindowTitle(QStringLiteral("Kalvo – nápověda"));
        okno->resize(520, 420);
        auto* l = new QVBoxLayout(okno);
        auto* b = new QTextBrowser;
        b->setObjectName(QStringLiteral("NapovedaText"));
        b->setSource(QUrl(QStringLiteral("qrc:/napoveda/kalvo.html")));
        l->addWidget(b);
    }
    okno->findChild<QTextBrowser*>()->scrollToAnchor(QStringLiteral("info"));
    okno->show();
    okno->raise();
}

void about(TFH& fh)
{
    QDialog d(&fh);
    d.setObjectName(QStringLiteral("About"));
    d.setWindowTitle(QStringLiteral("About"));
    auto* l = new QVBoxLayout(&d);
    auto* nazev = new QLabel(QStringLiteral("<b>Kalvo</b>"));
    nazev->setObjectName(QStringLiteral("Nazev"));
    l->addWidget(nazev);
    l->addWidget(new QLabel(QStringLiteral("Verze ") + QStringLiteral(KALVO_VERSION)));
    l->addWidget(new QLabel(QString::fromUtf8(KALVO_DESCRIPTION)));
    l->addWidget(new QLabel(QString::fromUtf8(KALVO_LEGAL)));
    auto* bb = new QDialogButtonBox;
    bb->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    l->addWidget(bb);
    d.exec();
    fh.FocusAkt();
}
}  // namespace

void RegistrujShell(Prikazy& p)
{
    for (int i = 1; i <= 9; ++i)
        p.akce.insert(QStringLiteral("MK%1").arg(i), [i](TFH& fh) { fh.AktivujIndex(i - 1); });
    p.akce.insert(QStringLiteral("MKDalsi"), [](TFH& fh) { oDalsi(fh, 1); });
    p.akce.insert(QStringLiteral("MKPredchozi"), [](TFH& fh) { oDalsi(fh, -1); });
    p.akce.insert(QStringLiteral("MKMax"), [](TFH& fh) {
        if (fh.isMinimized())
            return;
        if (fh.isMaximized())
            fh.showNormal();
        else
            fh.showMaximized();
    });
    p.akce.insert(QStringLiteral("MKMin"), [](TFH& fh) { fh.showMinimized(); });
    p.akce.insert(QStringLiteral("MVPanel"), [](TFH& fh) {
        const bool zobrazit = fh.akce(QStringLiteral("MVPanel"))->isChecked();
        PisIniLog(fh.IniSoubor(), Ini::Vzhled, Ini::Panel, zobrazit);
        fh.toolbar()->setVisible(zobrazit);
    });
    p.akce.insert(QStringLiteral("MPNapoveda"), napoveda);
    p.akce.insert(QStringLiteral("MPAbout"), about);
}
