#include "settings/historie.h"
#include "settings/ini.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const Ini::Seznam Maly{QStringLiteral("Maly"), 5, false};
const Ini::Seznam MalyUvoz{QStringLiteral("MalyUvoz"), 5, true};
const Ini::Seznam Nulovy{QStringLiteral("Nulovy"), 0, false};

// Keys "1".. as stored (after the reader's own quote removal).
QStringList Klice(const QString& ini, const Ini::Seznam& s)
{
    QStringList v;
    for (int k = 1; k <= qMax(2, s.kapacita); ++k)
        v << CtiIniText(ini, s.sekce, QString::number(k), QString());
    return v;
}

void Napln(const QString& ini, const Ini::Seznam& s, const QStringList& hodnoty)
{
    IniDavka d(ini);
    for (int k = 0; k < hodnoty.size(); ++k)
        d.pis(s.sekce, QString::number(k + 1), hodnoty.at(k));
    d.Uloz();
}

QStringList Cesty(int od, int doKlice)
{
    QStringList v;
    for (int i = od; i <= doKlice; ++i)
        v << QStringLiteral("/data/p%1.txt").arg(i);
    return v;
}

}  // namespace

class TestHistorie : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_ini;

private slots:
    void init() { m_ini = m_dir.filePath(QStringLiteral("kalvo.ini")); QFile::remove(m_ini); }

    void pridej_data()
    {
        QTest::addColumn<QStringList>("pred");
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<QStringList>("po");
        const QStringList plny = Cesty(1, 20);
        QTest::newRow("empty list")
            << QStringList() << "/a" << (QStringList() << QStringLiteral("/a") << QStringList(19, QString()));
        QTest::newRow("from key 7 to key 1, keys 8-20 stay")
            << plny << "/data/p7.txt"
            << (QStringList() << QStringLiteral("/data/p7.txt") << Cesty(1, 6) << Cesty(8, 20));
        QTest::newRow("21st entry drops the last")
            << plny << "/new" << (QStringList() << QStringLiteral("/new") << Cesty(1, 19));
        QTest::newRow("already at key 1")
            << plny << "/data/p1.txt" << plny;
        QTest::newRow("a-z fold: capitals find key 3, new spelling wins")
            << (QStringList() << QStringLiteral("/x") << QStringLiteral("/y") << QStringLiteral("/home/a/dir/") << QStringLiteral("/z"))
            << "/HOME/A/DIR/" << (QStringList() << QStringLiteral("/HOME/A/DIR/") << QStringLiteral("/x") << QStringLiteral("/y") << QStringLiteral("/z") << QStringList(16, QString()));
        QTest::newRow("accented capitals are another value")
            << (QStringList() << QStringLiteral("/x") << QStringLiteral("/y") << QStringLiteral("/čeština"))
            << "/Čeština" << (QStringList() << QStringLiteral("/Čeština") << QStringLiteral("/x") << QStringLiteral("/y") << QStringLiteral("/čeština") << QStringList(16, QString()));
        QTest::newRow("last equal key is the old place")
            << (QStringList() << QStringLiteral("/x") << QStringLiteral("/a") << QStringLiteral("/y") << QStringLiteral("/A"))
            << "/a" << (QStringList() << QStringLiteral("/a") << QStringLiteral("/x") << QStringLiteral("/a") << QStringLiteral("/y") << QStringList(16, QString()));
        QTest::newRow("gaps move with the rest")
            << (QStringList() << QStringLiteral("/x") << QString() << QStringLiteral("/y"))
            << "/n" << (QStringList() << QStringLiteral("/n") << QStringLiteral("/x") << QString() << QStringLiteral("/y") << QStringList(16, QString()));
    }
    void pridej()
    {
        QFETCH(QStringList, pred);
        QFETCH(QString, hodnota);
        QFETCH(QStringList, po);
        Napln(m_ini, Ini::Historie, pred);
        HistoriePridej(m_ini, Ini::Historie, hodnota);
        QCOMPARE(Klice(m_ini, Ini::Historie), po);
    }

    void kapacitaPodJedne()
    {
        HistoriePridej(m_ini, Nulovy, QStringLiteral("a"));
        HistoriePridej(m_ini, Nulovy, QStringLiteral("b"));
        QCOMPARE(Klice(m_ini, Nulovy), (QStringList{QStringLiteral("b"), QString()}));
    }

    // Blanks at both ends, a line break and quotes of its own survive the file,
    // also after the entry has been moved down by later additions.
    void uvozovanyTvarPrezijeZapisACteni_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("blanks and a line break") << " jedna\rdvě ";
        QTest::newRow("quotes of its own") << "\"citát\"";
        QTest::newRow("two line breaks") << "\r\r";
    }
    void uvozovanyTvarPrezijeZapisACteni()
    {
        QFETCH(QString, text);
        HistoriePridej(m_ini, Ini::FindTXT, text);
        QCOMPARE(HistorieCti(m_ini, Ini::FindTXT, 1), text);
        QCOMPARE(HistorieNacti(m_ini, Ini::FindTXT), QStringList{text});
        HistoriePridej(m_ini, Ini::FindTXT, QStringLiteral("další"));
        HistoriePridej(m_ini, Ini::FindTXT, QStringLiteral("třetí"));
        QCOMPARE(HistorieCti(m_ini, Ini::FindTXT, 3), text);
        // Searching for it again finds it at key 3 and keeps one copy.
        HistoriePridej(m_ini, Ini::FindTXT, text);
        QCOMPARE(HistorieNacti(m_ini, Ini::FindTXT), (QStringList{text, QStringLiteral("třetí"), QStringLiteral("další")}));
    }

    void uvozovanyTvarVSouboru()
    {
        HistoriePridej(m_ini, MalyUvoz, QStringLiteral(" a\rb "));
        HistoriePridej(m_ini, MalyUvoz, QStringLiteral(" a\rb "));
        QFile f(m_ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[MalyUvoz]\n1=\" a###13###b \"\n"));
    }

    void nacti()
    {
        Napln(m_ini, Maly, {QStringLiteral("abc"), QString(), QStringLiteral("ABC"), QStringLiteral("Ábc"),
                            QStringLiteral("x")});
        QCOMPARE(HistorieNacti(m_ini, Maly), (QStringList{QStringLiteral("abc"), QStringLiteral("Ábc"), QStringLiteral("x")}));
        QCOMPARE(HistorieNacti(m_ini, Ini::Goto), QStringList());
    }

    void smaz_data()
    {
        QTest::addColumn<int>("kapacita");
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("po");
        const QString p;
        QTest::newRow("middle entry") << 5 << 2 << QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e"), p};
        QTest::newRow("first entry") << 5 << 1 << QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e"), p};
        QTest::newRow("last entry") << 5 << 5 << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), p};
        QTest::newRow("beyond the capacity: nothing") << 5 << 6 << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")};
        QTest::newRow("zero: nothing") << 5 << 0 << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")};
        QTest::newRow("capacity 1 counts as 2") << 1 << 1 << QStringList{QStringLiteral("b"), p};
    }
    void smaz()
    {
        QFETCH(int, kapacita);
        QFETCH(int, k);
        QFETCH(QStringList, po);
        const Ini::Seznam s{QStringLiteral("L"), kapacita, false};
        Napln(m_ini, {s.sekce, 5, false}, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")});
        HistorieSmaz(m_ini, s, k);
        QCOMPARE(Klice(m_ini, {s.sekce, int(po.size()), false}), po);
    }

    void smazUvozovanyNechaMezery()
    {
        HistoriePridej(m_ini, MalyUvoz, QStringLiteral(" b "));
        HistoriePridej(m_ini, MalyUvoz, QStringLiteral("a"));
        HistorieSmaz(m_ini, MalyUvoz, 1);
        QCOMPARE(HistorieCti(m_ini, MalyUvoz, 1), QStringLiteral(" b "));
    }
};

QTEST_GUILESS_MAIN(TestHistorie)
#include "test_historie.moc"
