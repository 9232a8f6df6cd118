// The spell-check run in the real main window with the real Czech dictionary: the
// words it asks about, the choices of the dialog, selections and the closing message.
#include "kalvotest.h"
#include "settings/ini.h"
#include "settings/schema.h"
#include "shell/editor/tmedit.h"
#include "hostitel/dialogy.h"
#include "shell/okno/tfh.h"
#include "skript_stroj.h"
#include "tabulka_slov.h"
#include "spelling/kontrola.h"
#include "spelling/spellers.h"
#include "spelling/tfpravopis.h"

#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <functional>

namespace {
// One answer of the dialog: the button pressed, and the replacement typed first.
struct Krok {
    int tlacitko = TFPravopis::Preskocit;
    QString zmena = QStringLiteral("\x01");   // \x01: leave EZmena as the run filled it
};

// Answers the spelling dialogs of one run and records what they showed.
struct Dialogy {
    QList<Krok> kroky;   // when used up: skip
    QStringList slova;
    QList<QStringList> navrhy;
    QStringList zmeny;   // EZmena as filled
    QList<QPoint> pozice;
    QList<QString> vybrano;   // the editor's selection while the dialog was shown
    std::function<void(TFPravopis&)> navic;
    explicit Dialogy(QList<Krok> k = {}) : kroky(std::move(k))
    {
        DialogSeam::Skriptuj([this](QDialog& d) {
            auto* p = qobject_cast<TFPravopis*>(&d);
            QVERIFY(p);
            slova << p->ENeni->text();
            QStringList n;
            for (int i = 0; i < p->LBNavrh->count(); ++i)
                n << p->LBNavrh->item(i)->text();
            navrhy << n;
            zmeny << p->EZmena->text();
            pozice << p->pos();
            TFH* fh = qobject_cast<TFH*>(p->parentWidget());
            QVERIFY(fh);
            vybrano << fh->DejActMemo()->selText();
            if (navic)
                navic(*p);
            if (!p->isVisible())
                return;
            const Krok krok = kroky.isEmpty() ? Krok{} : kroky.takeFirst();
            if (krok.zmena != QStringLiteral("\x01"))
                p->EZmena->setText(krok.zmena);
            QPushButton* b = nullptr;
            switch (krok.tlacitko) {
            case TFPravopis::Preskocit: b = p->BPreskoc; break;
            case TFPravopis::Zrusit: b = p->BCancel; break;
            case TFPravopis::PreskakovatVse: b = p->BPreskocVse; break;
            case TFPravopis::Zamenit: b = p->BZamena; break;
            case TFPravopis::ZamenovatVse: b = p->BZamenaVse; break;
            case TFPravopis::Pridat: b = p->BPridat; break;
            }
            QTest::mouseClick(b, Qt::LeftButton);
        });
    }
    ~Dialogy() { DialogSeam::Konec(); }
};

QStringList Zpravy()
{
    QStringList t;
    for (const ZpravaSeam::Zaznam& z : ZpravaSeam::Zaznamy())
        t << z.text;
    return t;
}

const QString Konec = QStringLiteral("Kontrola pravopisu  ukončena.");
const QString KonecVyberu = QStringLiteral("Kontrola pravopisu vybraného textu  ukončena.");
}  // namespace

class TestPravopis : public QObject {
    Q_OBJECT
    SkriptKlavesnice m_klav;
    QTemporaryDir m_slovnik;   // the personal word lists of this test

    static void volby(const TestProstredi& p, const QString& v, int lang = 1) { PisVolby(p.ini(), v, lang); }
    static TMEdit* dokument(TFH& fh, const QString& text, int s = 0, int l = 0)
    {
        TMEdit* m = fh.NewMemo(QStringLiteral("a.txt"));
        m->setText(text);
        m->setSel(s, l);
        return m;
    }

private slots:
    void initTestCase()
    {
        NastavPlatformuKlavesnice(&m_klav);
        qputenv("ENCHANT_CONFIG_DIR", m_slovnik.path().toUtf8());
    }
    void slova_data();
    void slova();
    void volbyZeSouboru();
    void jazykZeSouboru_data();
    void jazykZeSouboru();
    void zamenyVeVyberu_data();
    void zamenyVeVyberu();
    void preskakovatVse();
    void zrusit();
    void pridat();
    void dialog();
    void nadSlovem_data();
    void nadSlovem();
    void jakoHunspell();
    void strazce();
    void bezSlovniku();
    void chybaStroje();
    void bezDokumentu();
};

void TestPravopis::slova_data() { TabulkaSlov(); }

void TestPravopis::slova()
{
    QFETCH(QString, volby);
    QFETCH(QString, text);
    QFETCH(QStringList, slova);
    TestProstredi p;
    TFH fh;
    this->volby(p, volby);
    TMEdit* m = dokument(fh, text, 0, 0);
    Dialogy d;
    QVERIFY(fh.Spust(QStringLiteral("MPPravopis")));
    QCOMPARE(d.slova, slova);
    QCOMPARE(d.vybrano, slova);
    QCOMPARE(Zpravy(), QStringList{Konec});
    QCOMPARE(m->text(), text);
    QCOMPARE(m->selStart(), 0);
    QCOMPARE(m->selLength(), 0);
}

void TestPravopis::volbyZeSouboru()
{
    // Without a "Pravopis" section every option is on.
    TestProstredi p;
    TFH fh;
    dokument(fh, QStringLiteral("<a href=x> ABC abc1 xq/zz pess"));
    Dialogy d;
    fh.Spust(QStringLiteral("MPPravopis"));
    QCOMPARE(d.slova, QStringList{QStringLiteral("pess")});
    // "ignLom" is the same key.
    QFile f(p.ini());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Pravopis]\nignLom=0\n");
    f.close();
    d.slova.clear();
    fh.Spust(QStringLiteral("MPPravopis"));
    QCOMPARE(d.slova, (QStringList{QStringLiteral("xq/zz"), QStringLiteral("pess")}));
}

void TestPravopis::jazykZeSouboru_data()
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<QStringList>("slova");
    // The text: "colour color pes Hund ďakujem".
    QTest::newRow("Czech") << 1 << QStringList{QStringLiteral("colour"), QStringLiteral("color"), QStringLiteral("Hund"), QStringLiteral("ďakujem")};
    QTest::newRow("Slovak") << 2 << QStringList{QStringLiteral("colour"), QStringLiteral("color"), QStringLiteral("Hund")};
    QTest::newRow("German") << 3 << QStringList{QStringLiteral("colour"), QStringLiteral("color"), QStringLiteral("pes"), QStringLiteral("ďakujem")};
    QTest::newRow("English GB") << 4 << QStringList{QStringLiteral("color"), QStringLiteral("pes"), QStringLiteral("Hund"), QStringLiteral("ďakujem")};
    QTest::newRow("English US") << 5 << QStringList{QStringLiteral("colour"), QStringLiteral("Hund"), QStringLiteral("ďakujem")};
    QTest::newRow("unknown value is Czech") << 7 << QStringList{QStringLiteral("colour"), QStringLiteral("color"), QStringLiteral("Hund"), QStringLiteral("ďakujem")};
}

void TestPravopis::jazykZeSouboru()
{
    QFETCH(int, lang);
    QFETCH(QStringList, slova);
    TestProstredi p;
    TFH fh;
    volby(p, QStringLiteral("hvcl"), lang);
    dokument(fh, QStringLiteral("colour color pes Hund ďakujem"));
    Dialogy d;
    fh.Spust(QStringLiteral("MPPravopis"));
    QCOMPARE(d.slova, slova);
}

void TestPravopis::zamenyVeVyberu_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("l");
    QTest::addColumn<QList<Krok>>("kroky");
    QTest::addColumn<QStringList>("slova");
    QTest::addColumn<QString>("vysledek");
    QTest::addColumn<QString>("vybrano");   // the selection after the run
    QTest::newRow("replace always stays inside")
        << "pess a pess, pess" << 0 << 11 << QList<Krok>{{TFPravopis::ZamenovatVse, QStringLiteral("pes")}}
        << QStringList{QStringLiteral("pess")} << "pes a pes, pess" << "pes a pes";
    QTest::newRow("longer word moves the end")
        << "kočkk pss" << 0 << 9 << QList<Krok>{{TFPravopis::Zamenit, QStringLiteral("kočičkám")}}
        << QStringList{QStringLiteral("kočkk"), QStringLiteral("pss")} << "kočičkám pss" << "kočičkám pss";
    QTest::newRow("shorter word moves it back")
        << "kočkkkkk pss dalšš" << 0 << 12 << QList<Krok>{{TFPravopis::Zamenit, QStringLiteral("kočka")}}
        << QStringList{QStringLiteral("kočkkkkk"), QStringLiteral("pss")} << "kočka pss dalšš" << "kočka pss";
    QTest::newRow("word after the selection is not checked")
        << "pess kočkk" << 0 << 4 << QList<Krok>{} << QStringList{QStringLiteral("pess")} << "pess kočkk" << "pess";
    QTest::newRow("a word begun inside is checked whole")
        << "pess kočkk" << 0 << 6 << QList<Krok>{} << QStringList{QStringLiteral("pess"), QStringLiteral("kočkk")} << "pess kočkk" << "pess k";
    QTest::newRow("empty replacement deletes")
        << "pess jde" << 0 << 8 << QList<Krok>{{TFPravopis::Zamenit, QStringLiteral("")}} << QStringList{QStringLiteral("pess")} << " jde" << " jde";
    QTest::newRow("whole text: caret restored")
        << "pess a pes" << 7 << 0 << QList<Krok>{{TFPravopis::Zamenit, QStringLiteral("pesss")}}
        << QStringList{QStringLiteral("pess")} << "pesss a pes" << "";
    QTest::newRow("whole text: shortened, empty selection")
        << "pess a pes" << 7 << 0 << QList<Krok>{{TFPravopis::Zamenit, QStringLiteral("p")}} << QStringList{QStringLiteral("pess")} << "p a pes" << "";
}

void TestPravopis::zamenyVeVyberu()
{
    QFETCH(QString, text);
    QFETCH(int, s);
    QFETCH(int, l);
    QFETCH(QList<Krok>, kroky);
    QFETCH(QStringList, slova);
    QFETCH(QString, vysledek);
    QFETCH(QString, vybrano);
    TestProstredi p;
    TFH fh;
    volby(p, QStringLiteral("hvcl"));
    TMEdit* m = dokument(fh, text, s, l);
    Dialogy d(kroky);
    fh.Spust(QStringLiteral("MPPravopis"));
    QCOMPARE(d.slova, slova);
    QCOMPARE(m->text(), vysledek);
    QCOMPARE(m->selStart(), s);
    QCOMPARE(m->selText(), vybrano);
    QCOMPARE(Zpravy(), QStringList{l > 0 ? KonecVyberu : Konec});
}

void TestPravopis::preskakovatVse()
{
    TestProstredi p;
    TFH fh;
    volby(p, QStringLiteral("hvcl"));
    TMEdit* m = dokument(fh, QStringLiteral("pess Pess pess kočkk"));
    Dialogy d(QList<Krok>{{TFPravopis::PreskakovatVse}});
    fh.Spust(QStringLiteral("MPPravopis"));
    // Exact comparison: the capitalised one is asked about.
    QCOMPARE(d.slova, (QStringList{QStringLiteral("pess"), QStringLiteral("Pess"), QStringLiteral("kočkk")}));
    // The list lives for one run.
    d.slova.clear();
    d.kroky.clear();
    fh.Spust(QStringLiteral("MPPravopis"));
    QCOMPARE(d.slova, (QStringList{QStringLiteral("pess"), QStringLiteral("Pess"), QStringLiteral("pess"), QStringLiteral("kočkk")}));
    QCOMPARE(m->text(), QStringLiteral("pess Pess pess kočkk"));
}

void TestPravopis::zrusit()
{
    TestProstredi p;
    TFH fh;
    volby(p, QStringLiteral("hvcl"));
    TMEdit* m = dokument(fh, QStringLiteral("pess kočkk myšš dalšš"), 0, 16);
    Dialogy d(QList<Krok>{{TFPravopis::Zamenit, QStringLiteral("pes")}, {TFPravopis::Zrusit}});
    fh.Spust(QStringLiteral("MPPravopis"));
    QCOMPARE(d.slova, (QStringList{QStringLiteral("pess"), QStringLiteral("kočkk")}));
    QCOMPARE(m->text(), QStringLiteral("pes kočkk myšš dalšš"));
    QCOMPARE(m->selStart(), 0);
    QCOMPARE(m->selLength(), 15);
    QVERIFY(Zpravy().isEmpty());
    // Escape cancels too.
    m->setSel(0, 0);
    Dialogy esc;
    esc.navic = [](TFPravopis& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); };
    fh.Spust(QStringLiteral("MPPravopis"));
    QCOMPARE(esc.slova, QStringList{QStringLiteral("kočkk")});
    QVERIFY(Zpravy().isEmpty());
}

void TestPravopis::pridat()
{
    const QString text = QStringLiteral("Kalvoo umí Kalvoo");
    {
        TestProstredi p;
        TFH fh;
        dokument(fh, text);
        Dialogy d(QList<Krok>{{TFPravopis::Pridat}});
        fh.Spust(QStringLiteral("MPPravopis"));
        QCOMPARE(d.slova, QStringList{QStringLiteral("Kalvoo")});
        d.slova.clear();
        fh.Spust(QStringLiteral("MPPravopis"));
        QCOMPARE(d.slova, QStringList{});
    }
    // After a restart: a new window with a new speller reads the word list again.
    TestProstredi p;
    TFH fh;
    dokument(fh, text);
    Dialogy d;
    fh.Spust(QStringLiteral("MPPravopis"));
    QCOMPARE(d.slova, QStringList{});
    QFile f(m_slovnik.filePath(QStringLiteral("cs_CZ.dic")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().split('\n').contains("Kalvoo"));
}

void TestPravopis::dialog()
{
    TestProstredi p;
    TFH fh;
    fh.resize(600, 400);
    QVERIFY(UkazOkno(fh));
    QVERIFY(QTest::qWaitForWindowExposed(&fh));
    TMEdit* m = dokument(fh, QStringLiteral("pess"));
    Dialogy d(QList<Krok>{{TFPravopis::Zamenit}});
    d.navic = [&](TFPravopis& dlg) {
        QCOMPARE(dlg.objectName(), QStringLiteral("FPravopis"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Pravopis"));
        QVERIFY(!dlg.ENeni->isEnabled());
        QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
        const QStringList texty{QStringLiteral("&Přeskočit"), QStringLiteral("Př&eskakovat"), QStringLiteral("Z&aměnit"), QStringLiteral("Zaměňo&vat"), QStringLiteral("Při&dat"), QStringLiteral("Cancel")};
        const QList<QPushButton*> b{dlg.BPreskoc, dlg.BPreskocVse, dlg.BZamena, dlg.BZamenaVse, dlg.BPridat, dlg.BCancel};
        for (int i = 0; i < b.size(); ++i)
            QCOMPARE(b[i]->text(), texty[i]);
        // Below the word, two font sizes under its top.
        const QPoint slovo = m->posToGlobal(0);
        QCOMPARE(dlg.frameGeometry().top(), slovo.y() + 2 * m->fontSize());
        // A click on a suggestion makes it the replacement.
        QVERIFY(dlg.LBNavrh->count() >= 2);
        QListWidgetItem* druhy = dlg.LBNavrh->item(1);
        QTest::mouseClick(dlg.LBNavrh->viewport(), Qt::LeftButton, {}, dlg.LBNavrh->visualItemRect(druhy).center());
        QCOMPARE(dlg.EZmena->text(), druhy->text());
    };
    fh.Spust(QStringLiteral("MPPravopis"));
    QCOMPARE(d.slova, QStringList{QStringLiteral("pess")});
    QCOMPARE(d.zmeny, QStringList{d.navrhy.value(0).value(0)});
    QVERIFY(d.navrhy.value(0).contains(QStringLiteral("pes")));
    QCOMPARE(m->text(), d.navrhy.value(0).value(1));
}

void TestPravopis::nadSlovem_data()
{
    QTest::addColumn<bool>("dole");
    QTest::newRow("first line: below the word") << false;
    QTest::newRow("last visible line: above the word") << true;
}

void TestPravopis::nadSlovem()
{
    // Placed by the frame the dialog will have, which it has not before it is first shown:
    // above, the frame's bottom stays a font size above the word; below, its top two under.
    QFETCH(bool, dole);
    TestProstredi p;
    TFH fh;
    fh.resize(600, 400);
    QVERIFY(UkazOkno(fh));
    QVERIFY(QTest::qWaitForWindowExposed(&fh));
    TMEdit* m = dokument(fh, QStringLiteral("pess"));
    const int spodek = m->mapToGlobal(QPoint(0, m->height())).y() - 30;
    if (dole) {
        QString t;
        while (m->posToGlobal(int(t.size())).y() + 4 * m->fontSize() < spodek) {
            t += QStringLiteral("pes\r");
            m->setText(t + QStringLiteral("pess"));
        }
    }
    const int slovo = int(m->text().size()) - 4;
    Dialogy d;
    QRect ram;
    QPoint u;
    d.navic = [&](TFPravopis& dlg) {
        ram = dlg.frameGeometry();
        u = m->posToGlobal(slovo);
    };
    m->setSel(0, 0);
    fh.Spust(QStringLiteral("MPPravopis"));
    QCOMPARE(d.slova, QStringList{QStringLiteral("pess")});
    if (dole)
        QCOMPARE(ram.bottom() + 1, u.y() - m->fontSize());
    else
        QCOMPARE(ram.top(), u.y() + 2 * m->fontSize());
    m->DocState = 0;
}

void TestPravopis::jakoHunspell()
{
    const QString hunspell = QStandardPaths::findExecutable(QStringLiteral("hunspell"));
    QVERIFY2(!hunspell.isEmpty(), "the hunspell program (scripts/deps.sh) is missing");
    const QString text = QStringLiteral(
        "Příliš žluťoučký kůň úpěl ďábelské ódy. Včera večer jsme šli do kina, kde dávali novy film\r"
        "o dvou bratřích, kteří se vydali na dalekou cestu přes hory a lesi. Cestou potkali starého "
        "muže, který jim poradil, jak najít ztracený poklat. Nakonec se vrátili domů unavení, ale "
        "šťastní, a maminka jim uvařila výbornou polévku z čerstvé zeleniny. Dědeček vyprávěl příběhy "
        "o válce, o mlynáři a o jeho krásné dcerři, kterou si vzal za ženu chudý ševcovský tovaryš.\r"
        "Zítra pujdeme na procházku k řece, pokut nebude pršet. Slunce svítí, ptáci zpívají, "
        "a na louce kvetou kopretyny, zvonky a vlčí máky. Kdo si hraje, nezlobí.");
    TestProstredi p;
    TFH fh;
    volby(p, QString());
    dokument(fh, text);
    Dialogy d;
    fh.Spust(QStringLiteral("MPPravopis"));

    QStringList slova;
    for (const QString& radek : text.split(u'\r'))
        for (const QString& s : radek.split(QRegularExpression(QStringLiteral("[ ,.]")), Qt::SkipEmptyParts))
            slova << s;
    QFile vstup(p.dir.filePath(QStringLiteral("slova.txt")));
    QVERIFY(vstup.open(QIODevice::WriteOnly));
    vstup.write(slova.join(u'\n').toUtf8() + '\n');
    vstup.close();
    QProcess h;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), p.dir.path());   // no personal dictionary of the user
    h.setProcessEnvironment(env);
    h.start(hunspell, {QStringLiteral("-i"), QStringLiteral("utf-8"), QStringLiteral("-d"), QStringLiteral("cs_CZ"),
                       QStringLiteral("-l"), vstup.fileName()});
    QVERIFY(h.waitForFinished(60000));
    const QStringList odmitnuta = QString::fromUtf8(h.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(odmitnuta.size() >= 5, h.readAllStandardError().constData());
    QCOMPARE(d.slova, odmitnuta);
}

void TestPravopis::strazce()
{
    TestProstredi p;
    TFH fh;
    dokument(fh, QStringLiteral("pess"));
    m_klav.cislo = QStringLiteral("0409");
    ZpravaSeam::Skriptuj({TlNe});
    Dialogy d;
    fh.Spust(QStringLiteral("MPPravopis"));
    m_klav.cislo = QStringLiteral("0405");
    QCOMPARE(d.slova, QStringList{});
    QCOMPARE(Zpravy().size(), 1);
    QVERIFY(Zpravy().first().startsWith(QStringLiteral("Aktuální rozložení klávesnice")));
    // Going on anyway checks.
    m_klav.cislo = QStringLiteral("0409");
    ZpravaSeam::Skriptuj({TlAno, TlOK});
    fh.Spust(QStringLiteral("MPPravopis"));
    m_klav.cislo = QStringLiteral("0405");
    QCOMPARE(d.slova, QStringList{QStringLiteral("pess")});
}

void TestPravopis::bezSlovniku()
{
    TestProstredi p;
    TFH fh;
    fh.stav<SpellerOkna>().sc = std::make_unique<TSpellChecker>(nullptr, std::make_unique<SkriptStroj>());
    TMEdit* m = dokument(fh, QStringLiteral("pess"), 1, 2);
    Dialogy d;
    fh.Spust(QStringLiteral("MPPravopis"));
    QCOMPARE(d.slova, QStringList{});
    QCOMPARE(Zpravy(), QStringList{QStringLiteral("Slovník pro pravopis nenalezen")});
    QCOMPARE(m->selStart(), 1);
    QCOMPARE(m->selLength(), 2);
}

void TestPravopis::chybaStroje()
{
    TestProstredi p;
    TFH fh;
    auto s = std::make_unique<SkriptStroj>();
    s->slovniky = {QStringLiteral("cs_CZ")};
    s->chyby.insert(QStringLiteral("zlé"), 9);
    s->navrhy.insert(QStringLiteral("pess"), {QStringLiteral("Pes"), QStringLiteral("pes"), QStringLiteral("PES"), QStringLiteral("kos"), QStringLiteral("pes")});
    fh.stav<SpellerOkna>().sc = std::make_unique<TSpellChecker>(nullptr, std::move(s));
    TMEdit* m = dokument(fh, QStringLiteral("pess zlé konec"));
    Dialogy d(QList<Krok>{{TFPravopis::Zamenit}});
    fh.Spust(QStringLiteral("MPPravopis"));
    QCOMPARE(d.slova, QStringList{QStringLiteral("pess")});
    QCOMPARE(d.navrhy, QList<QStringList>{(QStringList{QStringLiteral("Pes"), QStringLiteral("kos")})});
    QCOMPARE(m->text(), QStringLiteral("Pes zlé konec"));
    QCOMPARE(Zpravy(), QStringList{QStringLiteral("Spelling error No 9")});
    QCOMPARE(ZpravaSeam::Zaznamy().first().druh, Druh::Chyba);
}

void TestPravopis::bezDokumentu()
{
    TestProstredi p;
    p.bezPrazdneho();
    TFH fh;
    Dialogy d;
    fh.Spust(QStringLiteral("MPPravopis"));
    QVERIFY(Zpravy().isEmpty());
    QVERIFY(d.slova.isEmpty());
}

QTEST_MAIN(TestPravopis)
#include "test_pravopis.moc"
