// Single instance: simultaneous second starts hand over every file, a crashed
// first instance does not block the next start.
#include "kalvotest.h"
#include "shell/okno/jedina_instance.h"
#include "shell/okno/tfh.h"
#include "shell/editor/tmedit.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSet>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

class TestInstance : public QObject {
    Q_OBJECT
    QString m_program;    // a copy of the editor inside the test's program folder
    QString m_beh;        // runtime folder shared with the children

    QProcess* spust(const QStringList& argumenty, QObject* rodic)
    {
        auto* p = new QProcess(rodic);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_beh);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);
        p->setProgram(m_program);
        p->setArguments(argumenty);
        p->start();
        return p;
    }

    // The runtime folder shared with the children, and a copy of the editor in the program folder.
    void priprav(const TestProstredi& prost, const QTemporaryDir& beh)
    {
        m_beh = beh.path();
        ::chmod(QFile::encodeName(m_beh).constData(), 0700);
        m_program = prost.dir.filePath(QStringLiteral("kalvo"));
        QVERIFY(QFile::copy(QStringLiteral(KALVO_BIN), m_program));
    }

    // Four second starts at once, each with a file of its own, while kalvo.ini is big:
    // every file arrives. Returns the names that did not.
    QStringList ctyriNaraz(const TestProstredi& prost, TFH& fh, int kolo)
    {
        QSet<QString> ocekavane;
        QObject rodic;
        QList<QProcess*> procesy;
        for (int i = 0; i < 4; ++i) {
            const QString jmeno = prost.dir.filePath(QStringLiteral("v%1_%2.txt").arg(kolo).arg(i));
            QFile f(jmeno);
            if (!f.open(QIODevice::WriteOnly))
                return {jmeno};
            f.write("obsah\r\n");
            ocekavane.insert(QFileInfo(jmeno).canonicalFilePath());
            procesy << spust({jmeno}, &rodic);
        }
        // The running instance answers from this event loop: wait in it.
        for (QProcess* p : procesy)
            if (!QTest::qWaitFor([p] { return p->state() == QProcess::NotRunning; }, 30000) || p->exitCode() != 0)
                return {QStringLiteral("exit %1").arg(p->exitCode())};
        if (!QTest::qWaitFor([&] { return fh.pocetMemo() >= 4; }, 10000))
            qWarning("fewer than four tabs");
        for (int i = 0; i < fh.pocetMemo(); ++i)
            ocekavane.remove(QFileInfo(fh.DejMEdit(i)->FileName).canonicalFilePath());
        while (fh.pocetMemo() > 0)
            fh.ZrusMemo(fh.DejMEdit(0));
        return ocekavane.values();
    }

private slots:
    void soucasneStarty();
    void velkaIni();
    void presnaJmena();
    void nepotvrzeno();
    void slozkaInstance_data();
    void slozkaInstance();
    void padlaInstance();
};

void TestInstance::soucasneStarty()
{
    TestProstredi prost;
    QTemporaryDir beh;
    priprav(prost, beh);
    prost.bezPrazdneho();

    JedinaInstance prvni(m_beh);
    QVERIFY(prvni.Zacni());
    TFH fh;
    connect(&prvni, &JedinaInstance::prevzit, &fh, &TFH::PrevzitSoubory);
    QVERIFY(UkazOkno(fh));

    constexpr int Startu = 6;
    for (int kolo = 0; kolo < 3; ++kolo) {
        QSet<QString> ocekavane;
        QObject rodic;
        QList<QProcess*> procesy;
        for (int i = 0; i < Startu; ++i) {
            const QString jmeno = prost.dir.filePath(QStringLiteral("k%1_%2 s mezerou.txt").arg(kolo).arg(i));
            QFile f(jmeno);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("obsah\r\n");
            ocekavane.insert(QFileInfo(jmeno).canonicalFilePath());
            procesy << spust({jmeno}, &rodic);
        }
        for (QProcess* p : procesy) {
            QTRY_VERIFY_WITH_TIMEOUT(p->state() == QProcess::NotRunning, 30000);
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(fh.pocetMemo(), Startu, 10000);
        QSet<QString> otevrene;
        for (int i = 0; i < fh.pocetMemo(); ++i)
            otevrene.insert(QFileInfo(fh.DejMEdit(i)->FileName).canonicalFilePath());
        QCOMPARE(otevrene, ocekavane);
        if (kolo < 2)
            while (fh.pocetMemo() > 0)
                fh.ZrusMemo(fh.DejMEdit(0));
    }

    // A copy in another folder hands its file over too (the names travel on the socket)
    // and still writes them into its own settings file.
    QTemporaryDir jinde;
    const QString kopie = jinde.filePath(QStringLiteral("kalvo"));
    QVERIFY(QFile::copy(m_program, kopie));
    const QString cizi = jinde.filePath(QStringLiteral("cizi.txt"));
    QFile(cizi).open(QIODevice::WriteOnly);
    m_program = kopie;
    QObject rodic;
    QProcess* p = spust({cizi}, &rodic);
    QTRY_VERIFY_WITH_TIMEOUT(p->state() == QProcess::NotRunning, 30000);
    QCOMPARE(p->exitCode(), 0);
    QTRY_COMPARE(fh.pocetMemo(), Startu + 1);
    QCOMPARE(QFileInfo(fh.DejActMemo()->FileName).canonicalFilePath(), QFileInfo(cizi).canonicalFilePath());
    QFile jehoIni(jinde.filePath(QStringLiteral("kalvo.ini")));
    QVERIFY(jehoIni.open(QIODevice::ReadOnly));
    QVERIFY(jehoIni.readAll().contains(cizi.toUtf8()));
}

void TestInstance::velkaIni()
{
    TestProstredi prost;
    QTemporaryDir beh;
    priprav(prost, beh);
    prost.bezPrazdneho();
    {
        // About 1.3 MB of history lines: every rewrite of the file takes a while.
        QFile f(prost.ini());
        QVERIFY(f.open(QIODevice::Append));
        f.write("[Archiv]\n");
        for (int i = 0; i < 17000; ++i)
            f.write(QStringLiteral("%1=/home/uzivatel/dokumenty/projekty/stary_soubor_%1_s_dlouhym_nazvem.txt\n")
                        .arg(i).toUtf8());
    }
    QVERIFY(QFileInfo(prost.ini()).size() > 1300000);

    JedinaInstance prvni(m_beh);
    QVERIFY(prvni.Zacni());
    TFH fh;
    connect(&prvni, &JedinaInstance::prevzit, &fh, &TFH::PrevzitSoubory);
    QVERIFY(UkazOkno(fh));
    for (int kolo = 0; kolo < 10; ++kolo)
        QCOMPARE(ctyriNaraz(prost, fh, kolo), QStringList());
}

void TestInstance::presnaJmena()
{
    TestProstredi prost;
    QTemporaryDir beh;
    priprav(prost, beh);
    prost.bezPrazdneho();
    JedinaInstance prvni(m_beh);
    QVERIFY(prvni.Zacni());
    TFH fh;
    connect(&prvni, &JedinaInstance::prevzit, &fh, &TFH::PrevzitSoubory);
    QVERIFY(UkazOkno(fh));

    // Names that a line of section "Soubory" cannot carry as they are.
    QString dlouha = prost.dir.path();
    while (dlouha.size() < 1100) {
        dlouha += QStringLiteral("/slozka_s_dlouhym_nazvem_%1").arg(dlouha.size());
        QVERIFY(QDir().mkpath(dlouha));
    }
    const QStringList jmena = {prost.dir.filePath(QStringLiteral("konec.txt ")),
                               prost.dir.filePath(QStringLiteral("radek\nzlom.txt")),
                               prost.dir.filePath(QStringLiteral("navrat\rvoziku.txt")),
                               dlouha + QStringLiteral("/soubor.txt")};
    // Look-alikes that must stay closed.
    const QStringList vedle = {prost.dir.filePath(QStringLiteral("konec.txt")),
                               prost.dir.filePath(QStringLiteral("radek zlom.txt"))};
    for (const QString& j : jmena + vedle) {
        QFile f(j);
        QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(j));
        f.write(QFileInfo(j).fileName().toUtf8());
    }
    QObject rodic;
    for (const QString& j : jmena) {
        QProcess* p = spust({j}, &rodic);
        QTRY_VERIFY_WITH_TIMEOUT(p->state() == QProcess::NotRunning, 30000);
        QCOMPARE(p->exitCode(), 0);
    }
    // A relative name means the second start's own folder, not the running editor's.
    QTemporaryDir jinde;
    QFile(jinde.filePath(QStringLiteral("relativni.txt"))).open(QIODevice::WriteOnly);
    {
        QProcess* p = spust({}, &rodic);
        QTRY_VERIFY_WITH_TIMEOUT(p->state() == QProcess::NotRunning, 30000);
        p->setWorkingDirectory(jinde.path());
        p->setArguments({QStringLiteral("relativni.txt")});
        p->start();
        QTRY_VERIFY_WITH_TIMEOUT(p->state() == QProcess::NotRunning, 30000);
        QCOMPARE(p->exitCode(), 0);
    }
    QTRY_COMPARE(fh.pocetMemo(), int(jmena.size()) + 1);
    QStringList otevrene;
    for (int i = 0; i < fh.pocetMemo(); ++i)
        otevrene << fh.DejMEdit(i)->FileName;
    QCOMPARE(otevrene, jmena + QStringList{jinde.filePath(QStringLiteral("relativni.txt"))});
    QCOMPARE(fh.DejMEdit(0)->text(), QStringLiteral("konec.txt "));

    // A name that is not UTF-8 cannot be opened here, but it is named, not dropped.
    const QByteArray cizi = QFile::encodeName(prost.dir.path()) + "/k\xF9\xF2.txt";
    QVERIFY(QFile(QString::fromUtf8(cizi)).open(QIODevice::WriteOnly));   // any file, for the exit code
    QProcess sh;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_beh);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    sh.setProcessEnvironment(env);
    sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf '%1/k\\371\\362.txt')\"")
                                                                .arg(prost.dir.path()), m_program});
    QTRY_VERIFY_WITH_TIMEOUT(sh.state() == QProcess::NotRunning, 30000);
    QCOMPARE(sh.exitCode(), 0);
    QTRY_VERIFY(!ZpravaSeam::Zaznamy().isEmpty());
    QVERIFY(ZpravaSeam::Zaznamy().last().text.endsWith(prost.dir.path() + QStringLiteral("/k\\xF9\\xF2.txt")));
}

void TestInstance::nepotvrzeno()
{
    TestProstredi prost;
    QTemporaryDir beh;
    priprav(prost, beh);
    // Something holds the lock and the socket but never confirms (it drops each hand-over,
    // or swallows it in silence): the second start must not claim success.
    QLockFile zamek(m_beh + QStringLiteral("/Kalvo-Velkoranta.lock"));
    QVERIFY(zamek.tryLock(0));
    for (const bool zahodit : {true, false}) {
        QLocalServer server;
        QLocalServer::removeServer(m_beh + QStringLiteral("/Kalvo-Velkoranta"));
        QVERIFY(server.listen(m_beh + QStringLiteral("/Kalvo-Velkoranta")));
        QList<QLocalSocket*> drzene;
        connect(&server, &QLocalServer::newConnection, this, [&] {
            QLocalSocket* s = server.nextPendingConnection();
            if (zahodit)
                connect(s, &QLocalSocket::readyRead, s, [s] { s->abort(); });
            drzene << s;
        });
        QObject rodic;
        QProcess* p = spust({prost.dir.filePath(QStringLiteral("a.txt"))}, &rodic);
        QTRY_VERIFY_WITH_TIMEOUT(p->state() == QProcess::NotRunning, 30000);
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QVERIFY(p->exitCode() != 0);
    }
}

void TestInstance::slozkaInstance_data()
{
    // Where the folder in the temp folder cannot serve, the user's cache folder does;
    // only with no private place at all the start is refused.
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QString>("kde");   // "tmp", "cache" or "" (refused)
    QTest::newRow("chybi") << "chybi" << "tmp";
    QTest::newRow("vlastni 0755") << "0755" << "tmp";
    QTest::newRow("cizi") << "cizi" << "cache";
    QTest::newRow("odkaz") << "odkaz" << "cache";
    QTest::newRow("zapisovatelna skupinou") << "0770" << "cache";
    QTest::newRow("soubor") << "soubor" << "cache";
    QTest::newRow("cizi, cache a stav nelze vytvorit") << "cizi bez mista" << "";
}

void TestInstance::slozkaInstance()
{
    QFETCH(QString, druh);
    QFETCH(QString, kde);
    if (druh.startsWith(QLatin1String("cizi")) && ::geteuid() != 0)
        QSKIP("making a folder another user's needs root");
    // Without XDG_RUNTIME_DIR the folder lies in the shared temp folder.
    QTemporaryDir tmp;
    const QByteArray puvodniTmp = qgetenv("TMPDIR");
    const QByteArray puvodniBeh = qgetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    qunsetenv("XDG_RUNTIME_DIR");
    const QByteArray puvodniCache = qgetenv("XDG_CACHE_HOME");
    const QByteArray puvodniStav = qgetenv("XDG_STATE_HOME");
    const QString cache = tmp.filePath(QStringLiteral("cache"));
    if (druh == QLatin1String("cizi bez mista")) {
        // Under a file, nothing can be made.
        QVERIFY(QFile(tmp.filePath(QStringLiteral("f"))).open(QIODevice::WriteOnly));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("f/cache"))));
        qputenv("XDG_STATE_HOME", QFile::encodeName(tmp.filePath(QStringLiteral("f/stav"))));
    } else {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    }
    const QString d = tmp.path() + QStringLiteral("/kalvo-%1").arg(::getuid());
    const QByteArray c = QFile::encodeName(d);
    if (druh == QLatin1String("0755") || druh == QLatin1String("0770") || druh.startsWith(QLatin1String("cizi"))) {
        QVERIFY(::mkdir(c.constData(), 0700) == 0);
        ::chmod(c.constData(), druh == QLatin1String("0770") ? 0770 : 0755);
        if (druh.startsWith(QLatin1String("cizi")))
            QVERIFY(::chown(c.constData(), 65534, 65534) == 0);
    } else if (druh == QLatin1String("odkaz")) {
        QVERIFY(QDir().mkdir(tmp.filePath(QStringLiteral("cil"))));
        QVERIFY(QFile::link(tmp.filePath(QStringLiteral("cil")), d));
    } else if (druh == QLatin1String("soubor")) {
        QVERIFY(QFile(d).open(QIODevice::WriteOnly));
    }
    QString chyba;
    const QString vysledek = AdresarInstance(chyba);
    JedinaInstance instance;
    const bool zacala = instance.Zacni();
    qputenv("TMPDIR", puvodniTmp);
    qputenv("XDG_RUNTIME_DIR", puvodniBeh);
    if (puvodniBeh.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    for (const auto& [jmeno, hodnota] : {std::pair{"XDG_CACHE_HOME", puvodniCache}, std::pair{"XDG_STATE_HOME", puvodniStav}}) {
        if (hodnota.isEmpty())
            qunsetenv(jmeno);
        else
            qputenv(jmeno, hodnota);
    }
    if (!kde.isEmpty()) {
        const QString ocekavana = kde == QLatin1String("tmp") ? d : cache + QStringLiteral("/kalvo");
        QCOMPARE(vysledek, ocekavana);
        QVERIFY(chyba.isEmpty());
        struct stat st;
        QVERIFY(::lstat(QFile::encodeName(ocekavana).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), 0700);
        QVERIFY(zacala);
    } else {
        QVERIFY(vysledek.isEmpty());
        QVERIFY2(chyba.contains(d), qPrintable(chyba));
        QCOMPARE(instance.chyba(), chyba);
        QVERIFY(!zacala);
        QVERIFY(!instance.Predej({}));
    }
}

void TestInstance::padlaInstance()
{
    TestProstredi prost;
    QTemporaryDir beh;
    priprav(prost, beh);

    // A first instance that dies without cleaning up leaves its lock and socket behind.
    QObject rodic;
    QProcess* p = spust({}, &rodic);
    const QString soket = m_beh + QStringLiteral("/Kalvo-Velkoranta");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(soket), 20000);
    p->kill();
    QVERIFY(p->waitForFinished(10000));
    QVERIFY(QFileInfo::exists(soket));

    JedinaInstance dalsi(m_beh);
    QVERIFY(dalsi.Zacni());
    QLocalSocket s;
    s.connectToServer(soket);
    QVERIFY(s.waitForConnected(2000));
    // The lock is held now: a start in this folder must not become a first instance too.
    JedinaInstance treti(m_beh);
    QVERIFY(!treti.Zacni());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestInstance t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_instance.moc"
