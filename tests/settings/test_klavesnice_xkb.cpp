#include "kalvotest.h"
#include "settings/ini.h"
#include "settings/klavesnice.h"
#include "settings/klavesnice_xkb.h"
#include "settings/schema.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cstdio>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

// A private X server with the layouts us and cz: the guard against real XKB groups.
class TestKlavesniceXkb : public QObject {
    Q_OBJECT
    QProcess m_server;
    QString m_jmeno;
    Display* m_displej = nullptr;

    void skupina(unsigned g)
    {
        XkbLockGroup(m_displej, XkbUseCoreKbd, g);
        XSync(m_displej, False);
    }

private slots:
    void initTestCase()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString setxkbmap = QStandardPaths::findExecutable(QStringLiteral("setxkbmap"));
        if (xvfb.isEmpty() || setxkbmap.isEmpty())
            QSKIP("Xvfb or setxkbmap is not installed");
        for (int n = 140; n < 240 && !m_displej; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
                || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                continue;
            m_jmeno = QStringLiteral(":%1").arg(n);
            // Without -noreset the server drops the keymap when its last client leaves.
            m_server.start(xvfb, {m_jmeno, QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!m_server.waitForStarted())
                QSKIP("Xvfb does not start");
            for (int i = 0; i < 100 && !m_displej && m_server.state() == QProcess::Running; ++i) {
                m_displej = XOpenDisplay(m_jmeno.toLocal8Bit().constData());
                if (!m_displej)
                    QTest::qWait(50);
            }
            if (!m_displej) {   // the number was taken after all
                m_server.kill();
                m_server.waitForFinished();
            }
        }
        QVERIFY2(m_displej, "no free display number");
        QCOMPARE(QProcess::execute(setxkbmap, {QStringLiteral("-display"), m_jmeno, QStringLiteral("-layout"),
                                               QStringLiteral("us,cz")}),
                 0);
        QVERIFY(XkbKlavesnice::dostupna(m_displej));
    }

    void cleanupTestCase()
    {
        NastavPlatformuKlavesnice(nullptr);
        if (m_displej)
            XCloseDisplay(m_displej);
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished();
        }
    }

    void init() { skupina(0); }

    void cisloAPredchozi()
    {
        XkbKlavesnice k(m_displej);
        QVERIFY(k.maRozlozeni());
        QCOMPARE(k.cisloAktivni(), QStringLiteral("0409"));
        k.AktivujPredchozi();
        QCOMPARE(k.cisloAktivni(), QStringLiteral("0405"));
        k.AktivujPredchozi();   // cyclically back to the first group
        QCOMPARE(k.cisloAktivni(), QStringLiteral("0409"));
    }

    void strazce()
    {
        TestProstredi p;
        XkbKlavesnice k(m_displej);
        NastavPlatformuKlavesnice(&k);
        QVERIFY(NastavKlavesnici(QStringLiteral("0405"), true));
        QCOMPARE(k.cisloAktivni(), QStringLiteral("0409"));
        QVERIFY(!NastavKlavesnici(QStringLiteral("0407"), false));
        QCOMPARE(k.cisloAktivni(), QStringLiteral("0409"));
        QVERIFY(!NastavKlavesnici(QStringLiteral("405"), true));

        // Switching on: a guarded operation switches to Czech without asking.
        PisIniLog(p.ini(), Ini::Nastaveni, Ini::UlozCZ, true);
        PisIniText(p.ini(), Ini::Nastaveni, Ini::UlozCZCislo, QStringLiteral("0405"));
        QVERIFY(KontrolaKlavesnice());
        QCOMPARE(k.cisloAktivni(), QStringLiteral("0405"));
        QVERIFY(ZpravaSeam::Zaznamy().isEmpty());

        // Warning mode with another layout active: No stops the operation.
        PisIniLog(p.ini(), Ini::Nastaveni, Ini::UlozCZ, false);
        PisIniText(p.ini(), Ini::Nastaveni, Ini::UlozCZCislo, QStringLiteral("0409"));
        ZpravaSeam::Pridej(TlNe);
        QVERIFY(!KontrolaKlavesnice());
        QCOMPARE(ZpravaSeam::Zaznamy().size(), 1);
        QCOMPARE(k.cisloAktivni(), QStringLiteral("0405"));
        NastavPlatformuKlavesnice(nullptr);
    }

    void zamky()
    {
        XkbKlavesnice k(m_displej);
        const unsigned num = XkbKeysymToModifiers(m_displej, XK_Num_Lock);
        QVERIFY(num != 0);
        QVERIFY(!k.capsLock());
        QVERIFY(!k.numLock());
        XkbLockModifiers(m_displej, XkbUseCoreKbd, LockMask | num, LockMask | num);
        XSync(m_displej, False);
        QVERIFY(k.capsLock());
        QVERIFY(k.numLock());
        XkbLockModifiers(m_displej, XkbUseCoreKbd, LockMask | num, 0);
        XSync(m_displej, False);
        QVERIFY(!k.capsLock());
    }

    // The program on the X11 platform finds XKB through Qt's own connection.
    void platformaAplikace()
    {
        QProcess dite;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), m_jmeno);
        env.insert(QStringLiteral("KALVO_TEST_PLATFORMA"), QStringLiteral("1"));
        dite.setProcessEnvironment(env);
        dite.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(dite.waitForFinished());
        QCOMPARE(dite.exitCode(), 0);
        QCOMPARE(dite.readAllStandardOutput().trimmed(), QByteArray("1 0409"));
    }

    // Last: the keymap loaded by other means leaves no rules property; the group names speak.
    void bezVlastnostiPravidel()
    {
        XDeleteProperty(m_displej, DefaultRootWindow(m_displej), XInternAtom(m_displej, "_XKB_RULES_NAMES", False));
        XSync(m_displej, False);
        XkbKlavesnice k(m_displej);
        QCOMPARE(k.cisloAktivni(), QStringLiteral("0409"));
        k.AktivujPredchozi();
        QCOMPARE(k.cisloAktivni(), QStringLiteral("0405"));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("KALVO_TEST_PLATFORMA")) {   // the child of platformaAplikace
        std::printf("%d %s\n", int(PlatformaKlavesnice().maRozlozeni()), qPrintable(CisloKlavesnice()));
        return 0;
    }
    TestKlavesniceXkb test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_klavesnice_xkb.moc"
