// The user-text record file: layout, the five operations with their position
// corrections, damaged files and failed writes.
#include "common/kodovani.h"
#include "common/zpravadlg.h"
#include "usertexts/zaznam.h"
#include "zaznamtest.h"

#include <QtTest>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TVlastniZaznam zaznam(const QString& popis, bool prepsat = false)
{
    TVlastniZaznam z;
    z.Prepsat = prepsat;
    z.Popis = popis;
    z.Pred = RozdelText(QStringLiteral("<%1>\r\n").arg(popis));
    z.Za = RozdelText(QStringLiteral("</%1>").arg(popis));
    return z;
}


// A file of records with the given descriptions.
void soubor(const QString& cesta, const QStringList& popisy)
{
    QByteArray b;
    for (const QString& p : popisy)
        b += ZaznamNaBajty(zaznam(p));
    zapis(cesta, b);
}

QByteArray retezec(const QByteArray& text, int pole)
{
    QByteArray b(pole, '\0');
    b[0] = char(text.size());
    b.replace(1, text.size(), text);
    return b;
}

QStringList zpravy()
{
    QStringList v;
    for (const auto& z : ZpravaSeam::Zaznamy())
        v << z.text;
    ZpravaSeam::Zaznamy().clear();
    return v;
}

}  // namespace

class TestZaznam : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_cesta;

private slots:
    void initTestCase() { ZpravaSeam::Skriptuj({}); }
    void cleanupTestCase() { ZpravaSeam::Konec(); }
    void init()
    {
        m_cesta = m_dir.filePath(QStringLiteral("kalvo_hu.dtn"));
        QFile::remove(m_cesta);
        ZpravaSeam::Zaznamy().clear();
    }
    void cleanup() { QCOMPARE(zpravy(), QStringList()); }

    void pocet_data()
    {
        QTest::addColumn<int>("velikost");
        QTest::addColumn<int>("pocet");
        QTest::newRow("missing") << -1 << 0;
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("less than one") << 20111 << 0;
        QTest::newRow("one") << 20112 << 1;
        QTest::newRow("two") << 40224 << 2;
        QTest::newRow("two and a broken tail") << 40224 + 20111 << 2;
    }
    void pocet()
    {
        QFETCH(int, velikost);
        QFETCH(int, pocet);
        if (velikost >= 0)
            zapis(m_cesta, QByteArray(velikost, 'x'));
        QCOMPARE(PocetZaznamu(m_cesta), pocet);
    }

    void cteni_data()
    {
        QTest::addColumn<QStringList>("obsah");
        QTest::addColumn<int>("pozice");
        QTest::addColumn<int>("opravena");
        QTest::addColumn<QString>("popis");
        const QStringList tri{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3")};
        QTest::newRow("0 is the first") << tri << 0 << 1 << "R1";
        QTest::newRow("negative is the first") << tri << -4 << 1 << "R1";
        QTest::newRow("middle") << tri << 2 << 2 << "R2";
        QTest::newRow("7 is the last") << tri << 7 << 3 << "R3";
        QTest::newRow("missing file") << QStringList{QStringLiteral("-")} << 5 << 1 << "";
        QTest::newRow("empty file") << QStringList() << 0 << 1 << "";
    }
    void cteni()
    {
        QFETCH(QStringList, obsah);
        QFETCH(int, pozice);
        QFETCH(int, opravena);
        QFETCH(QString, popis);
        if (obsah != QStringList{QStringLiteral("-")})
            soubor(m_cesta, obsah);
        TVlastniZaznam z = zaznam(QStringLiteral("stale"), true);
        QVERIFY(CtiZaznam(pozice, m_cesta, z));
        QCOMPARE(pozice, opravena);
        QCOMPARE(z, popis.isEmpty() ? TVlastniZaznam() : zaznam(popis));
    }

    void vlozeni_data()
    {
        QTest::addColumn<QStringList>("obsah");
        QTest::addColumn<int>("pozice");
        QTest::addColumn<QStringList>("vysledek");
        QTest::addColumn<int>("opravena");
        const QStringList tri{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3")};
        QTest::newRow("at 2") << tri << 2 << QStringList{QStringLiteral("R1"), QStringLiteral("X"), QStringLiteral("R2"), QStringLiteral("R3")} << 2;
        QTest::newRow("at 1") << tri << 1 << QStringList{QStringLiteral("X"), QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3")} << 1;
        QTest::newRow("at 4 appends") << tri << 4 << QStringList{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"), QStringLiteral("X")} << 4;
        QTest::newRow("at 9 appends") << tri << 9 << QStringList{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"), QStringLiteral("X")} << 4;
        QTest::newRow("at 0 is the first") << tri << 0 << QStringList{QStringLiteral("X"), QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3")} << 1;
        QTest::newRow("missing file") << QStringList{QStringLiteral("-")} << 3 << QStringList{QStringLiteral("X")} << 1;
        QTest::newRow("empty file") << QStringList() << 1 << QStringList{QStringLiteral("X")} << 1;
    }
    void vlozeni()
    {
        QFETCH(QStringList, obsah);
        QFETCH(int, pozice);
        QFETCH(QStringList, vysledek);
        QFETCH(int, opravena);
        if (obsah != QStringList{QStringLiteral("-")})
            soubor(m_cesta, obsah);
        QVERIFY(VlozZaznam(pozice, m_cesta, zaznam(QStringLiteral("X"))));
        QCOMPARE(pozice, opravena);
        QCOMPARE(popisy(m_cesta), vysledek);
        QCOMPARE(precti(m_cesta).size(), vysledek.size() * 20112);
    }

    // A block insert is the same as inserting one record after another.
    void vlozeniBloku_data()
    {
        QTest::addColumn<QStringList>("obsah");
        QTest::addColumn<int>("pozice");
        QTest::newRow("after the first") << QStringList{QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3")} << 2;
        QTest::newRow("into an empty file") << QStringList() << 2;
        QTest::newRow("at the start") << QStringList{QStringLiteral("E1")} << 1;
    }
    void vlozeniBloku()
    {
        QFETCH(QStringList, obsah);
        QFETCH(int, pozice);
        const QString jednotlive = m_dir.filePath(QStringLiteral("jednotlive.dtn"));
        soubor(m_cesta, obsah);
        soubor(jednotlive, obsah);
        int p = pozice;
        for (const char* o : {"O1", "O2", "O3"}) {
            int q = p++;
            QVERIFY(VlozZaznam(q, jednotlive, zaznam(QLatin1String(o))));
        }
        int blok = pozice;
        QVERIFY(VlozZaznamy(blok, m_cesta, {zaznam(QStringLiteral("O1")), zaznam(QStringLiteral("O2")), zaznam(QStringLiteral("O3"))}));
        QCOMPARE(precti(m_cesta), precti(jednotlive));
        QCOMPARE(blok, qMin(pozice, int(obsah.size()) + 1));
    }

    void prepis_data()
    {
        QTest::addColumn<QStringList>("obsah");
        QTest::addColumn<int>("pozice");
        QTest::addColumn<QStringList>("vysledek");
        QTest::addColumn<int>("opravena");
        const QStringList tri{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3")};
        QTest::newRow("middle") << tri << 2 << QStringList{QStringLiteral("R1"), QStringLiteral("X"), QStringLiteral("R3")} << 2;
        QTest::newRow("last") << tri << 3 << QStringList{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("X")} << 3;
        QTest::newRow("missing file") << QStringList{QStringLiteral("-")} << 1 << QStringList{QStringLiteral("X")} << 1;
        QTest::newRow("empty file") << QStringList() << 1 << QStringList{QStringLiteral("X")} << 1;
        QTest::newRow("beyond the end appends") << tri << 8 << QStringList{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"), QStringLiteral("X")} << 4;
    }
    void prepis()
    {
        QFETCH(QStringList, obsah);
        QFETCH(int, pozice);
        QFETCH(QStringList, vysledek);
        QFETCH(int, opravena);
        if (obsah != QStringList{QStringLiteral("-")})
            soubor(m_cesta, obsah);
        QVERIFY(PrepisZaznam(pozice, m_cesta, zaznam(QStringLiteral("X"))));
        QCOMPARE(pozice, opravena);
        QCOMPARE(popisy(m_cesta), vysledek);
    }

    void mazani_data()
    {
        QTest::addColumn<QStringList>("obsah");
        QTest::addColumn<int>("pozice");
        QTest::addColumn<QStringList>("vysledek");
        QTest::addColumn<int>("opravena");
        const QStringList tri{QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3")};
        QTest::newRow("3 of three") << tri << 3 << QStringList{QStringLiteral("R1"), QStringLiteral("R2")} << 2;
        QTest::newRow("1 of three") << tri << 1 << QStringList{QStringLiteral("R2"), QStringLiteral("R3")} << 1;
        QTest::newRow("5 changes nothing") << tri << 5 << tri << 5;
        QTest::newRow("0 changes nothing") << tri << 0 << tri << 0;
        QTest::newRow("the only one") << QStringList{QStringLiteral("R1")} << 1 << QStringList() << 0;
    }
    void mazani()
    {
        QFETCH(QStringList, obsah);
        QFETCH(int, pozice);
        QFETCH(QStringList, vysledek);
        QFETCH(int, opravena);
        soubor(m_cesta, obsah);
        QVERIFY(SmazZaznam(pozice, m_cesta));
        QCOMPARE(pozice, opravena);
        QCOMPARE(popisy(m_cesta), vysledek);
        // An emptied list is a file of size 0, not a missing one.
        QVERIFY(QFile::exists(m_cesta));
        QCOMPARE(precti(m_cesta).size(), vysledek.size() * 20112);
    }

    void mazaniChybejicihoSouboru()
    {
        int p = 1;
        QVERIFY(SmazZaznam(p, m_cesta));
        QVERIFY(!QFile::exists(m_cesta));
        QCOMPARE(p, 1);
    }

    // Chunk k holds characters (k - 1) * 250 + 1 to k * 250; the description is cut to 30.
    void useky_data()
    {
        QTest::addColumn<int>("delka");
        QTest::addColumn<QList<int>>("delky");
        QTest::newRow("empty") << 0 << QList<int>{0, 0};
        QTest::newRow("250") << 250 << QList<int>{250, 0};
        QTest::newRow("251") << 251 << QList<int>{250, 1, 0};
        QTest::newRow("255") << 255 << QList<int>{250, 5, 0};
        QTest::newRow("7251") << 7251 << QList<int>{250, 250, 250, 250, 250, 250, 250, 250, 250, 250,
                                                   250, 250, 250, 250, 250, 250, 250, 250, 250, 250,
                                                   250, 250, 250, 250, 250, 250, 250, 250, 250, 1, 0};
        QTest::newRow("10000") << 10000 << QList<int>(40, 250);
    }
    void useky()
    {
        QFETCH(int, delka);
        QFETCH(QList<int>, delky);
        QString text;
        for (int i = 0; i < delka; ++i)
            text += QChar(u"aáčř\r\n"[i % 6]);
        TVlastniZaznam z;
        z.Pred = RozdelText(text);
        z.Za = RozdelText(text.left(delka / 2));
        QCOMPARE(SpojUseky(z.Pred), text);
        const QByteArray b = ZaznamNaBajty(z);
        QCOMPARE(b.size(), 20112);
        for (int k = 0; k < delky.size(); ++k)
            QCOMPARE(int(std::uint8_t(b[32 + k * 251])), delky[k]);
        QCOMPARE(ZaznamZBajtu(b), z);
        QCOMPARE(SpojUseky(ZaznamZBajtu(b).Za), text.left(delka / 2));
    }

    void popisOrezan()
    {
        TVlastniZaznam z;
        z.Popis = QString(31, QChar(u'ž'));
        int p = 1;
        QVERIFY(VlozZaznam(p, m_cesta, z));
        const QByteArray b = precti(m_cesta);
        QCOMPARE(b.mid(1, 31), retezec(QByteArray(30, '\x9E'), 31));
        QVERIFY(CtiZaznam(p, m_cesta, z));
        QCOMPARE(z.Popis, QString(30, QChar(u'ž')));
    }

    // The bytes of a record as the editor writes it: every insignificant byte is zero.
    void zlatyZaznam()
    {
        TVlastniZaznam z;
        z.Prepsat = true;
        z.Popis = QStringLiteral("Žluť €");
        z.Pred = RozdelText(QString(250, QLatin1Char('a')) + QStringLiteral("<ř>\r\n"));
        z.Za = RozdelText(QStringLiteral("</ř>"));
        int p = 1;
        QVERIFY(VlozZaznam(p, m_cesta, z));

        QByteArray cekam(20112, '\0');
        cekam[0] = 1;
        cekam.replace(1, 7, QByteArray("\x06\x8Elu\x9D \x80", 7));
        cekam.replace(32, 251, QByteArray(1, char(250)) + QByteArray(250, 'a'));
        cekam.replace(283, 6, QByteArray("\x05<\xF8>\r\n", 6));
        cekam.replace(10072, 5, QByteArray("\x04</\xF8>", 5));
        QCOMPARE(precti(m_cesta), cekam);
    }

    // A record that cannot be stored is refused before anything is written.
    void odmitnuti_data()
    {
        QTest::addColumn<QString>("popis");
        QTest::addColumn<QString>("pred");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("arrow in a chunk") << "ok" << QStringLiteral("a → b")
                                          << QStringLiteral("Znak „→“ (U+2192)");
        QTest::newRow("emoji in the description") << QStringLiteral("x😀") << ""
                                                  << QStringLiteral("Znak „😀“ (U+1F600)");
        QTest::newRow("a character beyond 30 does not count") << (QString(30, u'a') + QStringLiteral("→"))
                                                               << "" << "";
        QTest::newRow("10001 characters") << "ok" << QString(10001, u'a')
                                          << QStringLiteral("pojme (10000 znaků)");
    }
    void odmitnuti()
    {
        QFETCH(QString, popis);
        QFETCH(QString, pred);
        QFETCH(QString, zprava);
        soubor(m_cesta, {QStringLiteral("R1")});
        const QByteArray predtim = precti(m_cesta);
        TVlastniZaznam z;
        z.Popis = popis;
        z.Pred = RozdelText(pred);
        using Operace = std::function<bool(int&)>;
        const QList<Operace> operace{
            [&](int& p) { return VlozZaznam(p, m_cesta, z); },
            [&](int& p) { return VlozZaznamy(p, m_cesta, {zaznam(QStringLiteral("ok")), z}); },
            [&](int& p) { return PrepisZaznam(p, m_cesta, z); },
        };
        for (const Operace& o : operace) {
            int p = 1;
            QCOMPARE(o(p), zprava.isEmpty());
            if (zprava.isEmpty()) {
                QCOMPARE(zpravy(), QStringList());
                soubor(m_cesta, {QStringLiteral("R1")});
                continue;
            }
            const QStringList videno = zpravy();
            QCOMPARE(videno.size(), 1);
            QVERIFY2(videno[0].contains(zprava), qPrintable(videno[0]));
            QCOMPARE(p, 1);
            QCOMPARE(precti(m_cesta), predtim);
        }
    }

    // A damaged file: length bytes beyond their fields, a broken last record.
    void poskozeny()
    {
        QByteArray b = ZaznamNaBajty(zaznam(QStringLiteral("R1")));
        const QByteArray plny(20112, '\xFF');
        b += plny;
        b += QByteArray(777, '\x05');
        zapis(m_cesta, b);
        QCOMPARE(PocetZaznamu(m_cesta), 2);

        int p = 9;
        TVlastniZaznam z;
        QVERIFY(CtiZaznam(p, m_cesta, z));
        QCOMPARE(p, 2);
        const QChar ff(Win1250NaUnicode(0xFF));
        QVERIFY(z.Prepsat);
        QCOMPARE(z.Popis, QString(30, ff));
        for (int k = 0; k < 40; ++k) {
            QCOMPARE(z.Pred[k], QString(250, ff));
            QCOMPARE(z.Za[k], QString(250, ff));
        }
        // Its bytes come back as the fields allow, so it can be stored again.
        QByteArray opraveny(20112, '\xFF');
        opraveny[0] = 1;
        opraveny[1] = 30;
        for (int k = 0; k < 80; ++k)
            opraveny[32 + k * 251] = char(250);
        QCOMPARE(ZaznamNaBajty(z), opraveny);

        // A write keeps the whole records byte for byte and drops the broken tail.
        p = 1;
        QVERIFY(VlozZaznam(p, m_cesta, zaznam(QStringLiteral("X"))));
        QCOMPARE(precti(m_cesta), ZaznamNaBajty(zaznam(QStringLiteral("X"))) + b.left(40224));
        p = 1;
        QVERIFY(SmazZaznam(p, m_cesta));
        QCOMPARE(precti(m_cesta), b.left(40224));
    }

    // An input/output error is reported and the file is left as it was.
    void chybaCteni()
    {
        zapis(m_cesta, "not a folder");
        const QString cesta = m_cesta + QStringLiteral("/kalvo_hu.dtn");
        const QString chyba = QStringLiteral("I/O error %1\r%2\rČást cesty není složka.").arg(ENOTDIR).arg(cesta);
        QCOMPARE(PocetZaznamu(cesta), 0);
        int p = 2;
        TVlastniZaznam z;
        QVERIFY(!CtiZaznam(p, cesta, z));
        QVERIFY(!VlozZaznam(p, cesta, z));
        QVERIFY(!PrepisZaznam(p, cesta, z));
        QVERIFY(!SmazZaznam(p, cesta));
        QCOMPARE(zpravy(), QStringList(4, chyba));
        QCOMPARE(precti(m_cesta), QByteArray("not a folder"));
    }

    void chybaZapisu()
    {
        soubor(m_cesta, {QStringLiteral("R1"), QStringLiteral("R2")});
        const QByteArray predtim = precti(m_cesta);
        QVERIFY(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(m_cesta).constData(), 0444) == 0);
        // Root writes anyway: the operations then run as nobody.
        const uid_t nikdo = 65534;
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::geteuid() == 0 && (::setgid(nikdo) != 0 || ::setuid(nikdo) != 0))
                ::_exit(100);
            int p = 1;
            int vysledek = 0;
            vysledek |= VlozZaznam(p, m_cesta, zaznam(QStringLiteral("X"))) ? 1 : 0;
            vysledek |= PrepisZaznam(p, m_cesta, zaznam(QStringLiteral("X"))) ? 2 : 0;
            vysledek |= SmazZaznam(p, m_cesta) ? 4 : 0;
            if (zpravy() != QStringList(3, QStringLiteral("I/O error %1\r%2\rPřístup byl odepřen.").arg(EACCES).arg(m_cesta)))
                vysledek |= 8;
            ::_exit(vysledek);
        }
        int st = 0;
        ::waitpid(pid, &st, 0);
        QVERIFY(::chmod(QFile::encodeName(m_cesta).constData(), 0644) == 0);
        QVERIFY(WIFEXITED(st));
        QCOMPARE(WEXITSTATUS(st), 0);
        QCOMPARE(precti(m_cesta), predtim);
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestZaznam)
#include "test_zaznam.moc"
