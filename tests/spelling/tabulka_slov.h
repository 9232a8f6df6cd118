#pragma once
// Texts and the words of them that the speller rejects under each option ("volby": h
// tags, v capitals, c digits, l slashes), with the Czech dictionary, and those options
// written for a test: the same table serves the run and the check while typing.
#include "settings/ini.h"
#include "settings/schema.h"

#include <QString>
#include <QStringList>
#include <QtTest>

inline void TabulkaSlov()
{
    QTest::addColumn<QString>("volby");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("slova");
    QTest::newRow("comma splits") << "" << "Hello,world" << QStringList{QStringLiteral("Hello"), QStringLiteral("world")};
    QTest::newRow("one word each, punctuation and all")
        << "" << "well-known don't (word) word!" << QStringList{QStringLiteral("well-known"), QStringLiteral("don't"), QStringLiteral("(word)"), QStringLiteral("word!")};
    QTest::newRow("after a tag") << "h" << "<p>Dobrýý dennn" << QStringList{QStringLiteral("Dobrýý"), QStringLiteral("dennn")};
    QTest::newRow("after a tag, correct") << "h" << "<p>Dobrý den" << QStringList{};
    QTest::newRow("tags off") << "" << "<p>Dobrý den" << QStringList{QStringLiteral("<p>Dobrý")};
    QTest::newRow("open tag") << "h" << "<a href=x" << QStringList{};
    QTest::newRow("after the tag closes") << "h" << "<a href=xq>Ahojj" << QStringList{QStringLiteral("Ahojj")};
    QTest::newRow("a tag over two lines") << "h" << "<a\rhref=xq>Ahojj" << QStringList{QStringLiteral("Ahojj")};
    QTest::newRow("a doubled opening") << "h" << "<<b> pess> Ahojj" << QStringList{QStringLiteral("Ahojj")};
    QTest::newRow("capitals") << "v" << "ČEŠTINA ABC čš XYZQ Prahha" << QStringList{QStringLiteral("Prahha")};
    QTest::newRow("capitals off") << "" << "ČEŠTINA ABC čš XYZQ Prahha" << QStringList{QStringLiteral("čš"), QStringLiteral("XYZQ"), QStringLiteral("Prahha")};
    QTest::newRow("digits") << "c" << "abc1 pess" << QStringList{QStringLiteral("pess")};
    QTest::newRow("digits off") << "" << "abc1 pess" << QStringList{QStringLiteral("abc1"), QStringLiteral("pess")};
    QTest::newRow("slashes") << "l" << "xq/zz c\\d pess" << QStringList{QStringLiteral("pess")};
    QTest::newRow("slashes off") << "" << "xq/zz c\\d pess" << QStringList{QStringLiteral("xq/zz"), QStringLiteral("c\\d"), QStringLiteral("pess")};
    QTest::newRow("lines and all delimiters") << "" << "pess\rkočkk,myšš.dalšš@xq:zz\tkůňň"
                                              << QStringList{QStringLiteral("pess"), QStringLiteral("kočkk"), QStringLiteral("myšš"), QStringLiteral("dalšš"), QStringLiteral("xq"), QStringLiteral("zz"), QStringLiteral("kůňň")};
    QTest::newRow("no words") << "hvcl" << " ,.\r\t@:" << QStringList{};
    QTest::newRow("empty text") << "" << "" << QStringList{};
}

// The options in the settings file, as letters of the table; Lang as given.
inline void PisVolby(const QString& ini, const QString& v, int lang = 1)
{
    PisIniLog(ini, Ini::Pravopis, Ini::IgnHTML, v.contains(u'h'));
    PisIniLog(ini, Ini::Pravopis, Ini::IgnCAPS, v.contains(u'v'));
    PisIniLog(ini, Ini::Pravopis, Ini::Ign123, v.contains(u'c'));
    PisIniLog(ini, Ini::Pravopis, Ini::IgnLOM, v.contains(u'l'));
    PisIniCislo(ini, Ini::Pravopis, Ini::Lang, lang);
}
