#include "settings/rozlozeni.h"

#include <QtTest>

class TestRozlozeni : public QObject {
    Q_OBJECT

private slots:
    void pravidla_data()
    {
        QTest::addColumn<QByteArray>("vlastnost");
        QTest::addColumn<int>("skupina");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("varianta");
        QTest::addColumn<int>("pocet");
        const QByteArray dve = QByteArrayLiteral("evdev\0pc105\0us,cz\0,qwerty\0grp:alt_shift_toggle\0");
        QTest::newRow("first group") << dve << 0 << "us" << "" << 2;
        QTest::newRow("second group with variant") << dve << 1 << "cz" << "qwerty" << 2;
        QTest::newRow("group beyond the list") << dve << 2 << "" << "" << 2;
        QTest::newRow("no variants part") << QByteArrayLiteral("evdev\0pc105\0de") << 0 << "de" << "" << 1;
        QTest::newRow("empty property") << QByteArray() << 0 << "" << "" << 0;
        QTest::newRow("truncated property") << QByteArrayLiteral("evdev\0pc") << 0 << "" << "" << 0;
    }
    void pravidla()
    {
        QFETCH(QByteArray, vlastnost);
        QFETCH(int, skupina);
        QFETCH(QString, kod);
        QFETCH(QString, varianta);
        QFETCH(int, pocet);
        const Rozlozeni r = RozlozeniZPravidel(vlastnost, skupina);
        QCOMPARE(r.kod, kod);
        QCOMPARE(r.varianta, varianta);
        QCOMPARE(PocetRozlozeni(vlastnost), pocet);
    }

    void cisla_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("varianta");
        QTest::addColumn<QString>("skupina");
        QTest::addColumn<QString>("cislo");
        QTest::newRow("cz") << "cz" << "" << "Czech" << "0405";
        QTest::newRow("cz qwerty") << "cz" << "qwerty" << "Czech (QWERTY)" << "0405";
        QTest::newRow("sk") << "sk" << "" << "Slovak" << "041B";
        QTest::newRow("us") << "us" << "" << "English (US)" << "0409";
        QTest::newRow("gb") << "gb" << "" << "English (UK)" << "0809";
        QTest::newRow("de") << "de" << "nodeadkeys" << "German (no dead keys)" << "0407";
        QTest::newRow("at") << "at" << "" << "German (Austria)" << "0C07";
        QTest::newRow("ch") << "ch" << "" << "German (Switzerland)" << "0807";
        QTest::newRow("ch fr") << "ch" << "fr" << "French (Switzerland)" << "100C";
        QTest::newRow("fr") << "fr" << "" << "French" << "040C";
        QTest::newRow("be") << "be" << "" << "Belgian" << "080C";
        QTest::newRow("pl") << "pl" << "" << "Polish" << "0415";
        QTest::newRow("hu") << "hu" << "" << "Hungarian" << "040E";
        QTest::newRow("ie") << "ie" << "" << "Irish" << "1809";
        QTest::newRow("unknown") << "tlh" << "" << "Klingon" << "0000";
    }
    void cisla()
    {
        QFETCH(QString, kod);
        QFETCH(QString, varianta);
        QFETCH(QString, skupina);
        QFETCH(QString, cislo);
        QCOMPARE(CisloRozlozeni({kod, varianta}), cislo);
        QCOMPARE(CisloSkupiny(skupina), cislo);
    }

    void uzemi()
    {
        QCOMPARE(CisloUzemi(QStringLiteral("CZ")), QStringLiteral("0405"));
        QCOMPARE(CisloUzemi(QStringLiteral("US")), QStringLiteral("0409"));
        QCOMPARE(CisloUzemi(QString()), QStringLiteral("0000"));
    }

    // Numbers compare as exact text, as everywhere else.
    void zkratka()
    {
        const QList<QPair<QString, QString>> pripady{
            {QStringLiteral("0405"), QStringLiteral("Cz")}, {QStringLiteral("041B"), QStringLiteral("Sl")}, {QStringLiteral("0409"), QStringLiteral("En")}, {QStringLiteral("0407"), QStringLiteral("Ge")},
            {QStringLiteral("041b"), QStringLiteral("")}, {QStringLiteral("405"), QStringLiteral("")}, {QStringLiteral("0000"), QStringLiteral("")}, {QStringLiteral(""), QStringLiteral("")}};
        for (const auto& [cislo, zkratka] : pripady)
            QCOMPARE(ZkratkaJazyka(cislo), zkratka);
    }
};

QTEST_GUILESS_MAIN(TestRozlozeni)
#include "test_rozlozeni.moc"
