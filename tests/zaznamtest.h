#pragma once
// Record files as the user-text tests look at them: raw bytes in and out, and the
// descriptions of every record read one by one.
#include "usertexts/zaznam.h"

#include <QFile>
#include <QStringList>
#include <QtTest>

inline QByteArray precti(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void zapis(const QString& cesta, const QByteArray& b)
{
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(b), b.size());
}

inline QStringList popisy(const QString& cesta)
{
    QStringList v;
    const int n = PocetZaznamu(cesta);
    for (int i = 1; i <= n; ++i) {
        int p = i;
        TVlastniZaznam z;
        if (!CtiZaznam(p, cesta, z) || p != i)
            return {QStringLiteral("chyba")};
        v << z.Popis;
    }
    return v;
}
