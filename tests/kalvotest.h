#pragma once
// A private program folder and scripted message boxes for one widget test.
#include "settings/klavesnice.h"
#include "common/dejadresar.h"
#include "common/zpravadlg.h"

#include <QFile>
#include <QTemporaryDir>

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

// A keyboard whose active layout the test sets; switching does nothing.
class SkriptKlavesnice : public Klavesnice {
public:
    QString cislo = QStringLiteral("0405");
    bool maRozlozeni() const override { return true; }
    QString cisloAktivni() const override { return cislo; }
    void aktivujPredchozi() override {}
    bool caps = false;
    mutable int dotazu = 0;   // how often the lock state was asked
    bool numLock() const override { return ++dotazu, false; }
    bool capsLock() const override { return ++dotazu, caps; }
};
