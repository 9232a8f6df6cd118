#pragma once
// A private program folder and scripted message boxes for one widget test.
#include "shell/dejadresar.h"
#include "shell/zpravadlg.h"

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
