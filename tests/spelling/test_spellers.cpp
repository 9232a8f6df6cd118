// The speller component: dictionaries by language with the default variant, the
// cache, suggestions, the user word list and engine errors; with the real Enchant
// and Hunspell dictionaries and with a scripted engine.
#include "skript_stroj.h"
#include "spelling/spellers.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestSpellers : public QObject {
    Q_OBJECT
    QTemporaryDir m_config;   // Enchant's personal word lists

private slots:
    void initTestCase();
    void jazyky_data();
    void jazyky();
    void mezipamet();
    void navrhyJednou();
    void chybyStroje();
    void nedostupny();
    void enchantCestina();
    void pridaneSlovoZustava();
    void zalozniVarianta();
};

void TestSpellers::initTestCase()
{
    QVERIFY(m_config.isValid());
    if (qEnvironmentVariableIsEmpty("KALVO_VARIANTA"))
        qputenv("ENCHANT_CONFIG_DIR", m_config.path().toUtf8());
}

void TestSpellers::jazyky_data()
{
    QTest::addColumn<int>("jazyk");
    QTest::addColumn<QStringList>("slovniky");
    QTest::addColumn<QString>("znacka");   // empty: unavailable
    QTest::newRow("Czech") << 1029 << QStringList{QStringLiteral("cs_CZ")} << "cs_CZ";
    QTest::newRow("Slovak") << 1051 << QStringList{QStringLiteral("cs_CZ"), QStringLiteral("sk_SK")} << "sk_SK";
    QTest::newRow("German") << 1031 << QStringList{QStringLiteral("de_DE")} << "de_DE";
    QTest::newRow("English GB") << 2057 << QStringList{QStringLiteral("en_GB"), QStringLiteral("en_US")} << "en_GB";
    QTest::newRow("GB falls back to US") << 2057 << QStringList{QStringLiteral("en_US")} << "en_US";
    QTest::newRow("English US") << 1033 << QStringList{QStringLiteral("en_GB"), QStringLiteral("en_US")} << "en_US";
    QTest::newRow("Australian takes US") << 3081 << QStringList{QStringLiteral("en_US")} << "en_US";
    QTest::newRow("no dictionary") << 1029 << QStringList{QStringLiteral("en_US")} << "";
    QTest::newRow("GB without any English") << 2057 << QStringList{QStringLiteral("cs_CZ")} << "";
    QTest::newRow("unknown language") << 1045 << QStringList{QStringLiteral("cs_CZ"), QStringLiteral("en_US")} << "";
}

void TestSpellers::jazyky()
{
    QFETCH(int, jazyk);
    QFETCH(QStringList, slovniky);
    QFETCH(QString, znacka);
    auto s = std::make_unique<SkriptStroj>();
    SkriptStroj& stroj = *s;
    stroj.slovniky = QSet<QString>(slovniky.begin(), slovniky.end());
    TSpellChecker sc(nullptr, std::move(s));
    QCOMPARE(sc.objectName(), QStringLiteral("SpellChecker"));
    QCOMPARE(sc.Language, 1029);
    TSpeller& sp = sc.GetSpeller(jazyk);
    QCOMPARE(sp.jazyk(), jazyk);
    QCOMPARE(sp.nedostupny(), znacka.isEmpty());
    QCOMPARE(sp.znacka(), znacka);
    QCOMPARE(stroj.otevrene, znacka.isEmpty() ? QStringList{} : QStringList{znacka});
}

void TestSpellers::mezipamet()
{
    auto s = std::make_unique<SkriptStroj>();
    SkriptStroj& stroj = *s;
    stroj.slovniky = {QStringLiteral("cs_CZ")};
    TSpellChecker sc(nullptr, std::move(s));
    TSpeller* a = &sc.GetSpeller(1029);
    TSpeller* n = &sc.GetSpeller(1051);
    const int dotazy = stroj.dotazy;
    QCOMPARE(&sc.GetSpeller(1029), a);
    QCOMPARE(&sc.GetSpeller(1051), n);
    // Neither the opened nor the unavailable one is looked up again.
    QCOMPARE(stroj.dotazy, dotazy);
    QCOMPARE(stroj.otevrene, QStringList{QStringLiteral("cs_CZ")});
    QVERIFY(n->nedostupny());
}

void TestSpellers::navrhyJednou()
{
    auto s = std::make_unique<SkriptStroj>();
    s->slovniky = {QStringLiteral("cs_CZ")};
    s->navrhy.insert(QStringLiteral("pess"), {QStringLiteral("Pes"), QStringLiteral("pes"), QStringLiteral("kos"), QStringLiteral("PES"), QStringLiteral("Kos"), QStringLiteral("les"), QStringLiteral("pes")});
    TSpellChecker sc(nullptr, std::move(s));
    QStringList seznam{QStringLiteral("stará položka")};
    sc.GetSuggestions(QStringLiteral("pess"), seznam, 1029);
    QCOMPARE(seznam, (QStringList{QStringLiteral("Pes"), QStringLiteral("kos"), QStringLiteral("les")}));
    sc.GetSuggestions(QStringLiteral("nic"), seznam, 1029);
    QCOMPARE(seznam, QStringList{});
}

void TestSpellers::chybyStroje()
{
    auto s = std::make_unique<SkriptStroj>();
    SkriptStroj& stroj = *s;
    stroj.slovniky = {QStringLiteral("cs_CZ")};
    stroj.chyby.insert(QStringLiteral("zlé"), 7);
    stroj.chybaPridani = 3;
    TSpellChecker sc(nullptr, std::move(s));
    try {
        sc.IsWordCorrect(QStringLiteral("zlé"), 1029);
        QFAIL("no error");
    } catch (const ESpellError& e) {
        QCOMPARE(e.status(), 7);
        QCOMPARE(e.zprava(), QStringLiteral("Spelling error No 7"));
    }
    try {
        sc.AddToCustomDict(QStringLiteral("slovo"), 1029);
        QFAIL("no error");
    } catch (const ESpellError& e) {
        QCOMPARE(e.zprava(), QStringLiteral("Spelling error No 3"));
    }
    QVERIFY(!sc.IsWordCorrect(QStringLiteral("slovo"), 1029));
}

void TestSpellers::nedostupny()
{
    auto s = std::make_unique<SkriptStroj>();
    SkriptStroj& stroj = *s;
    stroj.chyby.insert(QStringLiteral("x"), 5);
    stroj.navrhy.insert(QStringLiteral("x"), {QStringLiteral("y")});
    TSpellChecker sc(nullptr, std::move(s));
    QVERIFY(sc.IsWordCorrect(QStringLiteral("x"), 1029));
    QStringList seznam{QStringLiteral("z")};
    sc.GetSuggestions(QStringLiteral("x"), seznam, 1029);
    QVERIFY(seznam.isEmpty());
    sc.AddToCustomDict(QStringLiteral("x"), 1029);
    QVERIFY(stroj.spravna.isEmpty());
}

void TestSpellers::enchantCestina()
{
    TSpellChecker sc;
    TSpeller& sp = sc.GetSpeller(1029);
    QVERIFY(!sp.nedostupny());
    QCOMPARE(sp.znacka(), QStringLiteral("cs_CZ"));
    const QList<QPair<QString, bool>> slova{{QStringLiteral("pes"), true},      {QStringLiteral("Příliš"), true}, {QStringLiteral("žluťoučký"), true},
                                            {QStringLiteral("pess"), false},    {QStringLiteral("Hello"), false}, {QStringLiteral("(pes)"), false},
                                            {QStringLiteral("kůň"), true},      {QStringLiteral("kůňň"), false}};
    for (const auto& [slovo, spravne] : slova)
        QVERIFY2(sc.IsWordCorrect(slovo, 1029) == spravne, qPrintable(slovo));
    QStringList n;
    sc.GetSuggestions(QStringLiteral("pess"), n, 1029);
    QVERIFY(n.contains(QStringLiteral("pes")));
    QStringList bezVelikosti;
    for (const QString& x : n) {
        QVERIFY2(!bezVelikosti.contains(x.toLower()), qPrintable(x));
        bezVelikosti << x.toLower();
    }
    // Each language has its own dictionary.
    QVERIFY(sc.IsWordCorrect(QStringLiteral("colour"), 2057));
    QVERIFY(!sc.IsWordCorrect(QStringLiteral("colour"), 1033));
    QVERIFY(sc.IsWordCorrect(QStringLiteral("color"), 1033));
}

void TestSpellers::pridaneSlovoZustava()
{
    const QString slovo = QStringLiteral("Kalvoo");
    {
        TSpellChecker sc;
        QVERIFY(!sc.IsWordCorrect(slovo, 1029));
        sc.AddToCustomDict(slovo, 1029);
        QVERIFY(sc.IsWordCorrect(slovo, 1029));
        QVERIFY(!sc.IsWordCorrect(slovo, 1051));
    }
    TSpellChecker znovu;
    QVERIFY(znovu.IsWordCorrect(slovo, 1029));
    QFile f(m_config.filePath(QStringLiteral("cs_CZ.dic")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("Kalvoo"));
}

void TestSpellers::zalozniVarianta()
{
    // The system's dictionaries are compiled into Enchant's search: a child process in
    // its own mount namespace sees an empty system folder and a private one with en_US.
    if (qEnvironmentVariableIsEmpty("KALVO_VARIANTA")) {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty() || !QFileInfo::exists(QStringLiteral("/usr/share/hunspell")))
            QSKIP("needs unshare(1) and /usr/share/hunspell");
        QTemporaryDir d;
        QVERIFY(QDir(d.path()).mkpath(QStringLiteral("enchant/hunspell")));
        QVERIFY(QDir(d.path()).mkpath(QStringLiteral("prazdna")));
        for (const char* p : {"en_US.aff", "en_US.dic"})
            QVERIFY(QFile::copy(QStringLiteral("/usr/share/hunspell/") + QLatin1String(p),
                                d.filePath(QStringLiteral("enchant/hunspell/")) + QLatin1String(p)));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KALVO_VARIANTA"), QStringLiteral("1"));
        env.insert(QStringLiteral("ENCHANT_CONFIG_DIR"), d.filePath(QStringLiteral("enchant")));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), d.filePath(QStringLiteral("prazdna")));
        // LeakSanitizer's tracer crashes in a mount namespace of its own.
        env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(unshare, {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                          QStringLiteral("mount --bind \"$1\" /usr/share/hunspell || exit 77; exec \"$2\" zalozniVarianta"),
                          QStringLiteral("sh"), d.filePath(QStringLiteral("prazdna")), QCoreApplication::applicationFilePath()});
        QVERIFY(p.waitForFinished(60000));
        const QByteArray vystup = p.readAll();
        if (p.exitCode() == 77 || vystup.contains("unshare failed") || vystup.contains("Operation not permitted"))
            QSKIP(("no private mount namespace here (needs root): " + vystup.trimmed()).constData());
        QVERIFY2(p.exitCode() == 0, vystup.constData());
        QVERIFY2(vystup.contains("PASS   : TestSpellers::zalozniVarianta()"), vystup.constData());
        return;
    }
    TSpellChecker sc;
    QCOMPARE(sc.GetSpeller(2057).znacka(), QStringLiteral("en_US"));
    QVERIFY(!sc.IsWordCorrect(QStringLiteral("colour"), 2057));
    QVERIFY(sc.IsWordCorrect(QStringLiteral("color"), 2057));
    QVERIFY(sc.GetSpeller(1029).nedostupny());
}

QTEST_GUILESS_MAIN(TestSpellers)
#include "test_spellers.moc"
