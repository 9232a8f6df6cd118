// Parts run side by side on the pool: each exactly once, also when every pool thread
// is itself splitting its part (none may wait for a thread of its own pool), and an
// error of one part comes out after the others have ended.
#include "common/po_kusech.h"

#include <QtTest>
#include <atomic>
#include <stdexcept>

class TestPoKusech : public QObject {
    Q_OBJECT
private slots:
    void kazdyJednou_data()
    {
        QTest::addColumn<int>("pocet");
        QTest::newRow("jeden") << 1;
        QTest::newRow("par") << 3;
        QTest::newRow("vic nez vlaken") << QThreadPool::globalInstance()->maxThreadCount() * 4 + 1;
    }
    void kazdyJednou()
    {
        QFETCH(int, pocet);
        std::vector<std::atomic<int>> kolikrat(static_cast<size_t>(pocet));
        PoKusech(pocet, [&](int i) { ++kolikrat[size_t(i)]; });
        for (int i = 0; i < pocet; ++i)
            QCOMPARE(int(kolikrat[size_t(i)]), 1);
    }

    // Every pool thread busy with a part that splits again: the inner parts that no
    // thread is free for run where they were asked for.
    void vnorene()
    {
        const int vnejsich = QThreadPool::globalInstance()->maxThreadCount() * 2;
        std::atomic<int> vnitrnich{0};
        PoKusech(vnejsich, [&](int) { PoKusech(8, [&](int) { ++vnitrnich; }); });
        QCOMPARE(int(vnitrnich), vnejsich * 8);
    }

    void chybaPoOstatnich()
    {
        std::atomic<int> hotovych{0};
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, PoKusech(6, [&](int i) {
            if (i == 0)
                throw std::runtime_error("part 0");
            QThread::msleep(20);
            ++hotovych;
        }));
        QCOMPARE(int(hotovych), 5);
    }
};

QTEST_APPLESS_MAIN(TestPoKusech)
#include "test_po_kusech.moc"
