#include "spelling/verdikty.h"

#include <QtTest>

class TestVerdikty : public QObject {
    Q_OBJECT
private slots:
    void slovaAJejichObmeny();
    void zmenaAVymazani();
};

namespace {
// Words that differ in one unit, in length only, or outside Latin-1.
QStringList Slova(int n)
{
    QStringList r;
    const QString zaklad = QStringLiteral("žluťoučký");
    for (int i = 0; i < n; ++i) {
        QString w = zaklad.left(1 + i % zaklad.size());
        w += QString::number(i, 36);
        if (i % 3 == 0)
            w += QChar(0x0100 + i % 200);
        r << w;
    }
    return r;
}
}  // namespace

void TestVerdikty::slovaAJejichObmeny()
{
    Verdikty v;
    const QStringList slova = Slova(20000);
    // Each word seen inside a longer text, as the check sees it in its window.
    for (int i = 0; i < slova.size(); ++i) {
        const QString text = QStringLiteral("  ") + slova[i] + QStringLiteral("xyz");
        v.Pridej(QStringView(text).mid(2, slova[i].size()), i % 2 == 1);
    }
    QCOMPARE(v.pocet(), slova.size());
    const QSet<QString> znama(slova.begin(), slova.end());
    for (int i = 0; i < slova.size(); ++i) {
        const std::optional<bool> d = v.najdi(slova[i]);
        QVERIFY2(d && *d == (i % 2 == 1), qPrintable(slova[i]));
        QVERIFY(!v.najdi(slova[i] + u'~'));
        const QString kratsi = slova[i].chopped(1);
        QCOMPARE(bool(v.najdi(kratsi)), znama.contains(kratsi));
    }
    QVERIFY(!v.najdi(u"jiné"));
}

void TestVerdikty::zmenaAVymazani()
{
    Verdikty v;
    v.Pridej(u"kůň", true);
    v.Pridej(u"kůň", false);
    v.Pridej(u"", true);
    QCOMPARE(v.pocet(), 1);
    QCOMPARE(v.najdi(u"kůň"), std::optional<bool>(false));
    QVERIFY(!v.najdi(u""));
    v.Vymaz();
    QCOMPARE(v.pocet(), 0);
    QVERIFY(!v.najdi(u"kůň"));
    v.Pridej(u"kůň", true);
    QCOMPARE(v.najdi(u"kůň"), std::optional<bool>(true));
}

QTEST_APPLESS_MAIN(TestVerdikty)
#include "test_verdikty.moc"
