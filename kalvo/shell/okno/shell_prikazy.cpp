// Commands of the main window itself: tab navigation, window state, toolbar, help, about.
#include "settings/ini.h"
#include "settings/schema.h"
#include "hostitel/prikazy.h"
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
TFH& okno(Hostitel& h) { return static_cast<TFH&>(h); }

void oDalsi(Hostitel& fh, int krok)
{
    const int n = fh.pocetMemo();
    if (n == 0)
        return;
    fh.AktivujIndex((fh.aktIndex() + krok + n) % n);
}

void napoveda(Hostitel& h)
{
    TFH& fh = okno(h);
    // One help window at a time, shown at the topic "info".
    auto* dlg = fh.findChild<QDialog*>(QStringLiteral("Napoveda"));
    if (!dlg) {
        dlg = new QDialog(&fh);
        dlg->setObjectName(QStringLiteral("Napoveda"));
        dlg->setWindowTitle(QStringLiteral("Kalvo – nápověda"));
        dlg->resize(520, 420);
        auto* l = new QVBoxLayout(dlg);
        auto* b = new QTextBrowser;
        b->setObjectName(QStringLiteral("NapovedaText"));
        b->setSource(QUrl(QStringLiteral("qrc:/napoveda/kalvo.html")));
        l->addWidget(b);
    }
    dlg->show();
    dlg->raise();
    // Only once laid out at its shown width: a scroll made before lands elsewhere.
    dlg->findChild<QTextBrowser*>()->scrollToAnchor(QStringLiteral("info"));
}

void about(Hostitel& h)
{
    TFH& fh = okno(h);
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
        p.prikaz(QStringLiteral("MK%1").arg(i), [i](Hostitel& fh) { fh.AktivujIndex(i - 1); });
    p.prikaz(QStringLiteral("MKDalsi"), [](Hostitel& fh) { oDalsi(fh, 1); });
    p.prikaz(QStringLiteral("MKPredchozi"), [](Hostitel& fh) { oDalsi(fh, -1); });
    p.prikaz(QStringLiteral("MKMax"), [](Hostitel& h) {
        TFH& fh = okno(h);
        if (fh.isMinimized())
            return;
        if (fh.isMaximized())
            fh.showNormal();
        else
            fh.showMaximized();
    });
    p.prikaz(QStringLiteral("MKMin"), [](Hostitel& fh) { okno(fh).showMinimized(); });
    p.prikaz(QStringLiteral("MVPanel"), [](Hostitel& h) {
        TFH& fh = okno(h);
        const bool zobrazit = fh.akce(QStringLiteral("MVPanel"))->isChecked();
        PisIniLog(fh.iniSoubor(), Ini::Vzhled, Ini::Panel, zobrazit);
        fh.toolbar()->setVisible(zobrazit);
    });
    p.obnova(QStringLiteral("MVzhled"), [](Hostitel& h) {
        okno(h).akce(QStringLiteral("MVPanel"))->setChecked(okno(h).toolbar()->isVisible());
    });
    p.prikaz(QStringLiteral("MPNapoveda"), napoveda);
    p.prikaz(QStringLiteral("MPAbout"), about);
}
