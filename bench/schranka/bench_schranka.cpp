// Clipboard-history benchmark: the cost of one copy with a full history (50 entries)
// for a 10-character and a 10 MB selection, against one safe write of the same bytes.
//   QT_QPA_PLATFORM=offscreen bench_schranka [--slozka DIR] [--opakovani N]
// DIR is where the history files go (default: a temporary folder in /tmp); put it on
// the disk the program folder lives on. Rows:
//   SchrankaPridej   the store alone (compare entry 1, rotate, write the new entry)
//   copy command     "Kopírovat" on the main window: selection, clipboard, store
//   save             what saving the text as a document costs: conversion to
//                    Windows 1250 and ZapisBezpecne, the floor of the store's cost
#include "clipboard/schranka.h"
#include "clipboard/zaznamy.h"
#include "settings/klavesnice.h"
#include "common/dejadresar.h"
#include "shell/okno/tfh.h"
#include "shell/editor/tmedit.h"
#include "shell/dokumenty/ulozeni.h"
#include "common/zapis.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// The guard always agrees: the benchmark measures the store, not a layout check.
class Souhlas : public Klavesnice {
public:
    bool maRozlozeni() const override { return true; }
    QString cisloAktivni() const override { return QStringLiteral("0405"); }
    void AktivujPredchozi() override {}
    bool numLock() const override { return false; }
    bool capsLock() const override { return false; }
};

// Czech text in lines of about 60 characters, '\r' line breaks, about `delka` long.
QString text(qsizetype delka, int varianta)
{
    const QString slova[] = {u"Příliš"_qs, u"žluťoučký"_qs, u"kůň"_qs, u"úpěl"_qs, u"ďábelské"_qs,
                             u"ódy"_qs, u"a"_qs, u"Řeka"_qs, u"teče"_qs, u"pod"_qs, u"mostem"_qs};
    QString t = QString::number(varianta) + u' ';
    quint32 s = 7;
    int radek = 0;
    while (t.size() < delka) {
        s = s * 1103515245u + 12345u;
        const QString& w = slova[(s >> 16) % std::size(slova)];
        t += w;
        radek += int(w.size()) + 1;
        if (radek > 60) {
            t += u'\r';
            radek = 0;
        } else {
            t += u' ';
        }
    }
    t.truncate(delka);
    return t;
}

void naplnHistorii(const QString& adresar, qsizetype delka)
{
    for (int n = 1; n <= SchrankaKapacita; ++n) {
        QFile f(SouborSchranky(adresar, n));
        if (f.open(QIODevice::WriteOnly))
            f.write(ZakodujZaznam(text(delka, 1000 + n).toUtf8()));
    }
}

double median(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

double mereni(int opakovani, const std::function<void(int)>& f)
{
    std::vector<double> t;
    for (int i = 0; i < opakovani; ++i) {
        QElapsedTimer e;
        e.start();
        f(i);
        t.push_back(e.nsecsElapsed() / 1e6);
    }
    return median(t);
}

void radek(const char* co, const char* velikost, double ms)
{
    std::printf("%-16s %-28s %10.2f ms\n", co, velikost, ms);
}
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString slozka;
    int opakovani = 15;
    const QStringList a = app.arguments();
    for (int i = 1; i + 1 < a.size(); ++i) {
        if (a[i] == QLatin1String("--slozka"))
            slozka = a[i + 1];
        else if (a[i] == QLatin1String("--opakovani"))
            opakovani = qMax(1, a[i + 1].toInt());
    }
    QTemporaryDir tmp(slozka.isEmpty() ? QStringLiteral("/tmp/bench_schranka-XXXXXX")
                                       : slozka + QStringLiteral("/bench_schranka-XXXXXX"));
    if (!tmp.isValid()) {
        std::fprintf(stderr, "cannot create a folder for the history\n");
        return 1;
    }
    NastavAdresar(tmp.path());
    Souhlas klavesnice;
    NastavPlatformuKlavesnice(&klavesnice);
    std::printf("history in %s, median of %d\n", qPrintable(tmp.path()), opakovani);

    const struct { const char* nazev; qsizetype delka; qsizetype historie; } pripady[] = {
        {"10 chars, entries 10", 10, 10},
        {"10 chars, entries 10 MB", 10, 10 << 20},
        {"10 MB, entries 10 MB", 10 << 20, 10 << 20},
    };
    for (const auto& p : pripady) {
        naplnHistorii(tmp.path(), p.historie);
        // Each copy a new text, so that each one is added and the history rotates.
        std::vector<QString> texty;
        for (int i = 0; i < opakovani; ++i)
            texty.push_back(text(p.delka, i));
        radek("SchrankaPridej", p.nazev, mereni(opakovani, [&](int i) { SchrankaPridej(texty[i]); }));

        naplnHistorii(tmp.path(), p.historie);
        TFH fh;
        fh.show();
        TMEdit* m = fh.NewMemo(QStringLiteral("new.txt"));
        std::vector<double> t;
        for (int i = 0; i < opakovani; ++i) {
            m->setText(texty[i]);
            m->selectAll();
            QElapsedTimer e;
            e.start();
            fh.Spust(QStringLiteral("MECopy"));
            t.push_back(e.nsecsElapsed() / 1e6);
        }
        radek("copy command", p.nazev, median(t));
        fh.hide();

        const QString cil = tmp.path() + QStringLiteral("/zapis");
        radek("save", p.nazev, mereni(opakovani, [&](int i) {
                  ZapisBezpecne(cil, PrevedUlozeni(texty[i].toUtf8(), 0).bajty);
              }));
    }
    return 0;
}
