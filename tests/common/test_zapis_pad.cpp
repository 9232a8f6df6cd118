// Saves killed (SIGKILL) at random moments: afterwards every file holds its old or
// its new contents, or the opening check finds the unfinished save and restoring
// gives the old bytes exactly. The next whole save leaves nothing behind.
#include "common/obnova.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <unistd.h>

namespace {

constexpr qsizetype VelikostStara = 30 << 20;
constexpr qsizetype VelikostNova = 28 << 20;   // shorter: the cut at the end counts too
constexpr int Pokusu = 40;

QByteArray precti(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Truncates the same inode (hard links stay) and syncs, so that write-back of the
// old file does not skew the timing of the save that follows.
bool zapis(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    return f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size() && f.flush() && ::fsync(f.handle()) == 0;
}

QStringList polozky(const QString& slozka)
{
    return QDir(slozka).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Starts the helper's save and waits until its buffer is ready; kus > 0 gives the
// new bytes in pieces of that many.
bool spust(QProcess& p, const QString& soubor, int kus)
{
    QStringList argumenty{soubor, QString::number(VelikostNova), QStringLiteral("n")};
    if (kus > 0)
        argumenty << QStringLiteral("0") << QString::number(kus);
    p.start(QStringLiteral(KALVO_ZAPIS_POMOCNIK), argumenty);
    return p.waitForStarted() && p.waitForReadyRead(10000);
}

} // namespace

class TestZapisPad : public QObject {
    Q_OBJECT
    QTemporaryDir stavy;

    QStringList deniky() const
    {
        return QDir(QString::fromLocal8Bit(SlozkaObnovy())).entryList({QStringLiteral("*.zaloha")}, QDir::Files | QDir::Hidden);
    }

private slots:
    void initTestCase() { qputenv("XDG_STATE_HOME", QFile::encodeName(stavy.path())); }

    void pady_data()
    {
        QTest::addColumn<bool>("odkazy");
        QTest::addColumn<int>("kus");
        QTest::newRow("plain file") << false << 0;
        QTest::newRow("hard link") << true << 0;
        QTest::newRow("hard link, in pieces") << true << (3 << 20) + 5;
    }
    void pady()
    {
        QFETCH(bool, odkazy);
        QFETCH(int, kus);
        QTemporaryDir d;
        const QString f = d.filePath(QStringLiteral("soubor.txt"));
        const QString jiny = d.filePath(QStringLiteral("jiny.txt"));
        const QByteArray stary(VelikostStara, 'o');
        const QByteArray nove(VelikostNova, 'n');
        QVERIFY(zapis(f, stary));
        if (odkazy)
            QVERIFY(::link(QFile::encodeName(f).constData(), QFile::encodeName(jiny).constData()) == 0);
        QStringList konecne = polozky(d.path());

        // How long a save takes here (the longest of three): the kills fall anywhere within it.
        QProcess p;
        qint64 trvani = 1000;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(zapis(f, stary));
            QVERIFY(spust(p, f, kus));
            QElapsedTimer t;
            t.start();
            QVERIFY(p.waitForFinished(60000));
            trvani = qMax(trvani, t.nsecsElapsed() / 1000);
            QCOMPARE(p.exitCode(), 0);
            QVERIFY(precti(f) == nove);
        }

        const quint32 seminko = QRandomGenerator::global()->generate();
        QRandomGenerator rng(seminko);
        int stare = 0, nova = 0, ohlasena = 0;
        for (int i = 0; i < Pokusu; ++i) {
            QVERIFY(zapis(f, stary));
            QVERIFY(spust(p, f, kus));
            QThread::usleep(rng.bounded(quint64(trvani) * 11 / 10));
            p.kill();
            QVERIFY(p.waitForFinished(60000));   // reaped: its process id is free again
            const QByteArray obsah = precti(f);
            const bool nabidnuto = NedokonceneUlozeni(f);
            const QString kde = QStringLiteral("kill %1, seed %2").arg(i).arg(seminko);
            if (obsah == stary || obsah == nove) {
                QVERIFY2(!nabidnuto, qPrintable(kde));
                QVERIFY2(deniky().isEmpty(), qPrintable(kde));
                ++(obsah == stary ? stare : nova);
            } else {
                QVERIFY2(nabidnuto, qPrintable(kde));
                QCOMPARE(ObnovUlozeni(f), 0);
                QVERIFY2(precti(f) == stary, qPrintable(kde));
                QVERIFY(deniky().isEmpty());
                ++ohlasena;
            }
            if (odkazy)
                QVERIFY2(precti(jiny) == precti(f), qPrintable(kde));
        }
        qInfo("%d kills: %d left the old file, %d the new one, %d an unfinished save restored", Pokusu, stare, nova,
              ohlasena);

        // A whole save clears what the killed ones left.
        QVERIFY(spust(p, f, kus));
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(precti(f) == nove);
        QCOMPARE(polozky(d.path()), konecne);
        QCOMPARE(polozky(QString::fromLocal8Bit(SlozkaObnovy())), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestZapisPad)
#include "test_zapis_pad.moc"
