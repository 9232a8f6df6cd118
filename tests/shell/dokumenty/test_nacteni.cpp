// The loader's byte pass against a literal model of the 1000-byte block reading,
// the line-break cases and the code pages as the user sees them.
#include "common/kodovani.h"
#include "shell/dokumenty/nacteni.h"
#include "shell/dokumenty/rozpoznani.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

namespace {

constexpr int Blok = 1000;

// What a byte of page kod shows: a Czech page converts what its column holds to
// Windows 1250; any other byte is the page's own character.
QString znak(int kod, std::uint8_t b)
{
    const int sloupec = KodovaStrankaCislo(kod)->sloupec;
    if (kod != KodWin1250 && sloupec >= 0 && b >= 0x80)
        for (int p = 0; p < CzechPozic; ++p)
            if (CzechCharTable[p][sloupec / 2] == b)
                return QChar(Win1250NaUnicode(CzechCharTable[p][KolWin1250 / 2]));
    return QChar(ZnakStranky(kod, b));
}

// The block algorithm, block by block, with the NUL rule mended (a NUL is an
// ordinary byte) and bytes turned into Unicode by their page at the end; a file
// recognised as UTF-8 keeps its bytes.
QByteArray blokovyModel(const QByteArray& soubor, int kod, int* rozpoznano)
{
    if (kod == KodRozpoznat)
        kod = RozpoznejSoubor(soubor);
    QByteArray text;   // the file's bytes, line breaks treated
    QByteArray prenos;
    char predchozi = ' ';
    for (qsizetype od = 0; od < soubor.size(); od += Blok) {
        const QByteArray cteno = soubor.mid(od, Blok);
        QByteArray blok;
        for (qsizetype i = 0; i < cteno.size(); ++i) {
            const char pred = i ? cteno[i - 1] : predchozi;
            if (cteno[i] != '\n')
                blok += cteno[i];
            else if (pred != '\r')
                blok += '\r';
        }
        predchozi = cteno.back();
        blok.prepend(prenos);
        qsizetype k = blok.size();
        while (k > 0 && blok[k - 1] == '\r')
            --k;
        prenos = blok.mid(k);
        text += blok.left(k);
    }
    text += prenos;
    if (rozpoznano)
        *rozpoznano = kod;
    if (kod == KodUtf8)
        return text;
    QString u;
    for (char c : text)
        u += znak(kod, std::uint8_t(c));
    return u.toUtf8();
}

QByteArray x(int n) { return QByteArray(n, 'x'); }

// A file in d holding obsah, by its path (empty when it cannot be written).
QString zapis(const QTemporaryDir& d, const QByteArray& obsah)
{
    QFile f(d.filePath(QStringLiteral("soubor.txt")));
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size())
        return QString();
    return f.fileName();
}

// A read in pieces tells what one conversion of the whole tells.
void porovnejPocty(const Nacteni& n, const Nacteni& cele)
{
    QCOMPARE(n.kod, cele.kod);
    QCOMPARE(n.zmeneno, cele.zmeneno);
    QCOMPARE(n.neplatne, cele.neplatne);
    QCOMPARE(n.crlf, cele.crlf);
    QCOMPARE(n.lf, cele.lf);
    QCOMPARE(n.cr, cele.cr);
    QCOMPARE(n.nuly, cele.nuly);
}

} // namespace

class TestNacteni : public QObject {
    Q_OBJECT
private slots:
    void zlomy_data()
    {
        QTest::addColumn<QByteArray>("soubor");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("unix") << QByteArray("a\nb\n\nc\n") << QByteArray("a\rb\r\rc\r");
        QTest::newRow("dos") << QByteArray("a\r\nb\r\n\r\nc\r\n") << QByteArray("a\rb\r\rc\r");
        QTest::newRow("old mac") << QByteArray("a\rb\r\rc\r") << QByteArray("a\rb\r\rc\r");
        QTest::newRow("mixed, LF CR") << QByteArray("a\n\rb\r\r\nc") << QByteArray("a\r\rb\r\rc");
        QTest::newRow("LF first") << QByteArray("\nab") << QByteArray("\rab");
        QTest::newRow("CR LF at 999/1000") << x(998) + "\r\ny" << x(998) + "\ry";
        QTest::newRow("CR LF at 1000/1001") << x(999) + "\r\ny" << x(999) + "\ry";
        QTest::newRow("CR LF at 1001/1002") << x(1000) + "\r\ny" << x(1000) + "\ry";
        QTest::newRow("LF at 1001 after CR") << x(999) + "\r\n\ny" << x(999) + "\r\ry";
        QTest::newRow("two breaks at the end") << QByteArray("abc\r\n\r\n") << QByteArray("abc\r\r");
        QTest::newRow("only breaks") << QByteArray("\r\n\r\n\n") << QByteArray("\r\r\r");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("NUL in the middle") << QByteArray("a\0b\nc\r\nd", 8) << QByteArray("a\0b\rc\rd", 7);
        QTest::newRow("NUL before LF") << QByteArray("a\0\n\0", 4) << QByteArray("a\0\r\0", 4);
    }
    void zlomy()
    {
        QFETCH(QByteArray, soubor);
        QFETCH(QByteArray, text);
        const Nacteni n = PrevedNacteni(soubor, KodRozpoznat);
        QCOMPARE(n.text, text);
        QCOMPARE(n.kod, 0);
        QCOMPARE(n.text, blokovyModel(soubor, KodRozpoznat, nullptr));
    }

    void kodoveStranky_data()
    {
        QTest::addColumn<QByteArray>("soubor");
        QTest::addColumn<int>("kod");
        QTest::addColumn<int>("rozpoznano");
        QTest::addColumn<QString>("text");
        const QByteArray w = "\xEC\x9A\xE8\xF8\x9E\xFD\xE1\xED\xE9";
        const QByteArray k = "\x88\xA8\x87\xA9\x91\x98\xA0\xA1\x82";
        const QByteArray l = "\xD8\xE7\x9F\xFD\xA7\xEC\xA0\xA1\x82";
        const QString cz = u"ěščřžýáíé"_qs;
        const QString kJako1250 = u"\u0088¨‡©‘\u0098\u00A0ˇ‚"_qs;
        QTest::newRow("1250") << w << 3 << 0 << cz;
        QTest::newRow("kamenicky") << k << 3 << 1 << cz;
        QTest::newRow("latin 2") << l << 3 << 2 << cz;
        QTest::newRow("latin 2 shared letters") << QByteArray("\xA0\xA1\xA2\xA3\x82") << 3 << 1 << u"áíóúé"_qs;
        QTest::newRow("kamenicky as 1250") << k << 0 << 0 << kJako1250;
        QTest::newRow("forced kamenicky") << k << 1 << 1 << cz;
        QTest::newRow("ascii recognised") << QByteArray("abc\r\n") << 3 << 0 << u"abc\r"_qs;
        QTest::newRow("latin 2 letters outside the table") << QByteArray("\xA5\xA7\x88\xE4") << 2 << 2 << u"ąžłń"_qs;
        QTest::newRow("kamenicky no-break space") << QByteArray("a\xFF" "b") << 1 << 1 << u"a\u00A0b"_qs;
        QTest::newRow("iso 8859-2") << QByteArray("\xB9\xE8\xBE\xF8\x8A") << 5 << 5 << u"ščžř\u008A"_qs;
        QTest::newRow("undefined 1250 bytes") << QByteArray("\x81\x83\x88\x90\x98") << 0 << 0 << u"\u0081\u0083\u0088\u0090\u0098"_qs;
        // Recognition looks at the first block that holds a byte >= 0x80.
        QTest::newRow("kamenicky at byte 1000") << x(999) + k << 3 << 1 << QString::fromLatin1(x(999)) + cz;
        QTest::newRow("kamenicky from byte 100001") << x(100000) + k << 3 << 1 << QString::fromLatin1(x(100000)) + cz;
        QTest::newRow("ascii but the last byte") << x(5000) + "\xE8" << 3 << 0 << QString::fromLatin1(x(5000)) + u"č"_qs;
        QTest::newRow("kamenicky, more after the block") << k + x(2000) + "\x87" << 3 << 1
                                                         << cz + QString::fromLatin1(x(2000)) + u"č"_qs;
    }
    void kodoveStranky()
    {
        QFETCH(QByteArray, soubor);
        QFETCH(int, kod);
        QFETCH(int, rozpoznano);
        QFETCH(QString, text);
        const Nacteni n = PrevedNacteni(soubor, kod);
        QCOMPARE(QString::fromUtf8(n.text), text);
        QCOMPARE(n.kod, rozpoznano);
        int model = -1;
        QCOMPARE(n.text, blokovyModel(soubor, kod, &model));
        QCOMPARE(n.kod, model);
        QCOMPARE(n.zmeneno, 0);
    }

    // Box-drawing and Greek characters become look-alikes, and the loader says how
    // many; Latin 2 box-drawing the same.
    void ztraty()
    {
        const Nacteni k = PrevedNacteni("\xC4\xC4\xB3 \xE0\x87", KodKamenicky);
        QCOMPARE(QString::fromUtf8(k.text), u"--| ač"_qs);
        QCOMPARE(k.zmeneno, 4);
        const Nacteni l = PrevedNacteni("\xC4\xB3\xD8", KodLatin2);
        QCOMPARE(l.zmeneno, 2);
        QCOMPARE(PrevedNacteni("\x81\x98\xFF", KodWin1250).zmeneno, 0);
    }

    // Random files of mixed bytes, 0 to 4000 bytes long, against the block model.
    void jakoBlokovyModel()
    {
        const char abeceda[] = {'a', ' ', '\r', '\n', '\0', char(0x87), char(0xA0), char(0xC4), char(0xE8), char(0xFF), char(0x81)};
        QRandomGenerator rng(6);
        for (int pokus = 0; pokus < 400; ++pokus) {
            QByteArray soubor(rng.bounded(4000), Qt::Uninitialized);
            const int druhu = 3 + rng.bounded(int(sizeof abeceda) - 3);
            for (char& c : soubor)
                c = abeceda[rng.bounded(druhu)];
            for (int kod = 0; kod <= 3; ++kod) {
                int model = -1;
                const Nacteni n = PrevedNacteni(soubor, kod);
                QCOMPARE(n.text, blokovyModel(soubor, kod, &model));
                QCOMPARE(n.kod, model);
            }
        }
    }

    // Files of several MiB are converted in pieces: breaks and letters that lie on
    // the joins must come out as in one pass.
    void velkySoubor()
    {
        const char abeceda[] = {'\r', '\n', char(0x87), 'a'};
        QRandomGenerator rng(7);
        for (qsizetype velikost : {(qsizetype(3) << 20) + 1, (qsizetype(5) << 20) + 3, (qsizetype(9) << 20) + 7}) {
            QByteArray soubor(velikost, Qt::Uninitialized);
            for (char& c : soubor)
                c = abeceda[rng.bounded(3 + (rng.bounded(4) == 0))];
            const Nacteni n = PrevedNacteni(soubor, KodKamenicky);
            QCOMPARE(n.text, blokovyModel(soubor, KodKamenicky, nullptr));
        }
    }

    // Read in small pieces, a file gives the text, code page and counts of the whole:
    // borders fall inside CR LF pairs, multi-byte characters and the byte-order mark.
    void poKusech_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<int>("kod");
        const QByteArray cs1250 = "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\n\r\n\xFAp\xECl \r\r\n\n";
        const QByteArray kamenicky = "P\xA9\xA1li\xA8 \x91lu\x9Fou\x87k\x98 k\x96\xA4\r\n\xA3p\x88l\n\xB3\r";
        const QByteArray latin2 = "P\xFD\xA1li\xE7 \xA7lu\x9Cou\x9Fk\xEC k\x85\xE5\r\n\xA3p\xD8l\r\n\xB3";
        const QByteArray utf8 = "k\xC5\xAF\xC5\x88 \xE2\x82\xAC\r\n\xF0\x9F\x98\x80\r\n\xC4\x8D\xC3\xA1p\r\n";
        for (int kod : {KodWin1250, KodKamenicky, KodLatin2, KodRozpoznat}) {
            QTest::addRow("1250 as %d", kod) << cs1250.repeated(7) << kod;
            QTest::addRow("kamenicky as %d", kod) << kamenicky.repeated(7) << kod;
            QTest::addRow("latin 2 as %d", kod) << latin2.repeated(7) << kod;
        }
        for (int kod : {KodUtf8, KodRozpoznat}) {
            QTest::addRow("utf-8 as %d", kod) << utf8.repeated(9) << kod;
            QTest::addRow("utf-8 with mark as %d", kod) << "\xEF\xBB\xBF" + utf8.repeated(9) << kod;
            // Not UTF-8 after all, only at the end: recognition reads the whole file.
            QTest::addRow("utf-8 but the end as %d", kod) << utf8.repeated(9) + "\x9A\xF0\x9F" << kod;
            QTest::addRow("ascii as %d", kod) << x(50) + "\r\n" + x(30) << kod;
        }
        // A unit, a surrogate pair and CR LF cut at every border of small pieces.
        const QByteArray utf16le("\xFF\xFEk\0\x6F\x01\r\0\n\0\x3D\xD8\x00\xDE\n\0\r\0x\0", 20);
        QByteArray utf16be;
        for (qsizetype i = 0; i < utf16le.size(); i += 2) {
            utf16be += utf16le[i + 1];
            utf16be += utf16le[i];
        }
        for (int kod : {KodUtf16LE, KodRozpoznat}) {
            QTest::addRow("utf-16 le as %d", kod) << utf16le.repeated(5) << kod;
            QTest::addRow("utf-16 le, odd end, as %d", kod) << utf16le.repeated(3) + "\x3D\xD8\x41" << kod;
        }
        for (int kod : {KodUtf16BE, KodRozpoznat})
            QTest::addRow("utf-16 be as %d", kod) << utf16be.repeated(5) << kod;
        QTest::newRow("empty") << QByteArray() << int(KodRozpoznat);
    }

    void poKusech()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(int, kod);
        QTemporaryDir d;
        const QString cesta = zapis(d, obsah);
        QVERIFY(!cesta.isEmpty());
        const Nacteni cele = PrevedNacteni(obsah, kod);
        const QByteArrayView pul = QByteArrayView(obsah).first(obsah.size() / 2);
        const bool pozdeNeplatne = kod == KodRozpoznat && !JeUtf8(cele.kod) && PrvniVysokyBajt(obsah) >= 0
                                   && JePlatneUtf8(pul.first(pul.size() - NedokoncenyUtf8(pul)));
        for (qsizetype kus : {4, 5, 6, 7, 11, 64, 1 << 20}) {
            Nacteni n;
            QByteArray text;
            qint64 precteno = 0;
            int znovu = 0;
            QCOMPARE(NactiSouborPoKusech(cesta, kod, [&](QByteArrayView k, qint64 p) {
                text.append(k);
                QVERIFY(p > precteno && p <= obsah.size());
                precteno = p;
            }, [&] {
                text.clear();
                precteno = 0;
                ++znovu;
            }, n, kus), 0);
            QCOMPARE(text, cele.text);
            // Read as UTF-8 while recognition cannot tell: a file that is UTF-8 is read
            // once, one whose bytes are UTF-8 only at first comes again once.
            if (kus <= obsah.size() / 4)
                QCOMPARE(znovu, pozdeNeplatne ? 1 : 0);
            QVERIFY(znovu <= 1);
            porovnejPocty(n, cele);
        }
    }

    // Files of several pieces of the default size, read on a thread while the pieces
    // are taken: each piece's room serves the next, so stretches of plain letters
    // against stretches of multi-byte characters, and what lies on the joins, must
    // still give the text of the whole.
    void velkySouborPoKusech_data()
    {
        QTest::addColumn<int>("kod");
        for (int kod : {KodWin1250, KodKamenicky, KodUtf8, KodUtf16LE, KodRozpoznat})
            QTest::addRow("%d", kod) << kod;
    }

    void velkySouborPoKusech()
    {
        QFETCH(int, kod);
        const bool osmibitovy = kod == KodWin1250 || kod == KodKamenicky;
        const QList<QByteArray> husty = osmibitovy ? QList<QByteArray>{"\x80", "\xE8", "\x9A", "\r", "\n"}
                                                   : QList<QByteArray>{"\xE2\x82\xAC", "\xC4\x8D", "\xF0\x9F\x98\x80", "\r", "\n"};
        const QList<QByteArray> ridky = {"a", "b", " ", "\r", "\n", "\r\n"};
        QRandomGenerator rng(11);
        QByteArray obsah;
        while (obsah.size() < (qsizetype(7) << 19)) {
            const QList<QByteArray>& abeceda = rng.bounded(2) ? husty : ridky;
            for (int i = 0, n = int(rng.bounded(1 << 17)); i < n; ++i)
                obsah += abeceda[int(rng.bounded(int(abeceda.size())))];
        }
        if (kod == KodUtf16LE) {
            const QString u = QString::fromUtf8(obsah);
            obsah = QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(u.utf16()), u.size() * 2);
        }
        QTemporaryDir d;
        const QString cesta = zapis(d, obsah);
        QVERIFY(!cesta.isEmpty());
        const Nacteni cele = PrevedNacteni(obsah, kod);
        Nacteni n;
        QByteArray text;
        int kusu = 0;
        QCOMPARE(NactiSouborPoKusech(cesta, kod, [&](QByteArrayView k, qint64) {
            text.append(k);
            ++kusu;
        }, [&] { text.clear(); }, n), 0);
        QVERIFY(kusu > 3);
        QVERIFY(text == cele.text);
        porovnejPocty(n, cele);
    }

    // A receiver that fails ends the reading: its error comes back, nothing hangs.
    void prijemceSelze()
    {
        QTemporaryDir d;
        const QString cesta = zapis(d, QByteArray("P\xF8\xEDli\x9A \r\n").repeated(1 << 20));
        QVERIFY(!cesta.isEmpty());
        Nacteni n;
        int kusu = 0;
        QCOMPARE(NactiSouborPoKusech(cesta, KodWin1250, [&](QByteArrayView, qint64) {
            if (++kusu == 2)
                throw std::bad_alloc();
        }, {}, n), ENOMEM);
        QCOMPARE(kusu, 2);
    }

    void soubor()
    {
        QTemporaryDir d;
        Nacteni n;
        QCOMPARE(NactiSouborText(d.filePath(QStringLiteral("neni.txt")), 3, n), ENOENT);
        QCOMPARE(NactiSouborText(d.path(), 3, n), EISDIR);
        QCOMPARE(NactiSouborText(QStringLiteral("/dev/null"), 3, n), EINVAL);
        QFile f(d.filePath(QStringLiteral("a b.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray obsah = x(70000) + "\r\n\x87";
        f.write(obsah);
        f.close();
        QCOMPARE(NactiSouborText(f.fileName(), 3, n), 0);
        QCOMPARE(n.text, PrevedNacteni(obsah, 3).text);
        QCOMPARE(NactiSouborText(f.fileName(), 1, n), 0);
        QVERIFY(n.text.endsWith("\r\xC4\x8D"));
    }
};

QTEST_APPLESS_MAIN(TestNacteni)
#include "test_nacteni.moc"
