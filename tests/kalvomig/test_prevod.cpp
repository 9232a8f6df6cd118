// The converter of the previous version's user texts: the mapping of one old record
// and the two passes over a program folder, with scripted answers to its question.
#include "prevod.h"
#include "common/kodovani.h"
#include "common/zpravadlg.h"
#include "usertexts/zaznam.h"
#include "zaznamtest.h"

#include <QtTest>

namespace {

using Soubory = QList<QPair<QString, QByteArray>>;   // name ("/" at the end: a folder), contents

// An old record from its raw field contents (the length bytes as given).
QByteArray stary(char prepsat, const QByteArray& popis, const QByteArray& pred, const QByteArray& za,
                 int delkaPopisu = -1)
{
    QByteArray b(544, '\0');
    b[0] = prepsat;
    b[1] = char(delkaPopisu < 0 ? popis.size() : delkaPopisu);
    b.replace(2, popis.size(), popis);
    b[32] = char(pred.size());
    b.replace(33, pred.size(), pred);
    b[288] = char(za.size());
    b.replace(289, za.size(), za);
    return b;
}

QByteArray staryPopis(const QByteArray& popis)
{
    return stary(0, popis, "<" + popis + ">", "</" + popis + ">");
}

QByteArray novyPopis(const QString& popis)
{
    TVlastniZaznam z;
    z.Popis = popis;
    z.Pred = RozdelText(QStringLiteral("<%1>").arg(popis));
    z.Za = RozdelText(QStringLiteral("</%1>").arg(popis));
    return ZaznamNaBajty(z);
}


// The state of a folder: each entry's name with the descriptions of a record file,
// the size of an old one, or "dir".
QStringList stav(const QString& adresar)
{
    QStringList v;
    const QDir d(adresar);
    for (const QString& f : d.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (QFileInfo(d.filePath(f)).isDir())
            v << f + QStringLiteral(":dir");
        else if (f.endsWith(QLatin1String(".dtn")))
            v << f + QLatin1Char(':') + popisy(d.filePath(f)).join(QLatin1Char(','));
        else
            v << f + QLatin1Char(':') + QString::number(QFileInfo(d.filePath(f)).size());
    }
    return v;
}

QString otazka(const QString& novy)
{
    return QStringLiteral("Soubor \r") + novy
           + QStringLiteral("\rexistuje, mám přidat \"vlastní\" z předchozí verze ke stávajícím?");
}

}  // namespace

class TestPrevod : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { ZpravaSeam::Konec(); }

    // Old fields into new chunks, byte for byte.
    void mapovani()
    {
        QByteArray pred255;
        for (int i = 0; i < 255; ++i)
            pred255 += char(i + 1);
        const QByteArray za = "\xE8\r\n\x81" + QByteArray(251, 'z');
        const TVlastniZaznam z = PrevedStary(stary(1, "\x8Elu\x9D", pred255, za));
        QVERIFY(z.Prepsat);
        QCOMPARE(z.Popis, QStringLiteral("Žluť"));
        QCOMPARE(SpojUseky(z.Pred).size(), 255);

        QByteArray cekam(20112, '\0');
        cekam[0] = 1;
        cekam.replace(1, 5, QByteArray("\x04\x8Elu\x9D"));
        cekam.replace(32, 251, QByteArray(1, char(250)) + pred255.left(250));
        cekam.replace(283, 6, QByteArray(1, char(5)) + pred255.mid(250));
        cekam.replace(10072, 251, QByteArray(1, char(250)) + za.left(250));
        cekam.replace(10323, 6, QByteArray(1, char(5)) + za.mid(250));
        QCOMPARE(ZaznamNaBajty(z), cekam);
    }

    void mapovaniPoskozeneho()
    {
        // A description length of 255 reads the 30 characters its field holds.
        const TVlastniZaznam z = PrevedStary(stary(7, QByteArray(30, 'p'), "", "", 255));
        QVERIFY(z.Prepsat);
        QCOMPARE(z.Popis, QString(30, QLatin1Char('p')));
        QCOMPARE(SpojUseky(z.Pred), QString());
    }

    void pruchody_data()
    {
        QTest::addColumn<Soubory>("soubory");
        QTest::addColumn<QList<int>>("odpovedi");
        QTest::addColumn<QStringList>("otazky");
        QTest::addColumn<bool>("uspech");
        QTest::addColumn<QStringList>("vysledek");
        const QByteArray h = staryPopis("H1") + staryPopis("H2") + staryPopis("H3");
        const QByteArray o = staryPopis("O1") + staryPopis("O2");
        const QByteArray e = novyPopis(QStringLiteral("E1")) + novyPopis(QStringLiteral("E2")) + novyPopis(QStringLiteral("E3"));
        QTest::newRow("only the old HTML texts")
            << Soubory{{QStringLiteral("kalvo_hu.dat"), h}, {QStringLiteral("kalvo_pu.dtn"), e}} << QList<int>() << QStringList() << true
            << QStringList{QStringLiteral("kalvo_hu.dtn:H1,H2,H3"), QStringLiteral("kalvo_pu.dtn:E1,E2,E3")};
        QTest::newRow("added to an existing list on Yes")
            << Soubory{{QStringLiteral("kalvo_pu.dat"), o}, {QStringLiteral("kalvo_pu.dtn"), e}} << QList<int>{TlAno}
            << QStringList{QStringLiteral("kalvo_pu.dtn")} << true << QStringList{QStringLiteral("kalvo_pu.dtn:E1,O1,O2,E2,E3")};
        QTest::newRow("both lists, one question")
            << Soubory{{QStringLiteral("kalvo_hu.dat"), h}, {QStringLiteral("kalvo_pu.dat"), o}, {QStringLiteral("kalvo_pu.dtn"), novyPopis(QStringLiteral("E1"))}}
            << QList<int>{TlAno} << QStringList{QStringLiteral("kalvo_pu.dtn")} << true
            << QStringList{QStringLiteral("kalvo_hu.dtn:H1,H2,H3"), QStringLiteral("kalvo_pu.dtn:E1,O1,O2")};
        QTest::newRow("an empty existing list")
            << Soubory{{QStringLiteral("kalvo_hu.dat"), h}, {QStringLiteral("kalvo_hu.dtn"), QByteArray()}} << QList<int>{TlAno}
            << QStringList{QStringLiteral("kalvo_hu.dtn")} << true << QStringList{QStringLiteral("kalvo_hu.dtn:H1,H2,H3")};
        QTest::newRow("No keeps both files")
            << Soubory{{QStringLiteral("kalvo_pu.dat"), o}, {QStringLiteral("kalvo_pu.dtn"), e}} << QList<int>{TlNe}
            << QStringList{QStringLiteral("kalvo_pu.dtn")} << true << QStringList{QStringLiteral("kalvo_pu.dat:1088"), QStringLiteral("kalvo_pu.dtn:E1,E2,E3")};
        QTest::newRow("a closed question is No")
            << Soubory{{QStringLiteral("kalvo_pu.dat"), o}, {QStringLiteral("kalvo_pu.dtn"), e}} << QList<int>{TlZrus}
            << QStringList{QStringLiteral("kalvo_pu.dtn")} << true << QStringList{QStringLiteral("kalvo_pu.dat:1088"), QStringLiteral("kalvo_pu.dtn:E1,E2,E3")};
        QTest::newRow("an old file without records is deleted")
            << Soubory{{QStringLiteral("kalvo_hu.dat"), QByteArray(543, 'x')}} << QList<int>() << QStringList() << true
            << QStringList();
        QTest::newRow("a broken tail of the old file")
            << Soubory{{QStringLiteral("kalvo_hu.dat"), h + QByteArray(100, '\xFF')}} << QList<int>() << QStringList() << true
            << QStringList{QStringLiteral("kalvo_hu.dtn:H1,H2,H3")};
        QTest::newRow("nothing to convert") << Soubory{{QStringLiteral("kalvo_hu.dtn"), e}} << QList<int>() << QStringList()
                                            << true << QStringList{QStringLiteral("kalvo_hu.dtn:E1,E2,E3")};
        // The new list cannot be read: the run ends, and both old files stay.
        QTest::newRow("input/output error")
            << Soubory{{QStringLiteral("kalvo_hu.dat"), h}, {QStringLiteral("kalvo_hu.dtn/"), QByteArray()}, {QStringLiteral("kalvo_pu.dat"), o}} << QList<int>{TlAno}
            << QStringList{QStringLiteral("kalvo_hu.dtn"), QStringLiteral("I/O error %1\r@/kalvo_hu.dtn\rJe to složka, ne soubor.").arg(EISDIR)} << false
            << QStringList{QStringLiteral("kalvo_hu.dat:1632"), QStringLiteral("kalvo_hu.dtn:dir"), QStringLiteral("kalvo_pu.dat:1088")};
    }
    void pruchody()
    {
        QFETCH(Soubory, soubory);
        QFETCH(QList<int>, odpovedi);
        QFETCH(QStringList, otazky);
        QFETCH(bool, uspech);
        QFETCH(QStringList, vysledek);
        QTemporaryDir dir;
        for (const auto& [jmeno, obsah] : soubory) {
            if (jmeno.endsWith(QLatin1Char('/')))
                QVERIFY(QDir(dir.path()).mkdir(jmeno));
            else
                zapis(dir.filePath(jmeno), obsah);
        }
        ZpravaSeam::Skriptuj(odpovedi);
        QCOMPARE(PrevedVlastni(dir.path()), uspech);
        QStringList texty;
        for (const QString& o : otazky)
            texty << (o.startsWith(QLatin1String("I/O")) ? QString(o).replace(QLatin1Char('@'), dir.path()) : otazka(dir.filePath(o)));
        QStringList polozene;
        for (const auto& z : ZpravaSeam::Zaznamy()) {
            polozene << z.text;
            const bool jeOtazka = z.text.startsWith(QLatin1String("Soubor"));
            QCOMPARE(z.druh, jeOtazka ? Druh::Potvrzeni : Druh::Chyba);
            QCOMPARE(z.tlacitka, jeOtazka ? TlAno | TlNe : int(TlOK));
        }
        QCOMPARE(polozene, texty);
        QCOMPARE(stav(dir.path()), vysledek);
        if (!uspech)
            return;

        // A second run finds nothing to convert and changes nothing.
        QHash<QString, QByteArray> predtim;
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files))
            predtim.insert(f, precti(dir.filePath(f)));
        ZpravaSeam::Skriptuj({TlNe});
        QVERIFY(PrevedVlastni(dir.path()));
        const bool zbylStary = !QDir(dir.path()).entryList({QStringLiteral("*.dat")}).isEmpty();
        QCOMPARE(ZpravaSeam::Zaznamy().size(), zbylStary ? 1 : 0);
        QHash<QString, QByteArray> potom;
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files))
            potom.insert(f, precti(dir.filePath(f)));
        QCOMPARE(potom, predtim);
    }
};

QTEST_GUILESS_MAIN(TestPrevod)
#include "test_prevod.moc"
