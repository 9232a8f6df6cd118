// The real message box beside the real main window: where it stands, how wide it is and
// the order of its buttons.
#include "kalvotest.h"
#include "shell/okno/tfh.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <algorithm>

namespace {
struct Videno {
    QRect ramec;
    QStringList tlacitka;   // left to right as shown
    QString vychozi;        // the one Enter presses
    int odpoved = 0;
};

// Shows a real box and reads it while it is up; presses its leftmost button.
Videno ukaz(Druh druh, const QString& text, int tlacitka, const ZpravaVolba& volba = {})
{
    Videno v;
    QTimer::singleShot(0, [&v] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        v.ramec = box->frameGeometry();
        QList<QAbstractButton*> b = box->buttons();
        std::sort(b.begin(), b.end(), [](QAbstractButton* x, QAbstractButton* y) { return x->x() < y->x(); });
        for (QAbstractButton* t : b)
            v.tlacitka << t->text();
        if (box->defaultButton())
            v.vychozi = box->defaultButton()->text();
        b.first()->click();
    });
    v.odpoved = ZpravaDlg(druh, text, tlacitka, volba);
    return v;
}
}  // namespace

class TestZprava : public QObject {
    Q_OBJECT
private slots:
    void init() { ZpravaSeam::Konec(); }
    void naStredOkna();
    void nadDialogem();
    void poradiTlacitek_data();
    void poradiTlacitek();
    void sirkaTitulku();
    void vychoziTlacitko_data();
    void vychoziTlacitko();
};

void TestZprava::naStredOkna()
{
    // A small window in a corner, so that the middle of the screen lies outside it; a
    // dialog has just closed and no window is active yet.
    TestProstredi p;
    ZpravaSeam::Konec();
    TFH fh;
    fh.setGeometry(0, 0, 360, 240);
    fh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fh));
    QVERIFY(!fh.frameGeometry().contains(fh.screen()->geometry().center()));
    {
        QDialog d(&fh);
        QTimer::singleShot(0, &d, &QDialog::accept);
        d.exec();
    }
    QApplication::setActiveWindow(nullptr);
    const Videno v = ukaz(Druh::Informace, QStringLiteral("Hledaný text nenalezen"), TlOK);
    QVERIFY(v.ramec.isValid());
    QVERIFY2(fh.frameGeometry().contains(v.ramec.center()), qPrintable(QStringLiteral("%1,%2")
                                                                          .arg(v.ramec.center().x())
                                                                          .arg(v.ramec.center().y())));
    QCOMPARE(v.odpoved, TlOK);
}

void TestZprava::nadDialogem()
{
    // Asked from inside a dialog: over that dialog, not over the main window.
    TestProstredi p;
    ZpravaSeam::Konec();
    TFH fh;
    fh.setGeometry(0, 0, 700, 500);
    fh.show();
    QDialog d(&fh);
    d.setGeometry(420, 300, 300, 200);
    Videno v;
    QTimer::singleShot(0, &d, [&] {
        v = ukaz(Druh::Potvrzeni, QStringLiteral("Přepsat stávající soubor ?"), TlAno | TlNe);
        d.accept();
    });
    d.exec();
    QVERIFY(v.ramec.isValid());
    QVERIFY(d.frameGeometry().contains(v.ramec.center()));
}

void TestZprava::poradiTlacitek_data()
{
    QTest::addColumn<int>("tlacitka");
    QTest::addColumn<QStringList>("poradi");
    QTest::newRow("replace") << int(TlAno | TlNe | TlZrus | TlVse) << QStringList{QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel"), QStringLiteral("&All")};
    QTest::newRow("save changes") << int(TlAno | TlNe | TlZrus) << QStringList{QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel")};
    QTest::newRow("ok") << int(TlOK) << QStringList{QStringLiteral("OK")};
    QTest::newRow("ok, cancel") << int(TlOK | TlZrus) << QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")};
}

void TestZprava::poradiTlacitek()
{
    QFETCH(int, tlacitka);
    QFETCH(QStringList, poradi);
    const Videno v = ukaz(Druh::Potvrzeni, QStringLiteral("Zaměnit?"), tlacitka);
    QCOMPARE(v.tlacitka, poradi);
}

void TestZprava::sirkaTitulku()
{
    // A short text must not cut the caption.
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    for (Druh d : {Druh::Chyba, Druh::Informace, Druh::Varovani, Druh::Potvrzeni}) {
        const Videno v = ukaz(d, QStringLiteral("x"), TlOK);
        const QString titulek = d == Druh::Chyba ? QStringLiteral("Error") : d == Druh::Informace ? QStringLiteral("Information")
                                : d == Druh::Varovani ? QStringLiteral("Warning") : QStringLiteral("Confirm");
        QVERIFY2(v.ramec.width() >= fm.horizontalAdvance(titulek) + 100, qPrintable(titulek));
    }
}

void TestZprava::vychoziTlacitko_data()
{
    QTest::addColumn<int>("vychozi");
    QTest::addColumn<QString>("text");
    QTest::newRow("first by default") << 0 << "&Yes";
    QTest::newRow("no asked for") << int(TlNe) << "&No";
    QTest::newRow("cancel asked for") << int(TlZrus) << "Cancel";
}

void TestZprava::vychoziTlacitko()
{
    QFETCH(int, vychozi);
    QFETCH(QString, text);
    ZpravaVolba volba;
    volba.vychozi = vychozi;
    const Videno v = ukaz(Druh::Potvrzeni, QStringLiteral("Přepsat ho?"), TlAno | TlNe | TlZrus, volba);
    QCOMPARE(v.vychozi, text);
    QCOMPARE(v.tlacitka.first(), QStringLiteral("&Yes"));   // the order stays
}

QTEST_MAIN(TestZprava)
#include "test_zprava.moc"
