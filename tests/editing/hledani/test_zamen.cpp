// Replace: the loop ZamenText and the replace dialog.
#include "editing/hledani/hledstav.h"
#include "kalvotest.h"
#include "editing/hledani/hledani.h"
#include "editing/hledani/zamen.h"
#include "okno_hledani.h"
#include "settings/historie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {
const QString Otazka = QStringLiteral("Zaměnit?");

int PocetOtazek()
{
    int n = 0;
    for (const ZpravaSeam::Zaznam& z : ZpravaSeam::Zaznamy())
        n += z.text == Otazka;
    return n;
}

// Fills the replace dialog and confirms it with Enter.
void Vypln(TFZam& d, const QString& co, const QString& cim, bool vsechny)
{
    d.ComboBox1->clearEditText();
    QTest::keyClicks(d.ComboBox1->lineEdit(), co);
    d.ComboBox2->clearEditText();
    QTest::keyClicks(d.ComboBox2->lineEdit(), cim);
    if (vsechny)
        d.findChild<QRadioButton*>(QStringLiteral("RSoubor1"))->click();
    QTest::keyClick(d.ComboBox2->lineEdit(), Qt::Key_Return);
}
}  // namespace

class TestZamen : public QObject {
    Q_OBJECT
private slots:
    void smycka_data();
    void smycka();
    void vyber_data();
    void vyber();
    void vseJakoKazdy_data();
    void vseJakoKazdy();
    void zruseni();
    void oknoOtazky();
    void dialog();
    void vsechnyDokumenty_data();
    void vsechnyDokumenty();
    void velkyDokument_data();
    void velkyDokument();
    void velkyNahodny_data();
    void velkyNahodny();
};

void TestZamen::smycka_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("co");
    QTest::addColumn<QString>("cim");
    QTest::addColumn<int>("smer");
    QTest::addColumn<int>("pocatek");
    QTest::addColumn<int>("kurzor");
    QTest::addColumn<QList<int>>("odpovedi");
    QTest::addColumn<QString>("vysledek");
    QTest::addColumn<int>("kod");
    QTest::addColumn<int>("pocet");
    const QList<int> vse{TlVse};
    QTest::newRow("a -> xyz, all") << "a a a" << "a" << "xyz" << 0 << 1 << 3 << vse << "xyz xyz xyz" << 2 << 3;
    QTest::newRow("a -> aa forward") << "a a a" << "a" << "aa" << 0 << 1 << 3 << vse << "aa aa aa" << 2 << 3;
    QTest::newRow("a -> aa backward") << "a a a" << "a" << "aa" << 1 << 1 << 1 << vse << "aa aa aa" << 2 << 3;
    QTest::newRow("a -> aa backward from the caret") << "a a a" << "a" << "aa" << 1 << 0 << 3 << vse << "aa aa a" << 2 << 2;
    QTest::newRow("yes, no, yes") << "a a a" << "a" << "b" << 0 << 1 << 0 << QList<int>{TlAno, TlNe, TlAno}
                                  << "b a b" << 0 << 2;
    QTest::newRow("no, then all") << "a a a" << "a" << "b" << 0 << 0 << 0 << QList<int>{TlNe, TlVse} << "a b b" << 2 << 2;
    QTest::newRow("empty replacement") << "xaxa" << "a" << "" << 0 << 1 << 0 << vse << "xx" << 2 << 2;
    QTest::newRow("line break -> space") << "ab\rcd\ref" << "\r" << " " << 0 << 1 << 0 << vse << "ab cd ef" << 2 << 2;
    QTest::newRow("line break backward") << "ab\rcd\r" << "\r" << "" << 1 << 1 << 0 << vse << "abcd" << 2 << 2;
    QTest::newRow("not found") << "abc" << "x" << "y" << 0 << 1 << 0 << QList<int>{} << "abc" << 1 << 0;
}

void TestZamen::smycka()
{
    QFETCH(QString, text);
    QFETCH(QString, co);
    QFETCH(QString, cim);
    QFETCH(int, smer);
    QFETCH(int, pocatek);
    QFETCH(int, kurzor);
    QFETCH(QList<int>, odpovedi);
    QFETCH(QString, vysledek);
    QFETCH(int, kod);
    QFETCH(int, pocet);
    TestProstredi p;
    ZpravaSeam::Skriptuj(odpovedi);
    TFH fh;
    TMEdit* m = Dokument(fh, text);
    m->setSel(kurzor, 0);
    int k = 0;
    const int n = ZamenText(m, co, cim, k, false, false, false, false, pocatek, smer, 0);
    QCOMPARE(m->text(), vysledek);
    QCOMPARE(k, kod);
    QCOMPARE(PocetOtazek(), kod == 1 ? 0 : int(odpovedi.size()));
    QCOMPARE(n, pocet);
    QCOMPARE(Zpravy().contains(QStringLiteral("Hledaný text nenalezen")), kod == 1);
    QCOMPARE(m->selLength(), 0);
    if (n > 0) {
        m->undo();   // one edit block
        QCOMPARE(m->text(), text);
    }
}

void TestZamen::vyber_data()
{
    QTest::addColumn<int>("smer");
    QTest::newRow("forward") << 0;
    QTest::newRow("backward") << 1;
}

void TestZamen::vyber()
{
    // The middle two of four; the selection follows the changing length.
    QFETCH(int, smer);
    TestProstredi p;
    ZpravaSeam::Skriptuj({TlAno, TlAno});
    TFH fh;
    TMEdit* m = Dokument(fh, QStringLiteral("a a a a"));
    m->setSel(2, 3);
    int k = 0;
    QCOMPARE(ZamenText(m, QStringLiteral("a"), QStringLiteral("bbb"), k, false, false, false, false, 0, smer, 1), 2);
    QCOMPARE(m->text(), QStringLiteral("a bbb bbb a"));
    QCOMPARE(PocetOtazek(), 2);
    QCOMPARE(k, 0);

    // "&All" inside a selection stops at its end, a -> aa included.
    ZpravaSeam::Skriptuj({TlVse});
    m->setText(QStringLiteral("a a a a"));
    m->setSel(2, 3);
    QCOMPARE(ZamenText(m, QStringLiteral("a"), QStringLiteral("aa"), k, false, false, false, false, 0, smer, 1), 2);
    QCOMPARE(m->text(), QStringLiteral("a aa aa a"));
}

void TestZamen::vseJakoKazdy_data()
{
    // "&All" must leave what answering "&Yes" at every box leaves.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("co");
    QTest::addColumn<QString>("cim");
    QTest::addColumn<bool>("cela");
    QTest::addColumn<int>("smer");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("rozsah");
    QTest::addColumn<bool>("vel");
    QTest::newRow("adjacent whole words, fwd") << "x.x.x. x." << "x." << "yy" << true << 0 << 0 << 0 << 0 << false;
    QTest::newRow("adjacent whole words, back") << "x.x.x. x." << "x." << "yy" << true << 1 << 9 << 0 << 0 << false;
    QTest::newRow("adjacent, same class") << "x.x.x." << "x." << "y." << true << 0 << 0 << 0 << 0 << false;
    QTest::newRow("growing, fwd") << "ab abab" << "ab" << "abab" << false << 0 << 0 << 0 << 0 << false;
    QTest::newRow("growing, back") << "ab abab" << "ab" << "abab" << false << 1 << 7 << 0 << 0 << false;
    QTest::newRow("selection, fwd") << "ab ab ab ab" << "ab" << "c" << false << 0 << 2 << 7 << 1 << false;
    QTest::newRow("selection, back") << "ab ab ab ab" << "ab" << "cccc" << false << 1 << 2 << 7 << 1 << false;
    QTest::newRow("line breaks, back") << "a\r\rb\r" << "\r" << "" << false << 1 << 5 << 0 << 0 << false;
    QTest::newRow("czech text, whole words") << "kůň kůňa kůň" << "kůň" << "kočka" << true << 0 << 0 << 0 << 0 << false;
    QTest::newRow("czech adjacent whole words") << "–ž––ž– –ž–" << "–Ž–" << "yy" << true << 0 << 0 << 0 << 0 << false;
    QTest::newRow("czech adjacent whole words, back") << "–ž––ž– –ž–" << "–Ž–" << "yy" << true << 1 << 10 << 0 << 0 << false;
    // Without case an ASCII term folds a-z only, as Scintilla's search does.
    QTest::newRow("ascii without case") << "kS \u212As k\u017F KS ks" << "ks" << "yy" << false << 0 << 0 << 0 << 0 << false;
    QTest::newRow("ascii without case, back") << "kS \u212As k\u017F KS ks" << "ks" << "yy" << false << 1 << 14 << 0 << 0
                                              << false;
    // A term that overlaps itself matches elsewhere backward than forward.
    QTest::newRow("overlapping, fwd") << "aaaaa baaa" << "aa" << "b" << false << 0 << 0 << 0 << 0 << false;
    QTest::newRow("overlapping, back") << "aaaaa baaa" << "aa" << "b" << false << 1 << 10 << 0 << 0 << false;
    QTest::newRow("case, czech") << "Kůň kůň KŮŇ kůňkůň" << "kůň" << "pes" << false << 0 << 0 << 0 << 0 << true;
    QTest::newRow("case, ascii, back") << "Pes pes PES pesPES" << "PES" << "kůň" << false << 1 << 18 << 0 << 0 << true;
    QTest::newRow("case, selection") << "PES PES PES PES" << "PES" << "x" << false << 0 << 2 << 11 << 1 << true;
    // Whole words as Scintilla's word classes draw them; the term is ASCII or searched
    // with case, so its matches are found in the bytes and judged by Scintilla.
    QTest::newRow("words: digits, underscore") << "pes 2pes pes2 _pes pes_ pes" << "pes" << "kos" << true << 0 << 0 << 0
                                               << 0 << false;
    QTest::newRow("words: czech letters") << "pesů pes čpes PES ÚPES pes" << "pes" << "kůň" << true << 0 << 0 << 0 << 0
                                          << false;
    QTest::newRow("words: dash, en dash, nbsp") << "pes-pes–pes\u00a0pes -pes- –pes– pes\u00a0" << "pes" << "x" << true
                                                << 0 << 0 << 0 << 0 << false;
    QTest::newRow("words: dash, en dash, nbsp, back") << "pes-pes–pes\u00a0pes -pes- –pes– pes\u00a0" << "pes" << "x"
                                                      << true << 1 << 32 << 0 << 0 << false;
    QTest::newRow("words: adjacent") << "pes pespes pes" << "pes" << "kos" << true << 0 << 0 << 0 << 0 << false;
    QTest::newRow("words: adjacent, back") << "pes pespes pes" << "pes" << "kos" << true << 1 << 14 << 0 << 0 << false;
    // After a replacement the next match is judged against the replacement's last (backward:
    // first) character, not the match's.
    QTest::newRow("words: replacement joins the next") << "-pes-pes -pes-pes" << "-pes" << "x-" << true << 0 << 0 << 0
                                                       << 0 << false;
    QTest::newRow("words: replacement keeps the next") << ".x.x.x.x" << ".x" << "y" << true << 0 << 0 << 0 << 0 << false;
    QTest::newRow("words: replacement joins the next, back") << "pes-pes- pes-pes-" << "pes-" << "-x" << true << 1 << 17
                                                             << 0 << 0 << false;
    QTest::newRow("words: replacement keeps the next, back") << "x.x.x.x." << "x." << "y" << true << 1 << 8 << 0 << 0
                                                             << false;
    QTest::newRow("words: vanishing, adjacent") << ".x.x.x a.x" << ".x" << "" << true << 0 << 0 << 0 << 0 << false;
    QTest::newRow("words: vanishing, adjacent, back") << "x.x.x. x.a" << "x." << "" << true << 1 << 10 << 0 << 0 << false;
    QTest::newRow("words: case") << "Pes pes PES pes Pes_ Pes" << "Pes" << "kůň" << true << 0 << 0 << 0 << 0 << true;
    QTest::newRow("words: case, czech, back") << "kůň–Kůň kůňa\u00a0kůň _kůň kůň" << "kůň" << "pes" << true << 1 << 25 << 0
                                              << 0 << true;
    QTest::newRow("words: case, adjacent") << "–Ž–Ž– –Ž–Ž" << "–Ž" << "yy" << true << 0 << 0 << 0 << 0 << true;
    QTest::newRow("words: selection") << "pes pespes pes pes pes" << "pes" << "x" << true << 0 << 4 << 14 << 1 << false;
    QTest::newRow("words: selection, back") << "pes pespes pes pes pes" << "pes" << "xyz" << true << 1 << 4 << 14 << 1
                                            << false;
    QTest::newRow("words: selection, adjacent") << "-pes-pes-pes-pes" << "-pes" << "x-" << true << 0 << 4 << 8 << 1
                                                << false;
}

void TestZamen::vseJakoKazdy()
{
    QFETCH(QString, text);
    QFETCH(QString, co);
    QFETCH(QString, cim);
    QFETCH(bool, cela);
    QFETCH(int, smer);
    QFETCH(int, s);
    QFETCH(int, l);
    QFETCH(int, rozsah);
    QFETCH(bool, vel);
    TestProstredi p;
    TFH fh;
    TMEdit* m = Dokument(fh, text);
    QString vysledek[2];
    int pocet[2];
    for (int vse = 0; vse < 2; ++vse) {
        ZpravaSeam::Skriptuj(vse ? QList<int>{TlVse} : QList<int>(20, TlAno));
        m->setText(text);
        m->setSel(s, l);
        int k = 0;
        pocet[vse] = ZamenText(m, co, cim, k, false, vel, cela, false, 1 - rozsah, smer, rozsah);
        vysledek[vse] = m->text();
    }
    QCOMPARE(vysledek[1], vysledek[0]);
    QCOMPARE(pocet[1], pocet[0]);
    QVERIFY(pocet[0] > 0);
}

void TestZamen::zruseni()
{
    TestProstredi p;
    ZpravaSeam::Skriptuj({TlAno, TlZrus});
    TFH fh;
    TMEdit* m = Dokument(fh, QStringLiteral("a a a"));
    int k = 0;
    QCOMPARE(ZamenText(m, QStringLiteral("a"), QStringLiteral("x"), k, false, false, false, false, 1, 0, 0), 1);
    QCOMPARE(k, -1);
    QCOMPARE(m->text(), QStringLiteral("x a a"));
    QCOMPARE(m->selStart(), 2);   // the second match stays selected
    QCOMPARE(m->selLength(), 1);
    QCOMPARE(Zpravy(), QStringList(2, Otazka));
}

void TestZamen::oknoOtazky()
{
    TestProstredi p;
    ZpravaSeam::Skriptuj({TlNe});
    TFH fh;
    fh.resize(600, 400);
    QVERIFY(UkazOkno(fh));
    TMEdit* m = Dokument(fh, QStringLiteral("první\rdruhý řádek"));
    int k = 0;
    ZamenText(m, QStringLiteral("řádek"), QStringLiteral("x"), k, false, false, false, false, 1, 0, 0);
    QCOMPARE(ZpravaSeam::Zaznamy().size(), 1);
    const ZpravaSeam::Zaznam& z = ZpravaSeam::Zaznamy().first();
    QCOMPARE(z.druh, Druh::Potvrzeni);
    QCOMPARE(z.tlacitka, TlAno | TlNe | TlZrus | TlVse);
    QVERIFY(z.volba.maPozici && z.volba.bezPipnuti);
    QCOMPARE(z.volba.pozice, m->posToGlobal(12) + QPoint(30, -50));
    QVERIFY(m->posToGlobal(12).y() > m->posToGlobal(0).y());
}

void TestZamen::dialog()
{
    TestProstredi p;
    HistoriePridej(p.ini(), Ini::ReplTXT, QStringLiteral("starší"));
    HistoriePridej(p.ini(), Ini::ReplTXT, QStringLiteral(" nové\r"));
    ZpravaSeam::Skriptuj({TlAno, TlNe, TlAno});
    TFH fh;
    TMEdit* m = Dokument(fh, QStringLiteral("pes kočka pes pes"));
    m->setSel(4, 5);
    {
        Obsluha<TFZam> o([](TFZam& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Záměna"));
            QCOMPARE(d.ComboBox1->currentText(), QStringLiteral("kočka"));
            QCOMPARE(d.rozsah(), 1);
            QCOMPARE(d.ComboBox2->currentText(), QStringLiteral(" nové\r"));
            QCOMPARE(d.ComboBox2->count(), 2);
            d.nastavRozsah(0);
            d.findChild<QRadioButton*>(QStringLiteral("RPocatek1"))->click();
            d.ChCela->click();
            Vypln(d, QStringLiteral("pes"), QStringLiteral("kos"), false);
        });
        fh.Spust(QStringLiteral("MFZamena"));
        QCOMPARE(o.pocet, 1);
    }
    QCOMPARE(m->text(), QStringLiteral("kos kočka pes kos"));
    QCOMPARE(fh.stav<HledStav>().HledText, QStringLiteral("pes"));
    QVERIFY(fh.stav<HledStav>().HledCela);
    QCOMPARE(fh.stav<HledStav>().HledSoubor, 0);
    QCOMPARE(HistorieNacti(p.ini(), Ini::ReplTXT).first(), QStringLiteral("kos"));
    QCOMPARE(HistorieNacti(p.ini(), Ini::FindTXT).first(), QStringLiteral("pes"));
    // F3 afterwards finds, it does not replace.
    m->setSel(0, 0);
    QVERIFY(fh.Spust(QStringLiteral("MFFindNext")));
    QCOMPARE(m->selStart(), 10);
    QCOMPARE(m->text(), QStringLiteral("kos kočka pes kos"));
}

void TestZamen::vsechnyDokumenty_data()
{
    QTest::addColumn<QStringList>("texty");
    QTest::addColumn<QList<int>>("odpovedi");
    QTest::addColumn<QStringList>("vysledky");
    QTest::addColumn<int>("otazek");
    QTest::addColumn<bool>("nenalezen");
    QTest::newRow("only in the second") << QStringList{QStringLiteral("a"), QStringLiteral("b b"), QStringLiteral("c")} << QList<int>{TlAno, TlAno}
                                        << QStringList{QStringLiteral("a"), QStringLiteral("x x"), QStringLiteral("c")} << 2 << false;
    QTest::newRow("in none") << QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("d")} << QList<int>{} << QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("d")} << 0 << true;
    QTest::newRow("all carries on") << QStringList{QStringLiteral("b b"), QStringLiteral("c"), QStringLiteral("b")} << QList<int>{TlVse}
                                    << QStringList{QStringLiteral("x x"), QStringLiteral("c"), QStringLiteral("x")} << 1 << false;
    QTest::newRow("cancel in the first") << QStringList{QStringLiteral("b b"), QStringLiteral("b")} << QList<int>{TlAno, TlZrus}
                                         << QStringList{QStringLiteral("x b"), QStringLiteral("b")} << 2 << false;
}

void TestZamen::vsechnyDokumenty()
{
    QFETCH(QStringList, texty);
    QFETCH(QList<int>, odpovedi);
    QFETCH(QStringList, vysledky);
    QFETCH(int, otazek);
    QFETCH(bool, nenalezen);
    TestProstredi p;
    ZpravaSeam::Skriptuj(odpovedi);
    TFH fh;
    for (const QString& t : texty)
        Dokument(fh, t)->setSel(t.size(), 0);   // each run starts at its beginning
    fh.AktivujIndex(0);
    {
        Obsluha<TFZam> o([](TFZam& d) { Vypln(d, QStringLiteral("b"), QStringLiteral("x"), true); });
        fh.Spust(QStringLiteral("MFZamena"));
    }
    for (int i = 0; i < texty.size(); ++i)
        QCOMPARE(fh.DejMEdit(i)->text(), vysledky[i]);
    QCOMPARE(PocetOtazek(), otazek);
    QCOMPARE(Zpravy().count(QStringLiteral("Hledaný text nenalezen")), nenalezen ? 1 : 0);
}

void TestZamen::velkyDokument_data()
{
    // Units repeated past 2.5 MB of UTF-8, so that replace-all rebuilds the text in
    // several pieces; `vysledek` is what each unit becomes.
    QTest::addColumn<QString>("jednotka");
    QTest::addColumn<QString>("vysledek");
    QTest::addColumn<QString>("co");
    QTest::addColumn<QString>("cim");
    QTest::addColumn<bool>("cela");
    QTest::addColumn<int>("smer");
    const QString vypln = QStringLiteral("ěščřžýáíé\r").repeated(600);
    QTest::newRow("dense, growing") << "Pes a pes, xpes\r" << "kocour a kocour, xkocour\r" << "pes" << "kocour"
                                    << false << 0;
    QTest::newRow("dense, growing, back") << "Pes a pes, xpes\r" << "kocour a kocour, xkocour\r" << "pes"
                                          << "kocour" << false << 1;
    QTest::newRow("czech whole words, shrinking")
        << QStringLiteral("Žluť žluťoučký ŽLUŤ_ xžluť ŽLUŤ😀 ") + vypln + QStringLiteral("\r") << QStringLiteral("kůň žluťoučký ŽLUŤ_ xžluť kůň😀 ") + vypln + u'\r'
        << "žluť" << "kůň" << true << 0;
    // One line of 2.5 MB: the search and the rebuilt text count positions along it.
    QTest::newRow("czech whole words in one line") << "Žluť😀ŽLUŤ žluťa ŽLUŤ, " << "kůň😀kůň žluťa kůň, " << "žluť"
                                                   << "kůň" << true << 0;
    QTest::newRow("czech whole words in one line, back") << "Žluť😀ŽLUŤ žluťa ŽLUŤ, " << "kůň😀kůň žluťa kůň, "
                                                         << "žluť" << "kůň" << true << 1;
}

void TestZamen::velkyDokument()
{
    QFETCH(QString, jednotka);
    QFETCH(QString, vysledek);
    QFETCH(QString, co);
    QFETCH(QString, cim);
    QFETCH(bool, cela);
    QFETCH(int, smer);
    const int n = int(2'500'000 / jednotka.toUtf8().size()) + 1;
    const QString puvodni = jednotka.repeated(n);
    const QString ocekavany = vysledek.repeated(n);
    TestProstredi p;
    TFH fh;
    TMEdit* m = Dokument(fh, puvodni);
    ZpravaSeam::Skriptuj({TlVse});
    int kod = 0;
    const int pocet = ZamenText(m, co, cim, kod, false, false, cela, false, 1, smer, 0);
    QCOMPARE(pocet, n * int(jednotka.count(co, Qt::CaseInsensitive) - vysledek.count(co, Qt::CaseInsensitive)));
    QVERIFY(m->text() == ocekavany);
    // The caret ends after the replacement the loop reached last.
    QCOMPARE(m->selStart(), smer == 0 ? int(ocekavany.lastIndexOf(cim)) + int(cim.size()) : 0);
    m->undo();   // one step for the user
    QVERIFY(m->text() == puvodni);
}

namespace {
// The plain reference: every match in [od, po) in the order the loop meets them, each
// search going on after the match before (backward: before it), replaced in the string.
// kurzor: where the caret ends.
QString Nahrazeny(const QString& t, const QString& co, const QString& cim, Qt::CaseSensitivity cs, bool vzad, int od,
                  int po, int& pocet, int& kurzor)
{
    const int k = int(co.size());
    QList<int> shody;
    if (!vzad) {
        for (int i = int(t.indexOf(co, od, cs)); i >= 0 && i + k <= po; i = int(t.indexOf(co, i + k, cs)))
            shody << i;
    } else {
        for (int i = int(t.lastIndexOf(co, po - k, cs)); i >= od; i = i - k < 0 ? -1 : int(t.lastIndexOf(co, i - k, cs)))
            shody.prepend(i);
    }
    pocet = int(shody.size());
    QString r;
    int p = 0;
    for (int i : shody) {
        r += QStringView(t).mid(p, i - p);
        r += cim;
        p = i + k;
    }
    r += QStringView(t).mid(p);
    const int d = int(cim.size()) - k;
    kurzor = shody.isEmpty() ? -1 : vzad ? shody.first() : shody.last() + pocet * d + k;
    return r;
}

// The reference for whole words: Scintilla's own search repeated in a copy, each search
// going on after the replacement before (backward: before it), as "&Yes" at every box.
QByteArray NahrazenyPoJednom(TFH& fh, const QString& t, const QString& co, const QString& cim, bool vel, bool vzad,
                             int od, int po, int& pocet, int& kurzor)
{
    TMEdit* r = Dokument(fh, t);
    const int k = int(co.size());
    pocet = 0;
    kurzor = -1;
    for (int p = vzad ? po : od;;) {
        const int q = vzad ? r->find(co, p, od, true, vel) : r->find(co, p, po, true, vel);
        if (q < 0)
            break;
        r->setSel(q, k);
        r->replaceSel(cim);
        ++pocet;
        po += vzad ? 0 : int(cim.size()) - k;
        p = vzad ? q : q + int(cim.size());
        kurzor = p;
    }
    return r->utf8();
}
}  // namespace

void TestZamen::velkyNahodny_data()
{
    // Random text past 2.5 MB of UTF-8, so that replace-all rebuilds it in several
    // pieces cut wherever its matches fall.
    QTest::addColumn<QString>("co");
    QTest::addColumn<QString>("cim");
    QTest::addColumn<bool>("vel");
    QTest::addColumn<int>("smer");
    QTest::addColumn<bool>("vyber");
    QTest::addColumn<bool>("cela");
    QTest::newRow("no case, growing") << "pes" << "kůň\r" << false << 0 << false << false;
    QTest::newRow("no case, growing, back") << "pes" << "kůň\r" << false << 1 << false << false;
    QTest::newRow("case, vanishing") << "Pes" << "" << true << 0 << false << false;
    QTest::newRow("case, czech, back") << "čř" << "x" << true << 1 << false << false;
    QTest::newRow("overlapping, back") << "aa" << "b" << false << 1 << false << false;
    QTest::newRow("line breaks") << "\r" << " " << false << 0 << false << false;
    QTest::newRow("line breaks, back") << "😀\r" << "\r😀" << true << 1 << false << false;
    QTest::newRow("selection") << "pes" << "kůň" << false << 0 << true << false;
    QTest::newRow("selection, back") << "Pes" << "x" << true << 1 << true << false;
    QTest::newRow("words, growing") << "pes" << "kůň" << false << 0 << false << true;
    QTest::newRow("words, vanishing, back") << "pes" << "" << false << 1 << false << true;
    QTest::newRow("words, case, czech") << "kůň" << "pes" << true << 0 << false << true;
    // Adjacent matches; the replacement joins the next one to it (and backward).
    QTest::newRow("words, joined") << "😀pes" << "x😀" << true << 0 << false << true;
    QTest::newRow("words, joined, back") << "pes😀" << "😀x" << true << 1 << false << true;
    QTest::newRow("words, vanishing, adjacent") << "😀pes" << "" << true << 0 << false << true;
    QTest::newRow("words, selection") << "Pes" << "x" << true << 0 << true << true;
    QTest::newRow("words, selection, back") << "pes" << "kůň" << false << 1 << true << true;
}

void TestZamen::velkyNahodny()
{
    QFETCH(QString, co);
    QFETCH(QString, cim);
    QFETCH(bool, vel);
    QFETCH(int, smer);
    QFETCH(bool, vyber);
    QFETCH(bool, cela);
    const QStringList kusy{QStringLiteral("pes"), QStringLiteral("PES"), QStringLiteral("Pes"), QStringLiteral("pe"),
                           QStringLiteral("s"),   QStringLiteral("a"),   QStringLiteral("aa"),  QStringLiteral("č"),
                           QStringLiteral("Ř"),   QStringLiteral("čř"),  QStringLiteral("😀"), QStringLiteral(" "),
                           QStringLiteral("\r"),  QStringLiteral("x"),   QStringLiteral("kůň")};
    QRandomGenerator g(quint32(qHash(QString::fromLatin1(QTest::currentDataTag()))));
    QString puvodni;
    for (qsizetype bajtu = 0; bajtu < 2'600'000;) {
        const QString& c = kusy[g.bounded(int(kusy.size()))];
        puvodni += c;
        bajtu += c.toUtf8().size();
    }
    // A selection from inside one character pair to a place past the middle.
    const int s = vyber ? 1001 : 0;
    const int l = vyber ? int(puvodni.size()) / 2 + 7 : 0;
    int pocet = 0, kurzor = 0;
    TestProstredi p;
    TFH fh;
    const int po = vyber ? s + l : int(puvodni.size());
    const QByteArray ocekavany =
        cela ? NahrazenyPoJednom(fh, puvodni, co, cim, vel, smer == 1, s, po, pocet, kurzor)
             : Nahrazeny(puvodni, co, cim, vel ? Qt::CaseSensitive : Qt::CaseInsensitive, smer == 1, s, po, pocet, kurzor)
                   .toUtf8();
    QVERIFY(pocet > (cela ? 300 : 1000));
    TMEdit* m = Dokument(fh, puvodni);
    m->setSel(vyber ? s : smer == 0 ? 0 : int(puvodni.size()), l);
    ZpravaSeam::Skriptuj({TlVse});
    int kod = 0;
    QCOMPARE(ZamenText(m, co, cim, kod, false, vel, cela, false, vyber ? 0 : 1, smer, vyber ? 1 : 0), pocet);
    QVERIFY(m->utf8() == ocekavany);
    // In a selection, forward, the caret ends at the selection's end.
    QCOMPARE(m->selStart(), vyber && smer == 0 ? s + l + pocet * int(cim.size() - co.size()) : kurzor);
    m->undo();   // one step, byte for byte
    QVERIFY(m->utf8() == puvodni.toUtf8());
}

QTEST_MAIN(TestZamen)
#include "test_zamen.moc"
