#pragma once
// Reading and filling the clipboard-history files of a test folder.
#include "clipboard/zaznamy.h"

#include <QDir>
#include <QFile>
#include <QStringList>

// Entry texts 1..50 ("-" for a missing file), without the missing ones at the end.
inline QStringList Historie(const QString& adresar)
{
    QStringList v;
    for (int n = 1; n <= SchrankaKapacita; ++n) {
        QByteArray t;
        v << (CtiZaznam(SouborSchranky(adresar, n), t) == 0 ? QString::fromUtf8(t) : QStringLiteral("-"));
    }
    while (!v.isEmpty() && v.last() == QLatin1String("-"))
        v.removeLast();
    return v;
}

// Writes entries 1.. from texts ("-" leaves a gap) as the store writes them.
inline bool NaplnHistorii(const QString& adresar, const QStringList& texty)
{
    for (int i = 0; i < texty.size(); ++i) {
        if (texty[i] == QLatin1String("-"))
            continue;
        QFile f(SouborSchranky(adresar, i + 1));
        if (!f.open(QIODevice::WriteOnly) || f.write(ZakodujZaznam(texty[i].toUtf8())) < 0)
            return false;
    }
    return true;
}

inline QStringList Cisla(int od, int po, const QString& predpona = QStringLiteral("t"))
{
    QStringList v;
    for (int i = od; i <= po; ++i)
        v << predpona + QString::number(i);
    return v;
}

// Every file of the folder but the settings file.
inline QStringList SouboryHistorie(const QString& adresar)
{
    QStringList v = QDir(adresar).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    v.removeAll(QStringLiteral("kalvo.ini"));
    return v;
}
