#pragma once
// Record files and marked texts for the user-text tests.
#include "shell/editor/tmedit.h"
#include "usertexts/zaznam.h"

#include <QFile>
#include <QtTest>

inline TVlastniZaznam zaznam(const QString& popis, const QString& pred = {}, const QString& za = {},
                             bool prepsat = false)
{
    TVlastniZaznam z;
    z.Popis = popis;
    z.Pred = RozdelText(pred);
    z.Za = RozdelText(za);
    z.Prepsat = prepsat;
    return z;
}

// Records named by their descriptions, each with "<d>" before and "</d>" after.
inline void zapisPopisy(const QString& cesta, const QStringList& popisy)
{
    QFile::remove(cesta);
    QList<TVlastniZaznam> v;
    for (const QString& p : popisy)
        v << zaznam(p, u'<' + p + u'>', u"</"_qs + p + u'>');
    int pozice = 1;
    if (!v.isEmpty())
        QVERIFY(VlozZaznamy(pozice, cesta, v));
}

inline QStringList popisy(const QString& cesta)
{
    QStringList t;
    for (int i = 1; i <= PocetZaznamu(cesta); ++i) {
        int p = i;
        TVlastniZaznam z;
        CtiZaznam(p, cesta, z);
        t << z.Popis;
    }
    return t;
}

// '[' and ']' mark the selection, '|' a caret without one; '\n' stands for '\r'.
inline void nastavText(TMEdit& m, QString t)
{
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    int a = int(t.indexOf(QLatin1Char('|')));
    int b = a;
    if (a < 0) {
        a = int(t.indexOf(QLatin1Char('[')));
        b = int(t.indexOf(QLatin1Char(']'))) - 1;
    }
    t.remove(QLatin1Char('|')).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    m.setText(t);
    if (a >= 0)
        m.setSel(a, b - a);
    else
        m.setSel(m.length(), 0);
}

inline QString oznacenyText(const TMEdit& m)
{
    QString t = m.text();
    const int s = m.selStart();
    const int l = m.selLength();
    if (l == 0)
        t.insert(s, QLatin1Char('|'));
    else
        t.insert(s + l, QLatin1Char(']')).insert(s, QLatin1Char('['));
    return t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
