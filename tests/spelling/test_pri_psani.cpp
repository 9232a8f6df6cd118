// The check while typing in the real main window with the real dictionaries: which
// words get the wave under each option, typing, the context menu and its effects in
// every document, the switch, changed settings, no dictionary and a big load.
#include "kalvotest.h"
#include "settings/ini.h"
#include "settings/schema.h"
#include "shell/dokumenty/soubory.h"
#include "shell/editor/tmedit.h"
#include "hostitel/dialogy.h"
#include "shell/okno/tfh.h"
#include "pri_psani_test.h"
#include "skript_stroj.h"
#include "spelling/kontrola.h"
#include "spelling/pri_psani.h"
#include "tabulka_slov.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QElapsedTimer>
#include <QtTest>
#include <future>

namespace {
// The real engine, whose dictionaries open only once the test lets them (or 10 s passed).
class ZavrenyStroj : public PravopisStroj {
public:
    explicit ZavrenyStroj(std::shared_future<void> pusteno) : m_pusteno(std::move(pusteno)) {}
    bool MaSlovnik(const QString& znacka) override { return m_stroj->MaSlovnik(znacka); }
    std::unique_ptr<StrojSlovnik> Otevri(const QString& znacka) override
    {
        m_pusteno.wait_for(std::chrono::seconds(10));
        return m_stroj->Otevri(znacka);
    }

private:
    std::shared_future<void> m_pusteno;
    std::unique_ptr<PravopisStroj> m_stroj = EnchantStroj();
};
}  // namespace

class TestPriPsani : public QObject {
    Q_OBJECT
    QTemporaryDir m_slovnik;   // the personal word lists of this test

    static void volby(const TestProstredi& p, const QString& v, int lang = 1) { PisVolby(p.ini(), v, lang); }
    static TMEdit* dokument(TFH& fh, const QString& text)
    {
        TMEdit* m = fh.NewMemo(QStringLiteral("a.txt"));
        m->resize(800, 400);
        m->setText(text);
        return m;
    }

private slots:
    void initTestCase() { qputenv("ENCHANT_CONFIG_DIR", m_slovnik.path().toUtf8()); }
    void slova_data() { TabulkaSlov(); }
    void slova();
    void psani();
    void zmenyTextu_data();
    void zmenyTextu();
    void kontextMenu();
    void navrhJednimKrokem();
    void pridatDoSlovniku();
    void ignorovatVse();
    void vypnuti();
    void zmenaNastaveni();
    void bezSlovniku();
    void slovnikSeOtevira();
    void velkyDokument();
    void posunBokem();
};

void TestPriPsani::slova()
{
    QFETCH(QString, volby);
    QFETCH(QString, text);
    QFETCH(QStringList, slova);
    TestProstredi p;
    this->volby(p, volby);
    TFH fh;
    QVERIFY(UkazOkno(fh));
    TMEdit* m = dokument(fh, text);
    QVERIFY(Dokonci(m));
    QCOMPARE(Podtrzena(m), slova);
    QVERIFY(ZpravaSeam::Zaznamy().isEmpty());
}

void TestPriPsani::psani()
{
    // A word is judged when the caret leaves it, not at every letter.
    TestProstredi p;
    TFH fh;
    QVERIFY(UkazOkno(fh));
    TMEdit* m = dokument(fh, QStringLiteral("Dobrý den"));
    QVERIFY(Dokonci(m));
    m->setSel(m->length(), 0);
    Pis(m, QStringLiteral(" kockk"));
    QVERIFY(Dokonci(m));
    QCOMPARE(Podtrzena(m), QStringList());
    Pis(m, QStringLiteral(" a"));
    QVERIFY(Dokonci(m));
    QCOMPARE(Podtrzena(m), QStringList{QStringLiteral("kockk")});
    // Back into the word: it is typed again, then left by a click elsewhere.
    m->setSel(14, 0);
    QTest::keyClick(m->sciWidget(), Qt::Key_Backspace);
    QVERIFY(Dokonci(m));
    QCOMPARE(m->text(), QStringLiteral("Dobrý den kock a"));
    QCOMPARE(Podtrzena(m), QStringList());
    QTest::keyClick(m->sciWidget(), Qt::Key_Home);
    QVERIFY(Dokonci(m));
    QCOMPARE(Podtrzena(m), QStringList{QStringLiteral("kock")});
}

void TestPriPsani::zmenyTextu_data()
{
    // Edits away from the caret, judged at once: the text, the edit (replace [od, +delka)
    // by novy), the words underlined afterwards.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("delka");
    QTest::addColumn<QString>("novy");
    QTest::addColumn<QStringList>("slova");
    QTest::newRow("a word joined from two") << "pes kočka dalšš" << 3 << 1 << "" << QStringList{QStringLiteral("peskočka"), QStringLiteral("dalšš")};
    QTest::newRow("a word split in two") << "peskočka" << 3 << 0 << " " << QStringList{};
    QTest::newRow("a tag opened before judged words") << "pes kočkk dalšš" << 0 << 0 << "<a " << QStringList{};
    QTest::newRow("a tag's opening deleted") << "<a kočkk dalšš" << 0 << 1 << "" << QStringList{QStringLiteral("kočkk"), QStringLiteral("dalšš")};
    QTest::newRow("a tag closed") << "<a kočkk dalšš" << 8 << 0 << ">" << QStringList{QStringLiteral("dalšš")};
}

void TestPriPsani::zmenyTextu()
{
    QFETCH(QString, text);
    QFETCH(int, od);
    QFETCH(int, delka);
    QFETCH(QString, novy);
    QFETCH(QStringList, slova);
    TestProstredi p;
    TFH fh;
    QVERIFY(UkazOkno(fh));
    TMEdit* m = dokument(fh, text);
    QVERIFY(Dokonci(m));
    m->setSel(od, delka);
    m->replaceSel(novy);
    m->setSel(m->length(), 0);
    QVERIFY(Dokonci(m));
    QCOMPARE(Podtrzena(m), slova);
}

void TestPriPsani::kontextMenu()
{
    TestProstredi p;
    TFH fh;
    QVERIFY(UkazOkno(fh));
    TMEdit* m = dokument(fh, QStringLiteral("Dobrý kočkk den"));
    QVERIFY(Dokonci(m));
    QStringList navrhy;
    fh.stav<SpellerOkna>().dej().GetSuggestions(QStringLiteral("kočkk"), navrhy, 1029);
    QVERIFY(!navrhy.isEmpty());
    const QStringList polozky = Kontext(m, 8);
    QStringList cekane = navrhy.mid(0, 8);
    cekane << QStringLiteral("-") << QStringLiteral("Přidat do slovníku") << QStringLiteral("Ignorovat vše")
           << QStringLiteral("-");
    QCOMPARE(polozky.mid(0, cekane.size()), cekane);
    // The usual items follow.
    QVERIFY(polozky.mid(cekane.size()).contains(fh.akce(QStringLiteral("MECopy"))->text()));
    // On a correct word the menu is the usual one.
    const QStringList obvykle = Kontext(m, 1);
    QCOMPARE(obvykle, polozky.mid(cekane.size()));
}

void TestPriPsani::navrhJednimKrokem()
{
    TestProstredi p;
    TFH fh;
    QVERIFY(UkazOkno(fh));
    TMEdit* m = dokument(fh, QStringLiteral("Dobrý kočkk den"));
    m->emptyUndo();
    QVERIFY(Dokonci(m));
    QStringList navrhy;
    fh.stav<SpellerOkna>().dej().GetSuggestions(QStringLiteral("kočkk"), navrhy, 1029);
    QVERIFY(!navrhy.isEmpty());
    const QString novy = navrhy.first();
    Kontext(m, 7, novy);
    QCOMPARE(m->text(), QStringLiteral("Dobrý ") + novy + QStringLiteral(" den"));
    QVERIFY(Dokonci(m));
    QCOMPARE(Podtrzena(m), QStringList());
    m->undo();
    QCOMPARE(m->text(), QStringLiteral("Dobrý kočkk den"));
    QVERIFY(!m->canUndo());
}

void TestPriPsani::pridatDoSlovniku()
{
    // Added in one document, accepted in the other, by the run too, and kept.
    TestProstredi p;
    p.bezPrazdneho();
    TFH fh;
    QVERIFY(UkazOkno(fh));
    TMEdit* a = dokument(fh, QStringLiteral("Kalvoslovo je tu"));
    TMEdit* b = dokument(fh, QStringLiteral("a Kalvoslovo i pesss"));
    QVERIFY(Dokonci(a));
    QVERIFY(Dokonci(b));
    QCOMPARE(Podtrzena(a), QStringList{QStringLiteral("Kalvoslovo")});
    QCOMPARE(Podtrzena(b), (QStringList{QStringLiteral("Kalvoslovo"), QStringLiteral("pesss")}));
    fh.AktivujIndex(0);
    QCoreApplication::processEvents();
    Kontext(a, 2, QStringLiteral("Přidat do slovníku"));
    QVERIFY(Dokonci(a));
    QVERIFY(Dokonci(b));
    QCOMPARE(Podtrzena(a), QStringList());
    QCOMPARE(Podtrzena(b), QStringList{QStringLiteral("pesss")});
    // The user dictionary of the run: a word the run adds loses its wave here.
    TSpellChecker jiny;
    QVERIFY(jiny.IsWordCorrect(QStringLiteral("Kalvoslovo"), 1029));
    fh.stav<SpellerOkna>().dej().AddToCustomDict(QStringLiteral("pesss"), 1029);
    QVERIFY(Dokonci(b));
    QCOMPARE(Podtrzena(b), QStringList());
}

void TestPriPsani::ignorovatVse()
{
    TestProstredi p;
    p.bezPrazdneho();
    TFH fh;
    QVERIFY(UkazOkno(fh));
    TMEdit* a = dokument(fh, QStringLiteral("xqzv a pess"));
    TMEdit* b = dokument(fh, QStringLiteral("xqzv i xqzv"));
    QVERIFY(Dokonci(a));
    QVERIFY(Dokonci(b));
    fh.AktivujIndex(0);
    QCoreApplication::processEvents();
    Kontext(a, 1, QStringLiteral("Ignorovat vše"));
    QCOMPARE(Podtrzena(a), QStringList{QStringLiteral("pess")});
    QCOMPARE(Podtrzena(b), QStringList());
    // For this run of the program only: the user dictionary does not hold it.
    TSpellChecker jiny;
    QVERIFY(!jiny.IsWordCorrect(QStringLiteral("xqzv"), 1029));
    b->setSel(b->length(), 0);
    b->replaceSel(QStringLiteral(" xqzv a"));
    QVERIFY(Dokonci(b));
    QCOMPARE(Podtrzena(b), QStringList());
}

void TestPriPsani::vypnuti()
{
    TestProstredi p;
    TFH fh;
    QVERIFY(UkazOkno(fh));
    TMEdit* m = dokument(fh, QStringLiteral("pess a kočkk"));
    QVERIFY(Dokonci(m));
    QCOMPARE(Podtrzena(m).size(), 2);
    QAction* a = fh.akce(QStringLiteral("MPPriPsani"));
    QVERIFY(a->isCheckable() && a->isChecked());
    QVERIFY(fh.Spust(QStringLiteral("MPPriPsani")));
    QVERIFY(!a->isChecked());
    QVERIFY(!CtiIniLog(p.ini(), Ini::Pravopis, Ini::PriPsani, true));
    QCOMPARE(Podtrzena(m), QStringList());
    m->setSel(m->length(), 0);
    m->replaceSel(QStringLiteral(" dalšš "));
    QVERIFY(Dokonci(m));
    QCOMPARE(Podtrzena(m), QStringList());
    // Off at the next start too; on again, everything is judged.
    {
        TFH druhe;
        druhe.ObnovMenu(QStringLiteral("MPomucky"));
        QVERIFY(!druhe.akce(QStringLiteral("MPPriPsani"))->isChecked());
    }
    fh.Spust(QStringLiteral("MPPriPsani"));
    QVERIFY(Dokonci(m));
    QCOMPARE(Podtrzena(m), (QStringList{QStringLiteral("pess"), QStringLiteral("kočkk"), QStringLiteral("dalšš")}));
}

void TestPriPsani::zmenaNastaveni()
{
    // The settings file changed by the settings dialog: the next refresh re-judges.
    TestProstredi p;
    volby(p, QStringLiteral("hvcl"));
    TFH fh;
    QVERIFY(UkazOkno(fh));
    TMEdit* m = dokument(fh, QStringLiteral("colour color pes abc1"));
    QVERIFY(Dokonci(m));
    QCOMPARE(Podtrzena(m), (QStringList{QStringLiteral("colour"), QStringLiteral("color")}));
    volby(p, QStringLiteral("hvl"), 4);
    fh.DE();
    QVERIFY(Dokonci(m));
    QCOMPARE(Podtrzena(m), (QStringList{QStringLiteral("color"), QStringLiteral("pes"), QStringLiteral("abc1")}));
    // The dialog's box is the same switch.
    DialogSeam::Skriptuj([](QDialog& d) {
        auto* c = d.findChild<QCheckBox*>(QStringLiteral("CBPPriPsani"));
        QVERIFY(c && c->isChecked());
        c->setChecked(false);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    fh.Spust(QStringLiteral("MPNastav"));
    DialogSeam::Konec();
    QCOMPARE(Podtrzena(m), QStringList());
    fh.ObnovMenu(QStringLiteral("MPomucky"));
    QVERIFY(!fh.akce(QStringLiteral("MPPriPsani"))->isChecked());
}

void TestPriPsani::bezSlovniku()
{
    // No dictionary for the language: no waves, one hint, no box at any key.
    TestProstredi p;
    TFH fh;
    QVERIFY(UkazOkno(fh));
    fh.stav<SpellerOkna>().sc = std::make_shared<TSpellChecker>(nullptr, std::make_unique<SkriptStroj>());
    TMEdit* m = dokument(fh, QStringLiteral("pess kočkk"));
    QVERIFY(Dokonci(m));
    QCOMPARE(Podtrzena(m), QStringList());
    QCOMPARE(Napoveda(fh), QStringLiteral("Kontrola při psaní: slovník pro pravopis nenalezen"));
    fh.Napoveda(QString());
    m->setSel(m->length(), 0);
    Pis(m, QStringLiteral(" dalss a"));
    QVERIFY(Dokonci(m));
    QCOMPARE(Podtrzena(m), QStringList());
    QCOMPARE(Napoveda(fh), QString());
    QVERIFY(ZpravaSeam::Zaznamy().isEmpty());
}

void TestPriPsani::slovnikSeOtevira()
{
    // While the dictionary is being opened nothing waits for it: typing goes on, nothing is
    // underlined; once it is open, what was shown and typed meanwhile is judged.
    TestProstredi p;
    TFH fh;
    fh.show();
    std::promise<void> pust;
    fh.stav<SpellerOkna>().sc =
        std::make_shared<TSpellChecker>(nullptr, std::make_unique<ZavrenyStroj>(pust.get_future().share()));
    TMEdit* m = dokument(fh, QStringLiteral("pes kočkk"));
    QElapsedTimer t;
    t.start();
    m->setSel(m->length(), 0);
    Pis(m, QStringLiteral(" dalss a"));
    QTest::qWait(300);
    QVERIFY2(t.elapsed() < 5000, "the window waited for the dictionary");
    QCOMPARE(m->text(), QStringLiteral("pes kočkk dalss a"));
    QVERIFY(!Kontrola(m)->hotovo());
    QCOMPARE(Podtrzena(m), QStringList());
    pust.set_value();
    QVERIFY(Dokonci(m));
    QCOMPARE(Podtrzena(m), (QStringList{QStringLiteral("kočkk"), QStringLiteral("dalss")}));
    QCOMPARE(Napoveda(fh), QString());
}

void TestPriPsani::velkyDokument()
{
    // A 10 MB file opens without waiting for the check; its end is judged afterwards.
    TestProstredi p;
    const QString cesta = p.dir.filePath(QStringLiteral("velky.txt"));
    {
        QFile f(cesta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray radek = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy a dědeček vyprávěl.\n").toUtf8();
        QByteArray t;
        while (t.size() < 10 * 1000 * 1000)
            t += radek;
        t += "konecc\n";
        QVERIFY(f.write(t) == t.size());
    }
    TFH fh;
    QVERIFY(UkazOkno(fh));
    QVERIFY(Otevri(fh, cesta));
    TMEdit* m = fh.DejActMemo();
    QVERIFY(m && m->length() > 7'000'000);
    // What is shown is judged at once, the end of the text not yet.
    QTRY_VERIFY_WITH_TIMEOUT(Kontrola(m) && Kontrola(m)->zkontrolovano(0), 5000);
    QVERIFY(!Kontrola(m)->zkontrolovano(m->length() - 3));
    QVERIFY(!Kontrola(m)->hotovo());
    QVERIFY(Dokonci(m, 120000));
    QCOMPARE(Podtrzena(m), QStringList{QStringLiteral("konecc")});
}

void TestPriPsani::posunBokem()
{
    // Words that a sideways scroll brings into view on a long line are judged at once,
    // long before the idle check, going from the start, gets to them.
    TestProstredi p;
    TFH fh;
    fh.show();
    QString radek;
    while (radek.size() < 2'000'000)
        radek += QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy ");
    const int kde = int(radek.size());
    radek += QStringLiteral("kočkk a dále");
    TMEdit* m = dokument(fh, radek);
    QTRY_VERIFY_WITH_TIMEOUT(Kontrola(m) && Kontrola(m)->zkontrolovano(0), 10000);
    QVERIFY(!Kontrola(m)->zkontrolovano(kde));
    m->setSel(kde + 8, 0);
    QCoreApplication::processEvents();
    const auto ukazane = m->visibleRanges();
    QVERIFY(std::any_of(ukazane.begin(), ukazane.end(), [&](const auto& r) { return r.first <= kde && kde + 5 <= r.second; }));
    QElapsedTimer t;
    t.start();
    while (!Kontrola(m)->zkontrolovano(kde) && t.elapsed() < 20000)
        QCoreApplication::processEvents();
    QVERIFY(Kontrola(m)->zkontrolovano(kde));
    QVERIFY(!Kontrola(m)->zkontrolovano(kde - 100'000));
    QCOMPARE(Podtrzena(m), QStringList{QStringLiteral("kočkk")});
}

QTEST_MAIN(TestPriPsani)
#include "test_pri_psani.moc"
