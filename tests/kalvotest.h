#pragma once
// A private program folder and scripted message boxes for one widget test.
#include "settings/klavesnice.h"
#include "common/dejadresar.h"
#include "common/zpravadlg.h"
#include "shell/okno/subsystemy.h"
#include "shell/okno/tfh.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Shows the main window and waits for its start (the start files, the questions of the
// start), which runs once the window is on the screen; false when it never came.
[[nodiscard]] inline bool UkazOkno(TFH& fh)
{
    fh.show();
    return QTest::qWaitFor([&fh] { return fh.spusteno(); }, 10000);
}

struct TestProstredi {
    QTemporaryDir dir;
    TestProstredi()
    {
        NastavAdresar(dir.path());
        ZpravaSeam::Skriptuj({});
    }
    ~TestProstredi()
    {
        ZpravaSeam::Konec();
        NastavAdresar(QString());
    }
    QString ini() const { return dir.path() + QStringLiteral("/kalvo.ini"); }
    // Start without the empty "new.txt" a first start opens.
    void bezPrazdneho() const
    {
        QFile f(ini());
        if (f.open(QIODevice::Append))
            f.write("[Nastaveni]\nPrazdny=0\n");
    }
};

// For a test class of the real main window: Priprav makes the private folder (m_prost),
// where the test may write settings; Ukaz makes and shows the window (m_fh), whose start
// opens the empty document unless the settings say not to; Zrus ends both, window first.
struct OknoTest {
    std::unique_ptr<TestProstredi> m_prost;
    std::unique_ptr<TFH> m_fh;

    void Priprav() { m_prost = std::make_unique<TestProstredi>(); }
    TFH& Ukaz(const QList<Registrace>& navic = {})
    {
        m_fh = std::make_unique<TFH>(nullptr, Subsystemy() << navic);
        if (!UkazOkno(*m_fh))
            qWarning("the window's start did not run");
        return *m_fh;
    }
    void Zrus()
    {
        m_fh.reset();
        m_prost.reset();
    }
};

// A keyboard whose active layout the test sets; switching does nothing.
class SkriptKlavesnice : public Klavesnice {
public:
    QString cislo = QStringLiteral("0405");
    bool maRozlozeni() const override { return true; }
    QString cisloAktivni() const override { return cislo; }
    void AktivujPredchozi() override {}
    bool caps = false;
    mutable int dotazu = 0;   // how often the lock state was asked
    bool numLock() const override { return ++dotazu, false; }
    bool capsLock() const override { return ++dotazu, caps; }
};
