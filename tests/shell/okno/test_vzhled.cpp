// Line numbers and colouring by the kind of file, switched in "&Vzhled" and remembered.
#include "kalvotest.h"
#include "settings/ini.h"
#include "shell/dokumenty/soubory.h"
#include "shell/editor/tmedit.h"
#include "shell/okno/tfh.h"

#include <QAction>
#include <QtTest>

using Ob = TMEdit::Obarveni;
Q_DECLARE_METATYPE(TMEdit::Obarveni)

class TestVzhled : public QObject {
    Q_OBJECT
    static QString soubor(const TestProstredi& p, const QString& jmeno, const QByteArray& obsah)
    {
        const QString c = p.dir.filePath(jmeno);
        QFile f(c);
        if (f.open(QIODevice::WriteOnly))
            f.write(obsah);
        return c;
    }
    static TMEdit* otevri(TFH& fh, const QString& cesta)
    {
        Otevri(fh, cesta);
        QApplication::processEvents();
        return fh.DejActMemo();
    }

private slots:
    void podleJmena_data();
    void podleJmena();
    void obarveniSouboru();
    void prepnutiAPamet();
    void cislaRadek();
    void jinyNazev();
    void jednoPismoBezObarveni_data();
    void jednoPismoBezObarveni();
};

void TestVzhled::podleJmena_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<Ob>("obarveni");
    QTest::newRow("html") << "/a/b.html" << Ob::Html;
    QTest::newRow("HTM, upper case") << "/a/B.HTM" << Ob::Html;
    QTest::newRow("bat") << "x.bat" << Ob::Davka;
    QTest::newRow("cmd") << "x.Cmd" << Ob::Davka;
    QTest::newRow("ini") << "/etc/kalvo.ini" << Ob::Nastaveni;
    QTest::newRow("txt") << "new.txt" << Ob::Zadne;
    QTest::newRow("no extension") << "README" << Ob::Zadne;
    QTest::newRow("dot in a folder only") << "/a/x.html/soubor" << Ob::Zadne;
    QTest::newRow("html in the middle") << "a.html.txt" << Ob::Zadne;
}

void TestVzhled::podleJmena()
{
    QFETCH(QString, jmeno);
    QFETCH(Ob, obarveni);
    QCOMPARE(TMEdit::ObarveniPodleJmena(jmeno), obarveni);
}

void TestVzhled::obarveniSouboru()
{
    // A page is coloured (a tag in another style than its text); a plain text has no
    // lexer and no style memory at all.
    TestProstredi p;
    p.bezPrazdneho();
    TFH fh;
    fh.resize(600, 400);
    QVERIFY(UkazOkno(fh));
    TMEdit* h = otevri(fh, soubor(p, QStringLiteral("a.html"), "<p>text</p>\r\n"));
    QVERIFY(h);
    QCOMPARE(h->obarveni(), Ob::Html);
    QVERIFY(h->maStyly());
    QTRY_VERIFY(h->stylZnaku(1) != h->stylZnaku(4));
    TMEdit* t = otevri(fh, soubor(p, QStringLiteral("b.txt"), "<p>text</p>\r\n"));
    QCOMPARE(t->obarveni(), Ob::Zadne);
    QVERIFY(!t->maStyly());
    QCOMPARE(t->text(), QStringLiteral("<p>text</p>\r"));
    QCOMPARE(otevri(fh, soubor(p, QStringLiteral("c.bat"), "@echo off\r\n"))->obarveni(), Ob::Davka);
    QCOMPARE(otevri(fh, soubor(p, QStringLiteral("d.ini"), "[a]\r\nb=1\r\n"))->obarveni(), Ob::Nastaveni);
}

void TestVzhled::prepnutiAPamet()
{
    TestProstredi p;
    p.bezPrazdneho();
    const QString stranka = soubor(p, QStringLiteral("a.html"), "<b>x</b>\r\n");
    {
        TFH fh;
        QVERIFY(UkazOkno(fh));
        TMEdit* h = otevri(fh, stranka);
        fh.ObnovMenu(QStringLiteral("MVzhled"));
        QVERIFY(fh.akce(QStringLiteral("MVBarvy"))->isChecked());
        QVERIFY(fh.Spust(QStringLiteral("MVBarvy")));
        QCOMPARE(h->obarveni(), Ob::Zadne);
        QVERIFY(!fh.akce(QStringLiteral("MVBarvy"))->isChecked());
        QCOMPARE(h->text(), QStringLiteral("<b>x</b>\r"));
        QCOMPARE(h->DocState, 0);   // colouring is no change of the text
        QCOMPARE(CtiIniLog(p.ini(), QStringLiteral("Vzhled"), QStringLiteral("obarveni"), true), false);
        h->DocState = 0;
    }
    TFH fh;
    QVERIFY(UkazOkno(fh));
    TMEdit* h = otevri(fh, stranka);
    QCOMPARE(h->obarveni(), Ob::Zadne);
    fh.ObnovMenu(QStringLiteral("MVzhled"));
    QVERIFY(!fh.akce(QStringLiteral("MVBarvy"))->isChecked());
    QVERIFY(fh.Spust(QStringLiteral("MVBarvy")));
    QCOMPARE(h->obarveni(), Ob::Html);
    QCOMPARE(CtiIniLog(p.ini(), QStringLiteral("Vzhled"), QStringLiteral("obarveni"), false), true);
}

void TestVzhled::cislaRadek()
{
    // Off at first; on for every open and every later document; the margin grows with
    // the number of lines; remembered for the next start.
    TestProstredi p;
    p.bezPrazdneho();
    {
        TFH fh;
        QVERIFY(UkazOkno(fh));
        TMEdit* a = fh.NewMemo(QStringLiteral("new.txt"));
        fh.DE();
        QCOMPARE(a->sirkaCisel(), 0);
        QVERIFY(fh.Spust(QStringLiteral("MVCisla")));
        QVERIFY(a->cislaRadek());
        const int uzka = a->sirkaCisel();
        QVERIFY(uzka > 0);
        a->setText(QString(100000, QLatin1Char('\r')));
        QTRY_VERIFY(a->sirkaCisel() > uzka);
        TMEdit* b = fh.NewMemo(QStringLiteral("new.txt"));
        fh.DE();
        QVERIFY(b->sirkaCisel() > 0);
        a->DocState = b->DocState = 0;
    }
    QVERIFY(CtiIniLog(p.ini(), QStringLiteral("Vzhled"), QStringLiteral("cislaradek"), false));
    TFH fh;
    QVERIFY(UkazOkno(fh));
    TMEdit* c = fh.NewMemo(QStringLiteral("new.txt"));
    fh.DE();
    QVERIFY(c->sirkaCisel() > 0);
    fh.ObnovMenu(QStringLiteral("MVzhled"));
    QVERIFY(fh.akce(QStringLiteral("MVCisla"))->isChecked());
    QVERIFY(fh.Spust(QStringLiteral("MVCisla")));
    QCOMPARE(c->sirkaCisel(), 0);
}

void TestVzhled::jinyNazev()
{
    // A plain text that gets a page's name (saved under it) is coloured from then on,
    // with its text and selection intact and no change reported.
    TestProstredi p;
    p.bezPrazdneho();
    TFH fh;
    QVERIFY(UkazOkno(fh));
    TMEdit* m = otevri(fh, soubor(p, QStringLiteral("a.txt"), "<i>Žluťoučký</i>\r\nkůň\r\n"));
    QVERIFY(!m->maStyly());
    const QString pred = m->text();
    m->setSel(3, 4);
    m->FileName = p.dir.filePath(QStringLiteral("a.html"));
    fh.DE();
    QCOMPARE(m->obarveni(), Ob::Html);
    QVERIFY(m->maStyly());
    QCOMPARE(m->text(), pred);
    QCOMPARE(m->selStart(), 3);
    QCOMPARE(m->selLength(), 4);
    QCOMPARE(m->DocState, 0);
    QTest::keyClicks(m->sciWidget(), QStringLiteral("x"));
    QCOMPARE(m->text(), QString(pred).replace(3, 4, QStringLiteral("x")));
    QCOMPARE(m->DocState, 1);
    m->DocState = 0;
}

QTEST_MAIN(TestVzhled)
#include "test_vzhled.moc"

void TestVzhled::jednoPismoBezObarveni_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<bool>("vypnout");   // else the document takes a plain name
    QTest::newRow("page, colouring off") << "a.html" << QByteArray("<p class=\"x\">text</p><!-- k -->\r\n") << true;
    QTest::newRow("page saved as .txt") << "a.html" << QByteArray("<p class=\"x\">text</p><!-- k -->\r\n") << false;
    QTest::newRow("batch, colouring off") << "c.bat" << QByteArray("@echo off\r\nrem x\r\n") << true;
    QTest::newRow("settings saved as .txt") << "d.ini" << QByteArray("[a]\r\nb=1\r\n; k\r\n") << false;
}

void TestVzhled::jednoPismoBezObarveni()
{
    // Without colouring every character shows in the document's one font.
    QFETCH(QString, jmeno);
    QFETCH(QByteArray, obsah);
    QFETCH(bool, vypnout);
    TestProstredi p;
    p.bezPrazdneho();
    TFH fh;
    fh.resize(600, 400);
    QVERIFY(UkazOkno(fh));
    TMEdit* m = otevri(fh, soubor(p, jmeno, obsah));
    QVERIFY(m);
    const auto obarveno = [m] {
        for (int i = 0; i < m->length(); ++i)
            if (m->stylZnaku(i) != 0)
                return true;
        return false;
    };
    QTRY_VERIFY(obarveno());
    if (vypnout) {
        QVERIFY(fh.Spust(QStringLiteral("MVBarvy")));
    } else {
        m->FileName = p.dir.filePath(QStringLiteral("x.txt"));
        fh.DE();
    }
    QCOMPARE(m->obarveni(), Ob::Zadne);
    QApplication::processEvents();
    for (int i = 0; i < m->length(); ++i) {
        const QFont f = m->styleFont(m->stylZnaku(i));
        QCOMPARE(f.family(), m->fontName());
        QCOMPARE(f.pointSize(), m->fontSize());
    }
    m->DocState = 0;
}
