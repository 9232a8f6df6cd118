// Unsaved text kept for a crash, on the real main window: the recovery file is
// written while a document is modified and goes when it is saved or given up; the
// files of a killed run are offered back at the next start, those of a running one
// never, and a damaged one is skipped by name.
#include "kalvotest.h"
#include "dialogtest.h"
#include "dokumenttest.h"
#include "common/kodovani.h"
#include "shell/dokumenty/ukladani.h"
#include "shell/neulozene/beh.h"
#include "shell/neulozene/neulozene.h"
#include "shell/neulozene/neulozeny.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <csignal>
#include <ctime>
#include <sys/stat.h>

namespace {
int mode(const QString& cesta)
{
    struct stat st;
    return ::lstat(QFile::encodeName(cesta).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

qint64 ted()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}
}  // namespace

class NeulozeneTest : public QObject {
    Q_OBJECT
    SkriptKlavesnice klavesnice;
    OknoSoubory* okno = nullptr;
    TFH* fh = nullptr;   // okno->fh, or a window of a later start

    QString cesta(const QString& jmeno) const { return okno->cesta(jmeno); }
    QString koren() const { return QFile::decodeName(SlozkaBehu(okno->program.path())); }
    // The recovery files under the program folder's runs, of any run.
    QStringList soubory(const QString& pripona = QLatin1String(PriponaObnovy)) const
    {
        QStringList r;
        QDirIterator it(koren(), {QStringLiteral("*") + pripona}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << it.next();
        r.sort();
        return r;
    }
    TFH* novyFh() { return okno->fh = OknoSoubory::noveOkno(); }
    void zavri(TFH*& w)
    {
        KonecBezUlozeni(*w);
        delete w;
        if (okno->fh == w)
            okno->fh = nullptr;
        w = nullptr;
    }
    // A run killed with SIGKILL after its two documents are in recovery files.
    void zabityBeh(const QString& soubor)
    {
        QProcess p;
        p.start(QStringLiteral(KALVO_PISAR), {okno->program.path(), QStringLiteral("dva"), soubor});
        QVERIFY(p.waitForStarted());
        QVERIFY(p.waitForReadyRead(20000));
        QCOMPARE(p.readAll().trimmed(), QByteArray("hotovo"));
        ::kill(pid_t(p.processId()), SIGKILL);
        QVERIFY(p.waitForFinished());
        QCOMPARE(soubory().size(), 2);
    }

private slots:
    void initTestCase() { NastavPlatformuKlavesnice(&klavesnice); }

    void init()
    {
        NastavCasyObnovy(20, 50);
        okno = new OknoSoubory;
        fh = okno->fh;
    }

    void cleanup()
    {
        delete okno;
        okno = nullptr;
        NastavCasyObnovy(0, 0);
    }

    // Written soon after typing, private, holding what reopens the document; gone when
    // the document is saved, reloaded, closed without saving or left by "Konec bez uložení".
    void zapsanAZrusen_data()
    {
        QTest::addColumn<QString>("konec");
        QTest::addColumn<QList<int>>("odpovedi");
        QTest::newRow("saved") << "MSUloz" << QList<int>{};
        QTest::newRow("reopened") << "MSZnovu" << QList<int>{TlAno};
        QTest::newRow("closed without saving") << "MSZavrit" << QList<int>{TlNe};
        QTest::newRow("Konec bez uložení") << "MSKonecBez" << QList<int>{};
    }
    void zapsanAZrusen()
    {
        QFETCH(QString, konec);
        QFETCH(QList<int>, odpovedi);
        pis(cesta(QStringLiteral("a.txt")), "p\xF8\xEDli\x9A\r\n");
        Otevri(*fh, cesta(QStringLiteral("a.txt")));
        TMEdit* m = fh->DejActMemo();
        pripis(m, QStringLiteral("kůň"));
        QVERIFY(soubory().isEmpty());   // not at every key
        QTRY_COMPARE(soubory().size(), 1);
        PockejNaObnovu(*fh);
        const QString s = soubory().first();
        QCOMPARE(mode(s), 0600);
        QCOMPARE(mode(QFileInfo(s).path()), 0700);
        QCOMPARE(mode(koren()), 0700);
        Neulozeny n;
        QVERIFY(CtiNeulozeny(cti(s), n));
        QCOMPARE(n.jmeno, cesta(QStringLiteral("a.txt")));
        QCOMPARE(n.stav, 1);
        QCOMPARE(QString::fromUtf8(n.text), QStringLiteral("příliš\rkůň"));
        QCOMPARE(n.pozice, qint64(m->selStart()));
        ZpravaSeam::Skriptuj(odpovedi);
        fh->Spust(konec);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the closed tab's editor
        PockejNaObnovu(*fh);
        QVERIFY(soubory().isEmpty());
        QCOMPARE(cti(cesta(QStringLiteral("a.txt"))), konec == u"MSUloz" ? QByteArray("p\xF8\xEDli\x9A\r\nk\xF9\xF2") : QByteArray("p\xF8\xEDli\x9A\r\n"));
        if (konec == u"MSKonecBez") {
            delete fh;
            fh = okno->fh = nullptr;
            // The run's folder goes with it.
            QVERIFY(QDir(koren()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
        }
    }

    // Typing on and on still writes, at least as often as the longest wait.
    void zapisPriPsani()
    {
        NastavCasyObnovy(100000, 200);
        TMEdit* m = fh->NewMemo(QStringLiteral("new.txt"));
        QElapsedTimer t;
        t.start();
        int psano = 0;
        while (t.elapsed() < 1000) {
            pripis(m, QStringLiteral("x"));
            ++psano;
            QTest::qWait(20);
        }
        PockejNaObnovu(*fh);
        QCOMPARE(soubory().size(), 1);
        Neulozeny n;
        QVERIFY(CtiNeulozeny(cti(soubory().first()), n));
        QVERIFY2(n.text.size() > psano / 2 && n.text.size() <= psano, qPrintable(QString::number(n.text.size())));
    }

    // A killed run's documents come back as they were: order, names, code pages, caret,
    // modified; the user's file is not touched until a save.
    void nabidnutoPoZabiti()
    {
        pis(cesta(QStringLiteral("a.txt")), "\x8Elu\x9Dou\xE8k\xFD\r\n");
        zabityBeh(cesta(QStringLiteral("a.txt")));
        zavri(fh);
        ZpravaSeam::Skriptuj({TlAno});
        fh = novyFh();
        QCOMPARE(Zpravy(), QStringList{QStringLiteral("Po nečekaném ukončení zůstaly neuložené dokumenty:\r")
                                       + cesta(QStringLiteral("a.txt")) + QStringLiteral("\rnew.txt\rObnovit je?")});
        QCOMPARE(ZpravaSeam::Zaznamy().first().volba.vychozi, 0);   // Yes
        // Asked over the window, once it is on the screen, before anything is typed.
        QVERIFY(ZpravaSeam::Zaznamy().first().kotva == fh);
        QVERIFY(ZpravaSeam::Zaznamy().first().kotvaVidet);
        QCOMPARE(fh->pocetMemo(), 2);
        TMEdit* a = fh->DejMEdit(0);
        TMEdit* b = fh->DejMEdit(1);
        QCOMPARE(a->FileName, cesta(QStringLiteral("a.txt")));
        QCOMPARE(a->text(), QStringLiteral("Žluťoučký\rabc"));
        QCOMPARE(a->DocState, 1);
        QCOMPARE(a->LoadCodePage, 0);
        QCOMPARE(a->SaveCodePage, int(KodUtf8));
        QCOMPARE(a->KonceRadku, int(KonceLf));
        QCOMPARE(a->selStart(), a->length());
        QCOMPARE(b->FileName, QStringLiteral("new.txt"));
        QCOMPARE(b->text(), QStringLiteral("xyz"));
        QCOMPARE(b->DocState, 3);
        QCOMPARE(cti(cesta(QStringLiteral("a.txt"))), QByteArray("\x8Elu\x9Dou\xE8k\xFD\r\n"));
        // The killed run's files are gone, this run keeps its own.
        PockejNaObnovu(*fh);
        const QStringList s = soubory();
        QCOMPARE(s.size(), 2);
        QVERIFY(QDir(koren()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() == 1);
        AktivujDokument(*fh, a);
        ZpravaSeam::Skriptuj({});
        QVERIFY(Uloz(*fh));
        QCOMPARE(cti(cesta(QStringLiteral("a.txt"))), QByteArray("\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD\nabc"));
        // Offered once: the next window asks nothing.
        zavri(fh);
        ZpravaSeam::Skriptuj({});
        fh = novyFh();
        QVERIFY(ZpravaSeam::Zaznamy().isEmpty());
    }

    // No asks whether to throw them away: keeping them asks again next start.
    void odmitnuto()
    {
        pis(cesta(QStringLiteral("a.txt")), "a");
        zabityBeh(cesta(QStringLiteral("a.txt")));
        zavri(fh);
        ZpravaSeam::Skriptuj({TlNe, TlNe});
        fh = novyFh();
        QCOMPARE(ZpravaSeam::Zaznamy().size(), 2);
        QCOMPARE(ZpravaSeam::Zaznamy().at(1).text,
                 QStringLiteral("Neuložené dokumenty zahodit?\rNe: nabídnou se znovu při příštím spuštění."));
        QCOMPARE(ZpravaSeam::Zaznamy().at(1).volba.vychozi, int(TlNe));
        QCOMPARE(fh->pocetMemo(), 0);
        QCOMPARE(soubory().size(), 2);
        zavri(fh);
        ZpravaSeam::Skriptuj({TlNe, TlAno});
        fh = novyFh();
        QCOMPARE(ZpravaSeam::Zaznamy().size(), 2);
        QVERIFY(soubory().isEmpty());
        zavri(fh);
        ZpravaSeam::Skriptuj({});
        fh = novyFh();
        QVERIFY(ZpravaSeam::Zaznamy().isEmpty());
        QCOMPARE(cti(cesta(QStringLiteral("a.txt"))), QByteArray("a"));
    }

    // A run still going is never offered, even by a window of the same process.
    void bezici()
    {
        pripis(fh->NewMemo(QStringLiteral("new.txt")), QStringLiteral("běží"));
        QTRY_COMPARE(soubory().size(), 1);
        TFH* druhy = OknoSoubory::noveOkno();
        QVERIFY(ZpravaSeam::Zaznamy().isEmpty());
        QCOMPARE(druhy->pocetMemo(), 0);
        zavri(druhy);
        QCOMPARE(soubory().size(), 1);
    }

    // A damaged file is named and put aside; the others are still offered.
    void poskozeny()
    {
        pis(cesta(QStringLiteral("a.txt")), "a");
        zabityBeh(cesta(QStringLiteral("a.txt")));
        const QString vadny = soubory().first();
        QByteArray b = cti(vadny);
        b[b.size() - 1] = 'Q';
        pis(vadny, b);
        zavri(fh);
        ZpravaSeam::Skriptuj({TlOK, TlAno});
        fh = novyFh();
        const QString stranou = vadny.left(vadny.size() - int(qstrlen(PriponaObnovy))) + QLatin1String(PriponaPoskozene);
        QCOMPARE(ZpravaSeam::Zaznamy().size(), 2);
        QCOMPARE(ZpravaSeam::Zaznamy().at(0).text,
                 QStringLiteral("Soubor obnovy ") + vadny
                     + QStringLiteral("\rje poškozený, neuložený text se z něj obnovit nedá.\rZůstává stranou jako ")
                     + stranou + QStringLiteral("."));
        QVERIFY(ZpravaSeam::Zaznamy().at(1).text.contains(u"\rnew.txt\r"));
        QVERIFY(!ZpravaSeam::Zaznamy().at(1).text.contains(cesta(QStringLiteral("a.txt"))));
        QCOMPARE(fh->pocetMemo(), 1);
        QVERIFY(QFile::exists(stranou));
        zavri(fh);
        ZpravaSeam::Skriptuj({});
        fh = novyFh();
        QVERIFY(ZpravaSeam::Zaznamy().isEmpty());
    }

    // Killed at random moments while typing in bursts: what comes back is what was
    // typed, to at least 2 s before the kill. KALVO_ZABITI sets how many kills.
    void zabitiPriPsani()
    {
        const int kolik = qEnvironmentVariableIsSet("KALVO_ZABITI") ? qEnvironmentVariableIntValue("KALVO_ZABITI") : 8;
        zavri(fh);
        NastavCasyObnovy(0, 0);
        int vraceno = 0, nic = 0;
        QRandomGenerator nahoda(quint32(QDateTime::currentMSecsSinceEpoch()));
        for (int i = 0; i < kolik; ++i) {
            const QString log = okno->data.filePath(QStringLiteral("log%1").arg(i));
            QProcess p;
            p.start(QStringLiteral(KALVO_PISAR), {okno->program.path(), QStringLiteral("psani"), log,
                                                 QString::number(nahoda.generate())});
            QVERIFY(p.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(log).size() > 0, 20000);
            QTest::qWait(nahoda.bounded(200, 5000));
            const qint64 zabito = ted();
            ::kill(pid_t(p.processId()), SIGKILL);
            QVERIFY(p.waitForFinished());
            QString napsano, nejmene;
            for (const QByteArray& r : cti(log).split('\n')) {
                if (r.size() < 3)
                    continue;
                const QChar z = QLatin1Char(r.back());
                napsano += z;
                if (r.left(r.size() - 2).toLongLong() <= zabito - 2000000000)
                    nejmene += z;
            }
            ZpravaSeam::Skriptuj({TlAno});
            fh = novyFh();
            const QString zpet = fh->pocetMemo() ? fh->DejMEdit(0)->text() : QString();
            QVERIFY2(napsano.startsWith(zpet) && zpet.size() >= nejmene.size(),
                     qPrintable(QStringLiteral("kill %1: typed %2, needed %3, back %4")
                                    .arg(i).arg(napsano.size()).arg(nejmene.size()).arg(zpet.size())));
            QCOMPARE(fh->pocetMemo(), zpet.isEmpty() ? 0 : 1);
            zpet.isEmpty() ? ++nic : ++vraceno;
            zavri(fh);
            QVERIFY(soubory().isEmpty());
        }
        qInfo("kills %d: text back as typed up to 2 s before each: %d, nothing to offer yet: %d", kolik, vraceno, nic);
    }
};

QTEST_MAIN(NeulozeneTest)
#include "test_neulozene.moc"
