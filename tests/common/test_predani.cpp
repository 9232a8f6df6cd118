// Pieces made on a thread of their own: taken in order, never more waiting than
// asked, buffers coming back to the maker, and an error on either side ending both.
#include "common/predani.h"

#include <QtTest>
#include <atomic>
#include <stdexcept>
#include <thread>

namespace {
struct Kus {
    std::vector<int> data;
    int cislo = -1;
};
using Dej = std::function<bool(Kus&)>;
} // namespace

class TestPredani : public QObject {
    Q_OBJECT
private slots:
    // Many pieces through a queue of one: in order, each with what it was given,
    // the maker never more than one piece ahead of the taker (none is begun before
    // it has room), and its buffers come back once taken.
    void poradiAMez()
    {
        constexpr int Pocet = 2000;
        std::atomic<int> dano{0}, vzato{0};
        int vracenych = 0, nejvicNapred = 0;
        std::thread::id vyrobce;
        const int v = VyrobVeVlakne<Kus>(
            1,
            [&](const Dej& dej) {
                vyrobce = std::this_thread::get_id();
                Kus k;
                for (int i = 0; i < Pocet; ++i) {
                    vracenych += k.data.capacity() > 0;
                    k.data.assign(size_t(i % 7 + 1), i);
                    k.cislo = i;
                    nejvicNapred = qMax(nejvicNapred, dano - vzato);
                    ++dano;
                    if (!dej(k))
                        return -1;
                }
                return 42;
            },
            [&](Kus& k) {
                QCOMPARE(k.cislo, int(vzato));
                QCOMPARE(k.data, std::vector<int>(size_t(k.cislo % 7 + 1), k.cislo));
                ++vzato;
                if (vzato % 100 == 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
            });
        QCOMPARE(v, 42);
        QCOMPARE(int(vzato), Pocet);
        QVERIFY(vyrobce != std::this_thread::get_id());
        QVERIFY2(nejvicNapred <= 1, qPrintable(QString::number(nejvicNapred)));
        QVERIFY(vracenych > Pocet / 2);
    }

    // A taker that throws lets the waiting maker go and the error comes out; one
    // that the maker throws comes out on the taker's side after what was made.
    void chyby()
    {
        bool zastaven = false;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, VyrobVeVlakne<Kus>(
            1,
            [&](const Dej& dej) {
                Kus k;
                for (int i = 0; i < 1000; ++i) {
                    k.cislo = i;
                    if (!dej(k)) {
                        zastaven = true;
                        return -1;
                    }
                }
                return 0;
            },
            [](Kus& k) {
                if (k.cislo == 3)
                    throw std::runtime_error("taker");
            }));
        QVERIFY(zastaven);

        int vzato = 0;
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc, VyrobVeVlakne<Kus>(
            2,
            [](const Dej& dej) {
                Kus k;
                for (int i = 0; i < 5; ++i) {
                    k.cislo = i;
                    dej(k);
                }
                throw std::bad_alloc();
                return 0;
            },
            [&](Kus& k) { QCOMPARE(k.cislo, vzato++); }));
        QCOMPARE(vzato, 5);
    }
};

QTEST_APPLESS_MAIN(TestPredani)
#include "test_predani.moc"
