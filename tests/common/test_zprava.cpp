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
#include <cerrno>
#include <cstring>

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
    void dlouhyText_data();
    void dlouhyText();
    void chybaIO_data();
    void chybaIO();
};

// The general I/O report keeps its first line and says which file and why.
void TestZprava::chybaIO_data()
{
    QTest::addColumn<int>("chyba");
    QTest::addColumn<QString>("pricina");
    QTest::newRow("disk full") << ENOSPC << QStringLiteral("Na disku není dost místa.");
    QTest::newRow("quota") << EDQUOT << QStringLiteral("Byla překročena disková kvóta.");
    QTest::newRow("permission denied") << EACCES << QStringLiteral("Přístup byl odepřen.");
    QTest::newRow("read-only file system") << EROFS << QStringLiteral("Systém souborů je jen pro čtení.");
    QTest::newRow("file too big") << EFBIG << QStringLiteral("Soubor je pro tento systém souborů příliš velký.");
    QTest::newRow("device error") << EIO << QStringLiteral("Chyba zařízení při čtení nebo zápisu.");
    QTest::newRow("not a regular file") << EINVAL << QStringLiteral("Není to obyčejný soubor.");
    QTest::newRow("any other") << EDOM << QStringLiteral("Systémová chyba: %1.").arg(QString::fromLocal8Bit(std::strerror(EDOM)));
}

void TestZprava::chybaIO()
{
    QFETCH(int, chyba);
    QFETCH(QString, pricina);
    const QString cesta = QStringLiteral("/data/dopis č. 1.txt");
    QCOMPARE(ChybaIO(chyba, cesta),
             QStringLiteral("I/O error ") + QString::number(chyba) + QLatin1Char('\r') + cesta + QLatin1Char('\r') + pricina);
}

void TestZprava::naStredOkna()
{
    // A small window in a corner, so that the middle of the screen lies outside it; a
    // dialog has just closed and no window is active yet.
    TestProstredi p;
    ZpravaSeam::Konec();
    TFH fh;
    fh.setGeometry(0, 0, 360, 240);
    QVERIFY(UkazOkno(fh));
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
    QVERIFY(UkazOkno(fh));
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

void TestZprava::dlouhyText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("okno");
    const QString cesta = QStringLiteral("/home/uzivatel/") + QString(220, QLatin1Char('d')) + QStringLiteral("/a.txt");
    const QString veta = QStringLiteral("Soubor je chráněn proti zápisu. ").repeated(12);
    QTest::newRow("short, window in the middle") << QStringLiteral("Hledaný text nenalezen") << QRect(200, 150, 400, 300);
    QTest::newRow("250-character path") << (QStringLiteral("Soubor je chráněn proti zápisu:\r") + cesta)
                                        << QRect(200, 150, 400, 300);
    QTest::newRow("long sentence") << veta << QRect(150, 100, 500, 400);
    QTest::newRow("path, window at the left edge") << cesta << QRect(0, 150, 360, 240);
}

void TestZprava::dlouhyText()
{
    // Placed by the size the box has once its text is wrapped: centred over the window
    // where the screen allows, whole on the screen always.
    QFETCH(QString, text);
    QFETCH(QRect, okno);
    TestProstredi p;
    ZpravaSeam::Konec();
    TFH fh;
    fh.setGeometry(okno);
    QVERIFY(UkazOkno(fh));
    QVERIFY(QTest::qWaitForWindowExposed(&fh));
    const Videno v = ukaz(Druh::Varovani, text, TlOK);
    QVERIFY(v.ramec.isValid());
    const QRect plocha = fh.screen()->availableGeometry();
    // A path wraps anywhere at the box's widest, which is the width of a small screen.
    QVERIFY(v.ramec.left() >= plocha.left() && v.ramec.top() >= plocha.top());
    QVERIFY(v.ramec.width() > plocha.width() || v.ramec.right() <= plocha.right());
    QVERIFY(v.ramec.bottom() <= plocha.bottom());
    QRect stred(QPoint(0, 0), v.ramec.size());
    stred.moveCenter(fh.frameGeometry().center());
    stred.moveLeft(qMax(plocha.left(), qMin(stred.left(), plocha.right() + 1 - stred.width())));
    stred.moveTop(qBound(plocha.top(), stred.top(), plocha.bottom() + 1 - stred.height()));
    QVERIFY2(qAbs(v.ramec.center().x() - stred.center().x()) <= 1 && qAbs(v.ramec.center().y() - stred.center().y()) <= 1,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(v.ramec.x()).arg(v.ramec.y()).arg(v.ramec.width()).arg(v.ramec.height())));
}

QTEST_MAIN(TestZprava)
#include "test_zprava.moc"
