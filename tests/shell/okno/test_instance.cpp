// Single instance: simultaneous second starts hand over every file, a crashed
// first instance does not block the next start.
#include "kalvotest.h"
#include "shell/okno/jedina_instance.h"
#include "shell/okno/tfh.h"
#include "shell/editor/tmedit.h"

#include <QApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QSet>
#include <QtTest>
#include <sys/stat.h>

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

private slots:
    void soucasneStarty();
    void padlaInstance();
};

void TestInstance::soucasneStarty()
{
    TestProstredi prost;
    QTemporaryDir beh;
    priprav(prost, beh);
    prost.bezPrazdneho();

    JedinaInstance prvni(m_beh);
    QVERIFY(prvni.zacni());
    TFH fh;
    connect(&prvni, &JedinaInstance::prevzit, &fh, &TFH::PrevzitSoubory);
    fh.show();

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
        QTRY_COMPARE_WITH_TIMEOUT(fh.PocetMemo(), Startu, 10000);
        QSet<QString> otevrene;
        for (int i = 0; i < fh.PocetMemo(); ++i)
            otevrene.insert(QFileInfo(fh.DejMEdit(i)->FileName).canonicalFilePath());
        QCOMPARE(otevrene, ocekavane);
        if (kolo < 2)
            while (fh.PocetMemo() > 0)
                fh.ZrusMemo(fh.DejMEdit(0));
    }

    // A copy in another folder hands over through its own settings file: the running
    // instance reads its own section, whose files are open already, and opens nothing new.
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
    QTest::qWait(300);
    QCOMPARE(fh.PocetMemo(), Startu);
    QFile jehoIni(jinde.filePath(QStringLiteral("kalvo.ini")));
    QVERIFY(jehoIni.open(QIODevice::ReadOnly));
    QVERIFY(jehoIni.readAll().contains(cizi.toUtf8()));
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
    QVERIFY(dalsi.zacni());
    QLocalSocket s;
    s.connectToServer(soket);
    QVERIFY(s.waitForConnected(2000));
    // The lock is held now: a start in this folder must not become a first instance too.
    JedinaInstance treti(m_beh);
    QVERIFY(!treti.zacni());
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestInstance t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_instance.moc"
