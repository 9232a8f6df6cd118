// Word walk, the options that pass words over, languages and the dialog's place.
#include "spelling/jazyk.h"
#include "spelling/slova.h"
#include "spelling/umisteni.h"
#include "spelling/vynechani.h"

#include <QtTest>

namespace {
struct Cteni {
    QString text;
    qint64 precteno = 0;   // characters handed out, for the linearity check
    ZdrojTextu zdroj()
    {
        return ZdrojTextu([this] { return int(text.size()); },
                          [this](int od, int po) {
                              // Like the editor: a range ending inside a surrogate pair stops before it.
                              if (po < text.size() && po > od && text.at(po - 1).isHighSurrogate())
                                  --po;
                              precteno += po - od;
                              return text.mid(od, po - od);
                          });
    }
};

QStringList Slova(Cteni& c)
{
    ZdrojTextu z = c.zdroj();
    QStringList s;
    int start = 0, delka = 0;
    while (DalsiSlovo(z, start, delka))
        s << z.usek(start, start + delka);
    return s;
}
}  // namespace

class TestSlova : public QObject {
    Q_OBJECT
private slots:
    void slova_data();
    void slova();
    void pozice();
    void dlouhyText();
    void vynechani_data();
    void vynechani();
    void jazyky();
    void umisteni_data();
    void umisteni();
};

void TestSlova::slova_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("slova");
    QTest::newRow("comma splits") << "Hello,world" << QStringList{QStringLiteral("Hello"), QStringLiteral("world")};
    QTest::newRow("punctuation stays")
        << "well-known don't (word) word!" << QStringList{QStringLiteral("well-known"), QStringLiteral("don't"), QStringLiteral("(word)"), QStringLiteral("word!")};
    QTest::newRow("the seven delimiters")
        << "a b\rc,d.e@f:g\th" << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h")};
    QTest::newRow("everything else belongs to a word")
        << "a;b?c\"d<e>f/g\\h\ni[j]k!" << QStringList{QStringLiteral("a;b?c\"d<e>f/g\\h\ni[j]k!")};
    QTest::newRow("Czech letters") << "Příliš žluťoučký kůň" << QStringList{QStringLiteral("Příliš"), QStringLiteral("žluťoučký"), QStringLiteral("kůň")};
    QTest::newRow("outside the BMP") << QString::fromUtf8("a\xF0\x9F\x98\x80" "b c") << QStringList{QString::fromUtf8("a\xF0\x9F\x98\x80" "b"), QStringLiteral("c")};
    QTest::newRow("no words") << " ,.@:\t\r  " << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("delimiters around") << "\r\r  ab.  " << QStringList{QStringLiteral("ab")};
}

void TestSlova::slova()
{
    QFETCH(QString, text);
    QFETCH(QStringList, slova);
    Cteni c{text};
    QCOMPARE(Slova(c), slova);
}

void TestSlova::pozice()
{
    Cteni c{QStringLiteral("  ab, c")};
    ZdrojTextu z = c.zdroj();
    int start = 0, delka = 0;
    QVERIFY(DalsiSlovo(z, start, delka));
    QCOMPARE(start, 2);
    QCOMPARE(delka, 2);
    QVERIFY(DalsiSlovo(z, start, delka));
    QCOMPARE(start, 6);
    QCOMPARE(delka, 1);
    QVERIFY(!DalsiSlovo(z, start, delka));
    // From inside a word the walk goes on after the selection.
    start = 3;
    delka = 0;
    QVERIFY(DalsiSlovo(z, start, delka));
    QCOMPARE(z.usek(start, start + delka), QStringLiteral("b"));
}

void TestSlova::dlouhyText()
{
    // Words across window edges, and a surrogate pair at many offsets.
    QString t;
    QStringList ocekavana;
    for (int i = 0; t.size() < 400000; ++i) {
        const QString w = i % 7 == 0 ? QStringLiteral("x%1").arg(i) + QString::fromUtf8("\xF0\x9F\x98\x80")
                                     : QStringLiteral("slovo%1").arg(i);
        ocekavana << w;
        t += w;
        t += i % 5 == 0 ? QStringLiteral(", ") : QStringLiteral(" ");
    }
    Cteni c{t};
    QCOMPARE(Slova(c), ocekavana);
    // Each character is read about once, not once per word.
    QVERIFY2(c.precteno < 2 * t.size(), qPrintable(QString::number(c.precteno)));

    ZdrojTextu z = c.zdroj();
    QCOMPARE(z.delka(), int(t.size()));
    QCOMPARE(z.znak(int(t.size())), -1);
    z.Zmena();
    c.text = QStringLiteral("jiný");
    QCOMPARE(z.delka(), 4);
    QCOMPARE(z.usek(0, 4), QStringLiteral("jiný"));
}

void TestSlova::vynechani_data()
{
    QTest::addColumn<QString>("volby");   // letters: h html, v capitals, c digits, l slashes
    QTest::addColumn<QStringList>("slova");
    QTest::addColumn<QStringList>("kontrolovana");
    QTest::newRow("text after a tag")
        << "h" << QStringList{QStringLiteral("<p>Dobrý"), QStringLiteral("den")} << QStringList{QStringLiteral("Dobrý"), QStringLiteral("den")};
    QTest::newRow("inside an open tag") << "h" << QStringList{QStringLiteral("<a"), QStringLiteral("href=x")} << QStringList{};
    QTest::newRow("after the tag closes")
        << "h" << QStringList{QStringLiteral("<a"), QStringLiteral("href=x>Ahoj"), QStringLiteral("světe")} << QStringList{QStringLiteral("Ahoj"), QStringLiteral("světe")};
    QTest::newRow("one character after a tag") << "h" << QStringList{QStringLiteral("<p>a"), QStringLiteral("b")} << QStringList{QStringLiteral("b")};
    QTest::newRow("a closing tag alone") << "h" << QStringList{QStringLiteral("</p>"), QStringLiteral("slovo")} << QStringList{QStringLiteral("slovo")};
    QTest::newRow("narrowed part holds another >") << "h" << QStringList{QStringLiteral("<b>x>yy")} << QStringList{};
    QTest::newRow("more > than <") << "h" << QStringList{QStringLiteral("a>b"), QStringLiteral("slovo")} << QStringList{QStringLiteral("slovo")};
    QTest::newRow("html off") << "" << QStringList{QStringLiteral("<p>Dobrý"), QStringLiteral("<a"), QStringLiteral("href=x")}
                              << QStringList{QStringLiteral("<p>Dobrý"), QStringLiteral("<a"), QStringLiteral("href=x")};
    QTest::newRow("capitals")
        << "v" << QStringList{QStringLiteral("ČEŠTINA"), QStringLiteral("ABC"), QStringLiteral("čš"), QStringLiteral("Praha"), QStringLiteral("A-B"), QStringLiteral("aBC")} << QStringList{QStringLiteral("Praha"), QStringLiteral("aBC")};
    QTest::newRow("capitals off") << "" << QStringList{QStringLiteral("ABC"), QStringLiteral("čš")} << QStringList{QStringLiteral("ABC"), QStringLiteral("čš")};
    QTest::newRow("digits") << "c" << QStringList{QStringLiteral("abc1"), QStringLiteral("9"), QStringLiteral("abc")} << QStringList{QStringLiteral("abc")};
    QTest::newRow("digits off") << "" << QStringList{QStringLiteral("abc1")} << QStringList{QStringLiteral("abc1")};
    QTest::newRow("slashes") << "l" << QStringList{QStringLiteral("a/b"), QStringLiteral("c\\d"), QStringLiteral("e")} << QStringList{QStringLiteral("e")};
    QTest::newRow("slashes off") << "" << QStringList{QStringLiteral("a/b"), QStringLiteral("c\\d")} << QStringList{QStringLiteral("a/b"), QStringLiteral("c\\d")};
    QTest::newRow("capitals after a tag") << "hv" << QStringList{QStringLiteral("<b>ABC"), QStringLiteral("<i>Ab")} << QStringList{QStringLiteral("Ab")};
}

void TestSlova::vynechani()
{
    QFETCH(QString, volby);
    QFETCH(QStringList, slova);
    QFETCH(QStringList, kontrolovana);
    VolbyPravopisu v;
    v.html = volby.contains(u'h');
    v.velka = volby.contains(u'v');
    v.cisla = volby.contains(u'c');
    v.lomitka = volby.contains(u'l');
    ZnackyHtml z;
    QStringList k;
    for (const QString& w : slova) {
        int posun = -1;
        const bool vynechat = VynechatSlovo(w, v, z, posun);
        QVERIFY(posun >= 0 && posun < w.size());
        if (!vynechat)
            k << w.mid(posun);
    }
    QCOMPARE(k, kontrolovana);
}

void TestSlova::jazyky()
{
    const QList<QPair<int, int>> nastaveni{{1, 1029}, {2, 1051}, {3, 1031}, {4, 2057}, {5, 1033}, {0, 1029}, {9, 1029}};
    for (const auto& [lang, jazyk] : nastaveni)
        QCOMPARE(JazykNastaveni(lang), jazyk);
    const QList<QPair<int, QString>> znacky{{1029, QStringLiteral("cs_CZ")}, {1051, QStringLiteral("sk_SK")}, {1031, QStringLiteral("de_DE")},
                                            {2057, QStringLiteral("en_GB")}, {1033, QStringLiteral("en_US")}, {1045, QStringLiteral("")}};
    for (const auto& [jazyk, znacka] : znacky)
        QCOMPARE(ZnackaJazyka(jazyk), znacka);
    QCOMPARE(VychoziVarianta(2057), 1033);
    QCOMPARE(VychoziVarianta(3081), 1033);
    QCOMPARE(VychoziVarianta(1029), 1029);
    QCOMPARE(VychoziVarianta(2055), 1031);
}

void TestSlova::umisteni_data()
{
    QTest::addColumn<QPoint>("slovo");
    QTest::addColumn<QRect>("okno");
    QTest::addColumn<QPoint>("kde");
    const QRect velke(100, 100, 800, 600);   // bottom 700, right 900
    // Dialog 230 x 240, font of 10 points: 20 below the word's top, 10 + height above it.
    QTest::newRow("below") << QPoint(200, 200) << velke << QPoint(200, 220);
    QTest::newRow("above near the bottom") << QPoint(200, 600) << velke << QPoint(200, 350);
    QTest::newRow("exactly fits below") << QPoint(200, 440) << velke << QPoint(200, 460);
    QTest::newRow("below when above leaves the window too")
        << QPoint(200, 200) << QRect(100, 100, 800, 300) << QPoint(200, 220);
    QTest::newRow("right edge kept") << QPoint(800, 200) << velke << QPoint(670, 220);
}

void TestSlova::umisteni()
{
    QFETCH(QPoint, slovo);
    QFETCH(QRect, okno);
    QFETCH(QPoint, kde);
    QCOMPARE(UmisteniDialogu(slovo, 10, QSize(230, 240), okno), kde);
}

QTEST_APPLESS_MAIN(TestSlova)
#include "test_slova.moc"
