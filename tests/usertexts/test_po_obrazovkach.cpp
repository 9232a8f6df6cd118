// How the texts of a menu are split into submenus that fit: what stays direct, how big
// a submenu is, and that nothing is lost or out of order however small the room.
#include "usertexts/po_obrazovkach.h"

#include <QtTest>

namespace {
// "1 2 [3-4: 3 4]": texts by number, submenus by their range and rows.
QString popis(const QVector<RadekTextu>& radky)
{
    QStringList v;
    for (const RadekTextu& r : radky)
        v << (r.podmenu ? QStringLiteral("[%1-%2: %3]").arg(r.od).arg(r.po).arg(popis(r.radky))
                        : QString::number(r.od));
    return v.join(u' ');
}

// Checks every menu against its room and collects the texts in order.
void projdi(const QVector<RadekTextu>& radky, int misto, int kapacita, QList<int>& texty)
{
    QVERIFY2(radky.size() <= misto, qPrintable(QStringLiteral("%1 rows for room %2").arg(radky.size()).arg(misto)));
    for (const RadekTextu& r : radky) {
        if (!r.podmenu) {
            texty << r.od;
            continue;
        }
        QVERIFY(!r.radky.isEmpty());
        const qsizetype pred = texty.size();
        projdi(r.radky, kapacita, kapacita, texty);
        QCOMPARE(texty.value(pred), r.od);
        QCOMPARE(texty.last(), r.po);
    }
}
}  // namespace

class TestPoObrazovkach : public QObject {
    Q_OBJECT
private slots:
    void rozlozeni_data()
    {
        QTest::addColumn<int>("pocet");
        QTest::addColumn<int>("primo");
        QTest::addColumn<int>("misto");
        QTest::addColumn<int>("kapacita");
        QTest::addColumn<QString>("cekane");
        QTest::newRow("none") << 0 << 19 << 10 << 20 << "";
        QTest::newRow("all fit, exactly") << 5 << 2 << 5 << 20 << "1 2 3 4 5";
        QTest::newRow("one more: the keyed stay, the rest in one submenu") << 6 << 2 << 5 << 20 << "1 2 [3-6: 3 4 5 6]";
        QTest::newRow("a screenful each, the last one partial")
            << 12 << 2 << 5 << 4 << "1 2 [3-6: 3 4 5 6] [7-10: 7 8 9 10] [11-12: 11 12]";
        QTest::newRow("one submenu too many: they nest")
            << 12 << 2 << 4 << 4 << "1 2 [3-12: [3-6: 3 4 5 6] [7-10: 7 8 9 10] [11-12: 11 12]]";
        QTest::newRow("no keyed texts: all in submenus") << 7 << 0 << 3 << 4 << "[1-4: 1 2 3 4] [5-7: 5 6 7]";
        QTest::newRow("keyed texts beyond the room: one row stays for the rest")
            << 8 << 19 << 4 << 5 << "1 2 3 [4-8: 4 5 6 7 8]";
        QTest::newRow("titles that would not fit nest")
            << 9 << 0 << 2 << 2 << "[1-8: [1-4: [1-2: 1 2] [3-4: 3 4]] [5-8: [5-6: 5 6] [7-8: 7 8]]] [9-9: 9]";
        QTest::newRow("no room at all counts as one row") << 3 << 0 << 0 << 3 << "[1-3: 1 2 3]";
    }
    void rozlozeni()
    {
        QFETCH(int, pocet);
        QFETCH(int, primo);
        QFETCH(int, misto);
        QFETCH(int, kapacita);
        QFETCH(QString, cekane);
        QCOMPARE(popis(RozdelTexty(pocet, primo, misto, kapacita)), cekane);
    }

    // Whatever the numbers, every menu keeps to its room and every text is there once, in order.
    void zadnyTextNechybi_data()
    {
        QTest::addColumn<int>("pocet");
        QTest::addColumn<int>("primo");
        QTest::addColumn<int>("misto");
        QTest::addColumn<int>("kapacita");
        QTest::newRow("260 at 1280x1024") << 260 << 19 << 38 << 45;
        QTest::newRow("150 at 1024x768") << 150 << 19 << 27 << 34;
        QTest::newRow("1000 at 640x480") << 1000 << 19 << 15 << 21;
        QTest::newRow("a room of one") << 500 << 19 << 1 << 2;
        QTest::newRow("100000 in a room of three") << 100000 << 0 << 3 << 2;
    }
    void zadnyTextNechybi()
    {
        QFETCH(int, pocet);
        QFETCH(int, primo);
        QFETCH(int, misto);
        QFETCH(int, kapacita);
        const QVector<RadekTextu> radky = RozdelTexty(pocet, primo, misto, kapacita);
        QList<int> texty;
        projdi(radky, misto, kapacita, texty);
        QCOMPARE(texty.size(), pocet);
        for (int i = 0; i < pocet; ++i)
            QCOMPARE(texty[i], i + 1);
        // The keyed texts come first, one click away, as many as leave a row for the rest.
        const int primych = int(std::count_if(radky.begin(), radky.end(), [](const RadekTextu& r) { return !r.podmenu; }));
        QCOMPARE(primych, qMin(primo, misto - 1));
    }
};

QTEST_APPLESS_MAIN(TestPoObrazovkach)
#include "test_po_obrazovkach.moc"
