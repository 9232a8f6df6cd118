// Find: the search primitive, "Najít další", the find dialog and delete lines containing.
#include "editing/hledani/hledstav.h"
#include "editing/hledani/hledani.h"
#include "okno_hledani.h"
#include "settings/historie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

class TestHled : public QObject {
    Q_OBJECT
    static void radio(TFHled& d, const char* jmeno)
    {
        auto* r = d.findChild<QRadioButton*>(QLatin1String(jmeno));
        QVERIFY(r);
        r->click();
    }
    static void hledej(TFH& fh, const QString& text)
    {
        Obsluha<TFHled> o([&](TFHled& d) {
            d.ComboBox1->clearEditText();
            QTest::keyClicks(d.ComboBox1->lineEdit(), text);
            QTest::keyClick(d.ComboBox1->lineEdit(), Qt::Key_Return);
        });
        fh.Spust(QStringLiteral("MFFind"));
        QCOMPARE(o.pocet, 1);
    }

private slots:
    void rozsahy_data();
    void rozsahy();
    void predvyplneni_data();
    void predvyplneni();
    void strazceOdmita();
    void pravidla();
    void okAZrus();
    void vsechnyDokumenty();
    void historie();
    void znaky();
    void mazaniRadku_data();
    void mazaniRadku();
    void mazaniRadkuVelkeho_data();
    void mazaniRadkuVelkeho();
    void spatnyVstup();
};

void TestHled::rozsahy_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("l");
    QTest::addColumn<QString>("co");
    QTest::addColumn<int>("rozsah");
    QTest::addColumn<int>("smer");
    QTest::addColumn<int>("pocatek");
    QTest::addColumn<bool>("cela");
    QTest::addColumn<bool>("vel");
    QTest::addColumn<int>("kde");
    // "ab" stands at 0, 3, 6 and 9.
    const QString t = QStringLiteral("ab ab ab ab");
    QTest::newRow("sel fwd: first inside") << t << 2 << 6 << "ab" << 1 << 0 << 0 << false << false << 3;
    QTest::newRow("sel fwd: ends exactly") << t << 4 << 4 << "ab" << 1 << 0 << 0 << false << false << 6;
    QTest::newRow("sel fwd: crossing the end") << t << 4 << 3 << "ab" << 1 << 0 << 0 << false << false << -1;
    QTest::newRow("sel fwd: origin ignored") << t << 2 << 6 << "ab" << 1 << 0 << 1 << false << false << 3;
    QTest::newRow("sel back: nearest the end") << t << 2 << 8 << "ab" << 1 << 1 << 0 << false << false << 6;
    QTest::newRow("caret fwd after selection") << t << 3 << 2 << "ab" << 0 << 0 << 0 << false << false << 6;
    QTest::newRow("caret fwd in a word") << t << 4 << 0 << "ab" << 0 << 0 << 0 << false << false << 6;
    QTest::newRow("caret fwd: none after") << t << 10 << 0 << "ab" << 0 << 0 << 0 << false << false << -1;
    QTest::newRow("caret back: not the selected") << t << 6 << 2 << "ab" << 0 << 1 << 0 << false << false << 3;
    QTest::newRow("caret back in a word") << t << 7 << 0 << "ab" << 0 << 1 << 0 << false << false << 3;
    QTest::newRow("caret back: none before") << t << 1 << 0 << "ab" << 0 << 1 << 0 << false << false << -1;
    QTest::newRow("from beginning") << t << 7 << 0 << "ab" << 0 << 0 << 1 << false << false << 0;
    QTest::newRow("from end") << t << 2 << 0 << "ab" << 0 << 1 << 1 << false << false << 9;
    // "abc" at 0 (Abc), 4 (in abcd), 10 (in xabc), 14.
    const QString w = QStringLiteral("Abc abcd xabc abc");
    QTest::newRow("any case, any word") << w << 0 << 0 << "abc" << 0 << 0 << 1 << false << false << 0;
    QTest::newRow("case") << w << 0 << 0 << "abc" << 0 << 0 << 1 << false << true << 4;
    QTest::newRow("whole words") << w << 0 << 0 << "abc" << 0 << 0 << 1 << true << false << 0;
    QTest::newRow("whole words and case") << w << 0 << 0 << "abc" << 0 << 0 << 1 << true << true << 14;
    QTest::newRow("whole words backward") << w << 0 << 0 << "ABC" << 0 << 1 << 1 << true << false << 14;
    QTest::newRow("line break") << QStringLiteral("ab\ncd") << 0 << 0 << "\r" << 0 << 0 << 0 << false << false << 2;
    QTest::newRow("empty document") << QString() << 0 << 0 << "a" << 0 << 0 << 1 << false << false << -1;
    QTest::newRow("empty search text") << t << 0 << 0 << "" << 0 << 0 << 1 << false << false << -1;
}

void TestHled::rozsahy()
{
    QFETCH(QString, text);
    QFETCH(int, s);
    QFETCH(int, l);
    QFETCH(QString, co);
    QFETCH(int, rozsah);
    QFETCH(int, smer);
    QFETCH(int, pocatek);
    QFETCH(bool, cela);
    QFETCH(bool, vel);
    QFETCH(int, kde);
    TestProstredi p;
    TFH fh;
    TMEdit* m = Dokument(fh, text);
    m->setSel(s, l);
    QCOMPARE(HledejText(m, co, rozsah, smer, pocatek, cela, vel), kde >= 0);
    // A failed search leaves the selection alone.
    QCOMPARE(m->selStart(), kde >= 0 ? kde : s);
    QCOMPARE(m->selLength(), kde >= 0 ? int(co.size()) : l);
}

void TestHled::predvyplneni_data()
{
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("l");
    QTest::addColumn<QString>("pole");
    QTest::addColumn<int>("rozsah");
    const QString t = QStringLiteral("jedna dva\r   tři  čtyři");
    QTest::newRow("selection") << 2 << 9 << "dna dva\r " << 1;
    QTest::newRow("caret in a word") << 1 << 0 << "jedna" << 0;
    QTest::newRow("caret in a word of line 2") << 15 << 0 << "tři" << 0;
    QTest::newRow("caret on blanks") << 17 << 0 << "tři" << 0;
    QTest::newRow("caret on leading blanks") << 11 << 0 << "tři" << 0;
}

void TestHled::predvyplneni()
{
    QFETCH(int, s);
    QFETCH(int, l);
    QFETCH(QString, pole);
    QFETCH(int, rozsah);
    TestProstredi p;
    TFH fh;
    TMEdit* m = Dokument(fh, QStringLiteral("jedna dva\r   tři  čtyři"));
    m->setSel(s, l);
    TFHled d(fh);
    QCOMPARE(d.windowTitle(), QStringLiteral("Hledání"));
    QCOMPARE(d.ComboBox1->currentText(), pole);
    QCOMPARE(d.rozsah(), rozsah);
    QCOMPARE(d.pocatek(), rozsah);   // a selection fixes the origin on beginning/end
    QCOMPARE(d.RPocatek->isEnabled(), rozsah == 0);
    QVERIFY(!d.ChCela->isChecked() && !d.ChVel->isChecked());
    QCOMPARE(d.smer(), 0);
    QCOMPARE(d.soubor(), 0);
}

void TestHled::strazceOdmita()
{
    // The layout guard says no: no prefill, and the defaults stay.
    TestProstredi p;
    TFH fh;
    TMEdit* m = Dokument(fh, QStringLiteral("jedna dva"));
    m->setSel(0, 5);
    QFile ini(p.ini());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Nastaveni]\r\nUlozCZ=0\r\nUlozCZCislo=zadna\r\n");
    ini.close();
    ZpravaSeam::Skriptuj({TlNe});
    TFHled d(fh);
    QCOMPARE(ZpravaSeam::Zaznamy().size(), 1);
    QVERIFY(d.ComboBox1->currentText().isEmpty());
    QCOMPARE(d.rozsah(), 0);
    QVERIFY(d.RPocatek->isEnabled());
}

void TestHled::pravidla()
{
    TestProstredi p;
    TFH fh;
    fh.resize(800, 600);
    fh.move(50, 40);
    Dokument(fh, QStringLiteral("abc"));
    TFHled d(fh);
    QCOMPARE(d.frameGeometry().right(), fh.frameGeometry().right());
    QCOMPARE(d.y(), fh.frameGeometry().y());

    radio(d, "RSmer1");
    radio(d, "RRozsah1");
    QCOMPARE(d.pocatek(), 1);
    QVERIFY(!d.RPocatek->isEnabled());
    radio(d, "RRozsah0");
    QVERIFY(d.RPocatek->isEnabled());
    radio(d, "RPocatek0");
    radio(d, "RRozsah1");
    radio(d, "RSoubor1");
    QCOMPARE(d.smer(), 0);
    QCOMPARE(d.pocatek(), 1);
    QCOMPARE(d.rozsah(), 0);
    QVERIFY(!d.RSmer->isEnabled() && !d.RPocatek->isEnabled() && !d.RRozsah->isEnabled());
    radio(d, "RSoubor0");
    QVERIFY(d.RSmer->isEnabled() && d.RPocatek->isEnabled() && d.RRozsah->isEnabled());
}

void TestHled::okAZrus()
{
    TestProstredi p;
    TFH fh;
    TMEdit* m = Dokument(fh, QStringLiteral("Raz dva raz"));
    m->setSel(2, 0);
    {
        // Backward from the end, match case.
        Obsluha<TFHled> o([](TFHled& d) {
            d.ComboBox1->clearEditText();
            QTest::keyClicks(d.ComboBox1->lineEdit(), QStringLiteral("Raz"));
            d.ChVel->click();
            radio(d, "RSmer1");
            radio(d, "RPocatek1");
            QTest::keyClick(d.ComboBox1->lineEdit(), Qt::Key_Return);
        });
        fh.Spust(QStringLiteral("MFFind"));
    }
    QCOMPARE(m->selStart(), 0);
    QCOMPARE(m->selLength(), 3);
    QCOMPARE(fh.stav<HledStav>().HledText, QStringLiteral("Raz"));
    QVERIFY(fh.stav<HledStav>().HledVel && !fh.stav<HledStav>().HledCela);
    QCOMPARE(fh.stav<HledStav>().HledSmer, 1);
    QVERIFY(Zpravy().isEmpty());

    // Escape: nothing searched, nothing remembered.
    {
        Obsluha<TFHled> o([](TFHled& d) {
            QTest::keyClicks(d.ComboBox1->lineEdit(), QStringLiteral("dva"));
            QTest::keyClick(d.ComboBox1->lineEdit(), Qt::Key_Escape);
        });
        fh.Spust(QStringLiteral("MFFind"));
    }
    QCOMPARE(m->selStart(), 0);
    QCOMPARE(fh.stav<HledStav>().HledText, QStringLiteral("Raz"));
    QCOMPARE(HistorieNacti(p.ini(), Ini::FindTXT), QStringList{QStringLiteral("Raz")});

    // Not found: the message, and nothing left for F3.
    hledej(fh, QStringLiteral("tri"));
    QCOMPARE(Zpravy(), QStringList{QStringLiteral("Hledaný text nenalezen")});
    QVERIFY(fh.stav<HledStav>().HledText.isEmpty());
    QVERIFY(!fh.akce(QStringLiteral("MFFindNext"))->isEnabled() || !fh.Spust(QStringLiteral("MFFindNext")));
}

void TestHled::vsechnyDokumenty()
{
    TestProstredi p;
    TFH fh;
    TMEdit* a = Dokument(fh, QStringLiteral("nic tu"));
    a->setSel(2, 0);
    Dokument(fh, QStringLiteral("ani tu"));
    TMEdit* c = Dokument(fh, QStringLiteral("x cil y cil"));
    c->setSel(11, 0);   // all documents search each from its beginning
    fh.AktivujIndex(0);
    {
        Obsluha<TFHled> o([](TFHled& d) {
            d.ComboBox1->clearEditText();
            QTest::keyClicks(d.ComboBox1->lineEdit(), QStringLiteral("cil"));
            radio(d, "RSoubor1");
            d.BOK->click();
        });
        fh.Spust(QStringLiteral("MFFind"));
    }
    QCOMPARE(fh.aktIndex(), 2);
    QCOMPARE(c->selStart(), 2);
    QCOMPARE(fh.stav<HledStav>().HledSoubor, 1);
    QVERIFY(fh.Spust(QStringLiteral("MFFindNext")));
    QCOMPARE(c->selStart(), 8);
    QVERIFY(Zpravy().isEmpty());
    fh.Spust(QStringLiteral("MFFindNext"));
    QCOMPARE(Zpravy(), QStringList{QStringLiteral("Hledaný text nenalezen")});
    QCOMPARE(fh.aktIndex(), 2);   // no wrap to the first tab
    QCOMPARE(c->selStart(), 8);
    QCOMPARE(a->selStart(), 2);
    QCOMPARE(fh.stav<HledStav>().HledText, QStringLiteral("cil"));   // F3 keeps it
}

void TestHled::historie()
{
    TestProstredi p;
    TFH fh;
    Dokument(fh, QStringLiteral("Abc"));
    hledej(fh, QStringLiteral("Abc"));
    hledej(fh, QStringLiteral("abc"));
    hledej(fh, QStringLiteral("  uvod "));
    {
        TFHled d(fh);
        QCOMPARE(d.ComboBox1->count(), 2);
        QCOMPARE(d.ComboBox1->itemText(0), QStringLiteral("  uvod "));
        QCOMPARE(d.ComboBox1->itemText(1), QStringLiteral("abc"));
    }
    for (int i = 1; i <= 21; ++i)
        hledej(fh, QStringLiteral("t%1").arg(i));
    TFHled d(fh);
    QCOMPARE(d.ComboBox1->count(), 20);
    QCOMPARE(d.ComboBox1->itemText(0), QStringLiteral("t21"));
    QCOMPARE(d.ComboBox1->itemText(19), QStringLiteral("t2"));
}

void TestHled::znaky()
{
    TestProstredi p;
    TFH fh;
    Dokument(fh, QStringLiteral("ab\rcd\tef"));
    auto znak = [&](Qt::Key pismeno, const QString& ocekavany) {
        Obsluha<TFHled> o([&](TFHled& d) {
            QTest::keyClicks(d.ComboBox1->lineEdit(), QStringLiteral("xyz"));
            emit d.ComboBox1->lineEdit()->customContextMenuRequested(QPoint(2, 2));
            QVERIFY(d.PMZnak->isVisible());
            QTest::keyClick(d.PMZnak, pismeno);   // the item's accelerator
            QVERIFY(!d.PMZnak->isVisible());
            QCOMPARE(d.ComboBox1->currentText(), ocekavany);
            QTest::keyClick(d.ComboBox1->lineEdit(), Qt::Key_Enter);
        });
        fh.Spust(QStringLiteral("MFFind"));
    };
    znak(Qt::Key_T, QStringLiteral("\t"));
    QCOMPARE(fh.DejActMemo()->selStart(), 5);
    QCOMPARE(fh.stav<HledStav>().HledText, QStringLiteral("\t"));
    fh.DejActMemo()->setSel(0, 0);
    znak(Qt::Key_K, QStringLiteral("\r"));
    QCOMPARE(fh.DejActMemo()->selStart(), 2);
    QCOMPARE(fh.stav<HledStav>().HledText, QStringLiteral("\r"));
    // The line break comes back from the quoted history as itself.
    TFHled d(fh);
    QCOMPARE(d.ComboBox1->itemText(0), QStringLiteral("\r"));
    QCOMPARE(d.ComboBox1->itemText(1), QStringLiteral("\t"));
}

void TestHled::mazaniRadku_data()
{
    QTest::addColumn<QString>("smer");
    QTest::addColumn<bool>("vsechny");
    QTest::addColumn<int>("kurzor");
    QTest::addColumn<QString>("prvni");
    QTest::addColumn<QString>("druhy");
    // "pryc" stands on lines 2, 5 and 9 of the first document, on 1 and 3 (the last) of the second.
    const QString zbytek = QStringLiteral("ř1\rř3\rř4\rř6\rř7\rř8\rř10");
    const QString druhy = QStringLiteral("pryc a\rb\rc pryc");
    QTest::newRow("forward from line 1") << "RSmer0" << false << 0 << zbytek << druhy;
    QTest::newRow("backward from the end") << "RSmer1" << false << -1 << zbytek << druhy;
    QTest::newRow("backward from line 6") << "RSmer1" << false << 25 << QStringLiteral("ř1\rř3\rř4\rř6\rř7\rř8\rř9 pryc\rř10")
                                          << druhy;
    QTest::newRow("all documents") << "RSmer0" << true << -1 << zbytek << QStringLiteral("b\r");
}

void TestHled::mazaniRadku()
{
    QFETCH(QString, smer);
    QFETCH(bool, vsechny);
    QFETCH(int, kurzor);
    QFETCH(QString, prvni);
    QFETCH(QString, druhy);
    TestProstredi p;
    TFH fh;
    QStringList radky;
    for (int i = 1; i <= 10; ++i)
        radky << (i == 2 || i == 5 || i == 9 ? QStringLiteral("ř%1 pryc").arg(i) : QStringLiteral("ř%1").arg(i));
    const QString puvodni = radky.join(u'\r');
    TMEdit* m = Dokument(fh, puvodni);
    TMEdit* m2 = Dokument(fh, QStringLiteral("pryc a\rb\rc pryc"));
    fh.AktivujIndex(0);
    m->setSel(kurzor < 0 ? m->length() : kurzor, 0);
    auto smaz = [&](bool ok) {
        Obsluha<TFHled> o([&](TFHled& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Vymazání řádku obsahující"));
            d.ComboBox1->clearEditText();
            QTest::keyClicks(d.ComboBox1->lineEdit(), QStringLiteral("pryc"));
            radio(d, qPrintable(smer));
            if (vsechny)
                radio(d, "RSoubor1");
            QTest::keyClick(d.ComboBox1->lineEdit(), ok ? Qt::Key_Return : Qt::Key_Escape);
        });
        fh.Spust(QStringLiteral("MERadkaPrycKdyz"));
        QCOMPARE(o.pocet, 1);
    };
    smaz(true);
    QCOMPARE(m->text(), prvni);
    QCOMPARE(m2->text(), druhy);
    QVERIFY(Zpravy().isEmpty());
    m->undo();   // one step for the user
    QCOMPARE(m->text(), puvodni);

    // A cancelled dialog deletes nothing, though a search text is remembered.
    fh.AktivujIndex(0);
    m->setSel(0, 0);
    fh.stav<HledStav>().HledText = QStringLiteral("pryc");
    smaz(false);
    QCOMPARE(m->text(), puvodni);
}

void TestHled::mazaniRadkuVelkeho_data()
{
    QTest::addColumn<int>("smer");
    QTest::newRow("forward") << 0;
    QTest::newRow("backward") << 1;
}

void TestHled::mazaniRadkuVelkeho()
{
    // Past 2.5 MB of UTF-8, the lines go in several pieces; the last line, without a
    // line break, goes too.
    QFETCH(int, smer);
    QStringList radky, zbyle;
    int zbyva = 0;   // length of the kept lines with their breaks
    int kurzor = 0;
    for (int i = 0, bajty = 0;; ++i) {
        const bool pryc = i % 7 == 3;
        const QString r = QStringLiteral("ř%1 ěščřžýáíé%2").arg(i).arg(pryc ? QStringLiteral(" PRYC") : QString());
        radky << r;
        bajty += int(r.toUtf8().size()) + 1;
        if (!pryc) {
            zbyle << r;
            zbyva += int(r.size()) + 1;
        } else if (smer == 0 || i == 3) {
            kurzor = zbyva;   // where this line starts once the ones before are gone
        }
        if (pryc && bajty >= 2'500'000)
            break;
    }
    const QString puvodni = radky.join(u'\r');
    QString ocekavany = zbyle.join(u'\r');
    ocekavany += u'\r';   // the break of the line before the last one stays
    TestProstredi p;
    TFH fh;
    TMEdit* m = Dokument(fh, puvodni);
    // As the search leaves it: the match it starts from selected.
    m->setSel(int(smer == 0 ? puvodni.indexOf(QStringLiteral("PRYC")) : puvodni.lastIndexOf(QStringLiteral("PRYC"))), 4);
    SmazRadkyDavkou(m, HledStav{QStringLiteral("pryc"), false, false, smer, 0});
    QVERIFY(m->text() == ocekavany);
    QCOMPARE(m->selStart(), kurzor);
    QCOMPARE(m->selLength(), 0);
    m->undo();   // one step for the user
    QVERIFY(m->text() == puvodni);
}

void TestHled::spatnyVstup()
{
    TestProstredi p;
    TFH fh;
    {
        Obsluha<TFHled> o([](TFHled&) {});
        for (const char* c : {"MFFind", "MFFindNext", "MERadkaPrycKdyz"})
            fh.Spust(QLatin1String(c));
        QCOMPARE(o.pocet, 0);
    }
    QVERIFY(FindNext(fh) == false);
    QVERIFY(Zpravy().isEmpty());

    Dokument(fh, QString());
    hledej(fh, QStringLiteral("a"));
    hledej(fh, QString());
    fh.DejActMemo()->setText(QStringLiteral("abcd ").repeated(20000));
    hledej(fh, QString(10000, u'a'));
    QCOMPARE(Zpravy(), QStringList(3, QStringLiteral("Hledaný text nenalezen")));
    QCOMPARE(fh.DejActMemo()->selLength(), 0);
}

QTEST_MAIN(TestHled)
#include "test_hled.moc"
