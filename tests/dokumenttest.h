#pragma once
// What the widget tests of documents and their files share: raw bytes in and out,
// text appended as typed, and a main window with program, data and state folders of
// its own that starts without the empty "new.txt".
#include "common/dejadresar.h"
#include "common/zpravadlg.h"
#include "hostitel/soubor_dlg.h"
#include "shell/dokumenty/soubory.h"
#include "shell/editor/tmedit.h"
#include "shell/okno/tfh.h"
#include "kalvotest.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

inline QByteArray cti(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<chybí>");
}

// Written in place, as another program does: the same inode, a new size and times.
inline void pis(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(obsah), obsah.size());
}

inline void pripis(TMEdit* m, const QString& t)
{
    m->setSel(m->length(), 0);
    m->replaceSel(t);
}

struct OknoSoubory {
    QTemporaryDir program;
    QTemporaryDir data;
    TFH* fh = nullptr;

    OknoSoubory()
    {
        NastavAdresar(program.path());
        pis(program.filePath(QStringLiteral("kalvo.ini")), "[Nastaveni]\nPrazdny=0\n");
        qputenv("XDG_STATE_HOME", QFile::encodeName(program.filePath(QStringLiteral("stav"))));
        ZpravaSeam::Skriptuj({});
        SouborDlgSeam::Skriptuj({});
        fh = noveOkno();
    }
    ~OknoSoubory()
    {
        zavri();
        ZpravaSeam::Konec();
        SouborDlgSeam::Konec();
        NastavAdresar(QString());
    }
    QString cesta(const QString& jmeno) const { return data.filePath(jmeno); }
    // Another start of the program in the same folders.
    static TFH* noveOkno()
    {
        auto* w = new TFH;
        if (!UkazOkno(*w))
            qWarning("the window's start did not run");
        return w;
    }
    // Its end, every change thrown away.
    void zavri()
    {
        if (!fh)
            return;
        KonecBezUlozeni(*fh);
        delete fh;
        fh = nullptr;
    }
};
