// The entry files of the clipboard history: names, file form, adding and rotation,
// moving an entry to the top.
#include "zaznamy_pomoc.h"
#include "potomek.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray bajty(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<chybí>");
}

PridaniZaznamu pridej(const QString& adresar, const QString& t) { return PridejZaznam(adresar, t.toUtf8()); }
}  // namespace

class TestZaznamy : public QObject {
    Q_OBJECT
    QTemporaryDir* m_dir = nullptr;
    QString d() const { return m_dir->path(); }

private slots:
    void init() { m_dir = new QTemporaryDir; }
    void cleanup() { delete m_dir; }

    void jmena_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("jmeno");
        QTest::newRow("temporary") << 0 << "kalvo_su.00";
        QTest::newRow("1") << 1 << "kalvo_su.01";
        QTest::newRow("9") << 9 << "kalvo_su.09";
        QTest::newRow("10") << 10 << "kalvo_su.010";
        QTest::newRow("50") << 50 << "kalvo_su.050";
    }
    void jmena()
    {
        QFETCH(int, n);
        QFETCH(QString, jmeno);
        QCOMPARE(SouborSchranky(QStringLiteral("/x/y"), n), QStringLiteral("/x/y/") + jmeno);
    }

    // What is added after what: only entry 1 is compared, a-z folded.
    void pridani_data()
    {
        QTest::addColumn<QStringList>("pred");
        QTest::addColumn<QStringList>("texty");
        QTest::addColumn<QStringList>("po");
        QTest::newRow("empty history") << QStringList{} << QStringList{QStringLiteral("abc")} << QStringList{QStringLiteral("abc")};
        QTest::newRow("same twice") << QStringList{} << QStringList{QStringLiteral("abc"), QStringLiteral("abc")} << QStringList{QStringLiteral("abc")};
        QTest::newRow("other capitals") << QStringList{} << QStringList{QStringLiteral("abc"), QStringLiteral("ABC")} << QStringList{QStringLiteral("abc")};
        QTest::newRow("accents compare exactly")
            << QStringList{} << QStringList{u"čí"_qs, u"ČÍ"_qs} << QStringList{u"ČÍ"_qs, u"čí"_qs};
        QTest::newRow("A B A") << QStringList{} << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")} << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")};
        QTest::newRow("empty text") << QStringList{QStringLiteral("x")} << QStringList{QStringLiteral("")} << QStringList{QStringLiteral("x")};
        QTest::newRow("a gap moves up") << QStringList{QStringLiteral("a"), QStringLiteral("-"), QStringLiteral("c")} << QStringList{QStringLiteral("n")}
                                        << QStringList{QStringLiteral("n"), QStringLiteral("a"), QStringLiteral("-"), QStringLiteral("c")};
        QTest::newRow("entry 1 missing") << QStringList{QStringLiteral("-"), QStringLiteral("b")} << QStringList{QStringLiteral("n")}
                                         << QStringList{QStringLiteral("n"), QStringLiteral("-"), QStringLiteral("b")};
        QTest::newRow("50 rotate") << Cisla(1, 50) << QStringList{QStringLiteral("nový")} << QStringList{QStringLiteral("nový")} + Cisla(1, 49);
        QTest::newRow("49 keep all") << Cisla(1, 49) << QStringList{QStringLiteral("nový")} << QStringList{QStringLiteral("nový")} + Cisla(1, 49);
        QTest::newRow("50 with a gap at 49")
            << Cisla(1, 48) + QStringList{QStringLiteral("-"), QStringLiteral("t50")} << QStringList{QStringLiteral("nový")} << QStringList{QStringLiteral("nový")} + Cisla(1, 48);
    }
    void pridani()
    {
        QFETCH(QStringList, pred);
        QFETCH(QStringList, texty);
        QFETCH(QStringList, po);
        QVERIFY(NaplnHistorii(d(), pred));
        for (const QString& t : texty)
            QCOMPARE(pridej(d(), t).chybaZapisu, 0);
        QCOMPARE(Historie(d()), po);
        // Nothing is left beside the entries.
        for (const QString& s : SouboryHistorie(d()))
            QVERIFY2(QRegularExpression(QStringLiteral("^kalvo_su\\.0([1-9]|[1-4][0-9]|50)$")).match(s).hasMatch(),
                     qPrintable(s));
    }

    // On disk: Windows 1250 with CR LF; back the same text. A text Windows 1250
    // cannot hold, or whose bytes would begin as the UTF-8 mark, goes in UTF-8.
    void tvar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("soubor");
        QTest::newRow("lines") << u"řádek 1\rdruhý\r\rkonec\r"_qs
                               << QByteArray("\xF8\xE1" "dek 1\r\ndruh\xFD\r\n\r\nkonec\r\n");
        QTest::newRow("undefined byte") << u"\u0081x"_qs << QByteArray("\x81x");
        QTest::newRow("NUL") << QString(QChar(0)) + u"a"_qs << QByteArray("\0a", 2);
        QTest::newRow("not in 1250") << u"€ a ✓\r😀"_qs << QByteArray("\xEF\xBB\xBF€ a ✓\r\n😀");
        QTest::newRow("begins as the mark") << u"ď»żx"_qs << QByteArray("\xEF\xBB\xBFď»żx");
    }
    void tvar()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, soubor);
        QVERIFY(pridej(d(), text).pridano);
        QCOMPARE(bajty(SouborSchranky(d(), 1)), soubor);
        QByteArray zpet;
        QCOMPARE(CtiZaznam(SouborSchranky(d(), 1), zpet), 0);
        QCOMPARE(QString::fromUtf8(zpet), text);
        // The same text again is recognised as entry 1.
        QVERIFY(!pridej(d(), text).pridano);
    }

    // Files written elsewhere: any line breaks read as one, a damaged UTF-8 body
    // gives replacement characters, not a failure; an equal text is still a repeat.
    void cizi_data()
    {
        QTest::addColumn<QByteArray>("soubor");
        QTest::addColumn<QString>("text");
        QTest::newRow("LF and CR") << QByteArray("a\nb\rc\r\n") << u"a\rb\rc\r"_qs;
        QTest::newRow("damaged UTF-8") << QByteArray("\xEF\xBB\xBF" "a\xC3") << u"a\uFFFD"_qs;
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void cizi()
    {
        QFETCH(QByteArray, soubor);
        QFETCH(QString, text);
        QFile f(SouborSchranky(d(), 1));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(soubor);
        f.close();
        QByteArray t;
        QCOMPARE(CtiZaznam(f.fileName(), t), 0);
        QCOMPARE(QString::fromUtf8(t), text);
        if (!text.isEmpty())
            QVERIFY(!pridej(d(), text.toUpper()).pridano);
    }

    void nelzeZapsat()
    {
        const QString nikde = d() + QStringLiteral("/neni");
        const PridaniZaznamu p = pridej(nikde, QStringLiteral("x"));
        QVERIFY(!p.pridano);
        QCOMPARE(p.chybaZapisu, ENOENT);
    }

    // Entry 1 that cannot be read is no repeat: the text is added and the old file kept.
    void necitelnyPrvni()
    {
        QVERIFY(QDir(d()).mkdir(QStringLiteral("kalvo_su.01")));
        const PridaniZaznamu p = pridej(d(), QStringLiteral("x"));
        QCOMPARE(p.chybaCteni, EISDIR);
        QVERIFY(p.pridano);
        QVERIFY(QFileInfo(SouborSchranky(d(), 2)).isDir());
    }

    // Something in the place of an entry that no reader takes: the new text still
    // becomes entry 1, every older text keeps its order, no two entries are left as
    // names of one file, and a folder is kept aside.
    void poskozenyZaznam_data()
    {
        QTest::addColumn<QString>("druh");
        QTest::addColumn<int>("kde");
        QTest::addColumn<int>("zaznamu");
        for (const char* druh : {"folder", "unreadable file", "FIFO", "dangling symlink"}) {
            QTest::addRow("%s at entry 1", druh) << QString::fromLatin1(druh) << 1 << 4;
            QTest::addRow("%s at entry 3", druh) << QString::fromLatin1(druh) << 3 << 5;
            QTest::addRow("%s at entry 50", druh) << QString::fromLatin1(druh) << 50 << 50;
        }
    }
    void poskozenyZaznam()
    {
        QFETCH(QString, druh);
        QFETCH(int, kde);
        QFETCH(int, zaznamu);
        // The unreadable file holds a text only root can read back.
        const bool soubor = druh == QLatin1String("unreadable file");
        QStringList pred = Cisla(1, zaznamu);
        if (!soubor)
            pred[kde - 1] = QStringLiteral("-");
        QVERIFY(NaplnHistorii(d(), pred));
        if (soubor && ::geteuid() != 0)
            pred[kde - 1] = QStringLiteral("-");
        const QByteArray vadny = QFile::encodeName(SouborSchranky(d(), kde));
        if (druh == QLatin1String("folder")) {
            QVERIFY(::mkdir(vadny.constData(), 0700) == 0);
            QFile uvnitr(QFile::decodeName(vadny) + QStringLiteral("/uvnitr"));
            QVERIFY(uvnitr.open(QIODevice::WriteOnly) && uvnitr.write("data") == 4);
        } else if (soubor) {
            QVERIFY(::chmod(vadny.constData(), 0) == 0);
        } else if (druh == QLatin1String("FIFO")) {
            QVERIFY(::mkfifo(vadny.constData(), 0600) == 0);
        } else {
            QVERIFY(::symlink("nikde", vadny.constData()) == 0);
        }
        // Added as its owner (root reads any file).
        for (const QString& s : QDir(d()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot) + QStringList{u"."_qs})
            QVERIFY(::geteuid() != 0 || ::lchown(QFile::encodeName(d() + u'/' + s).constData(), kNikdo, kNikdo) == 0);
        const int vysledek = vPotomkovi([&] {
            const PridaniZaznamu p = PridejZaznam(d(), "nový");
            return p.pridano && p.chybaZapisu == 0 ? 0 : 1;
        }, true, 10000);
        QCOMPARE(vysledek, 0);

        QStringList po = QStringList{u"nový"_qs} + pred.mid(0, SchrankaKapacita - 1);
        while (po.last() == QLatin1String("-"))
            po.removeLast();
        QCOMPARE(Historie(d()), po);
        QSet<QPair<dev_t, ino_t>> soubory;
        for (int n = 1; n <= SchrankaKapacita; ++n) {
            struct stat st;
            if (::lstat(QFile::encodeName(SouborSchranky(d(), n)).constData(), &st) != 0)
                continue;
            QVERIFY2(!soubory.contains({st.st_dev, st.st_ino}), qPrintable(QStringLiteral("entry %1 shares its file").arg(n)));
            soubory.insert({st.st_dev, st.st_ino});
        }
        // What else is left: only the folder, under an entry's name or set aside.
        QStringList ostatni;
        for (const QString& s : QDir(d()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            if (!QRegularExpression(QStringLiteral("^kalvo_su\\.0([1-9]|[1-4][0-9]|50)$")).match(s).hasMatch())
                ostatni << s;
        const bool slozka = druh == QLatin1String("folder");
        QCOMPARE(ostatni.size(), slozka ? 1 : 0);
        if (slozka) {
            QFile uvnitr(d() + u'/' + ostatni.first() + QStringLiteral("/uvnitr"));
            QVERIFY2(uvnitr.open(QIODevice::ReadOnly) && uvnitr.readAll() == "data", qPrintable(ostatni.first()));
        }
    }

    void naVrch_data()
    {
        QTest::addColumn<QStringList>("pred");
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("po");
        QTest::newRow("entry 3") << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")} << 3 << QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d")};
        QTest::newRow("entry 1") << QStringList{QStringLiteral("a"), QStringLiteral("b")} << 1 << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("entry 50") << Cisla(1, 50) << 50 << QStringList{QStringLiteral("t50")} + Cisla(1, 49);
        QTest::newRow("gap below") << QStringList{QStringLiteral("a"), QStringLiteral("-"), QStringLiteral("c"), QStringLiteral("d")} << 3 << QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("-"), QStringLiteral("d")};
        QTest::newRow("missing entry") << QStringList{QStringLiteral("a"), QStringLiteral("b")} << 3 << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    }
    void naVrch()
    {
        QFETCH(QStringList, pred);
        QFETCH(int, n);
        QFETCH(QStringList, po);
        QVERIFY(NaplnHistorii(d(), pred));
        // A temporary file left by an earlier crash is never put at the top.
        QFile stary(SouborSchranky(d(), 0));
        QVERIFY(stary.open(QIODevice::WriteOnly));
        stary.write("stale");
        stary.close();
        PresunZaznamNaVrch(d(), n);
        QCOMPARE(Historie(d()), po);
    }
};

QTEST_GUILESS_MAIN(TestZaznamy)
#include "test_zaznamy.moc"
