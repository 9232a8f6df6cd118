// Saving: the conversion into the save code page, the round trip with the loader,
// and the safe write under a table of faults.
#include "common/kodovani.h"
#include "shell/dokumenty/nacteni.h"
#include "common/obnova.h"
#include "common/posix_io.h"
#include "shell/dokumenty/ulozeni.h"
#include "common/zapis.h"
#include "potomek.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr uid_t kJiny = 65533;    // another unprivileged user

QByteArray precti(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool zapis(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    return f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size();
}

QStringList polozky(const QString& slozka)
{
    return QDir(slozka).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

struct stat stav(const QString& cesta, bool odkaz = false)
{
    struct stat st {};
    const QByteArray c = QFile::encodeName(cesta);
    (odkaz ? ::lstat(c.constData(), &st) : ::stat(c.constData(), &st));
    return st;
}

void predejNikomu(const QString& cesta)
{
    if (::geteuid() == 0)
        QVERIFY(::lchown(QFile::encodeName(cesta).constData(), kNikdo, kNikdo) == 0);
}

// Every extended attribute with its value (the ACL is system.posix_acl_access).
QMap<QByteArray, QByteArray> atributy(const QString& cesta)
{
    const QByteArray c = QFile::encodeName(cesta);
    QMap<QByteArray, QByteArray> a;
    QByteArray nazvy(65536, '\0');
    const ssize_t n = ::listxattr(c.constData(), nazvy.data(), size_t(nazvy.size()));
    for (const QByteArray& jmeno : nazvy.left(qMax<ssize_t>(n, 0)).split('\0')) {
        if (jmeno.isEmpty())
            continue;
        QByteArray h(65536, '\0');
        const ssize_t m = ::getxattr(c.constData(), jmeno.constData(), h.data(), size_t(h.size()));
        a.insert(jmeno, h.left(qMax<ssize_t>(m, 0)));
    }
    return a;
}

int setfacl(const QStringList& argumenty)
{
    return QProcess::execute(QStringLiteral("setfacl"), argumenty);
}

// Child process killed by SIGXFSZ once it has written `limit` bytes into a file:
// a crash at a known point of a save.
int sePadem(rlim_t limit, const std::function<int()>& f)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit l{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &l);
        ::_exit(f());
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    return WIFSIGNALED(st) ? WTERMSIG(st) : -WEXITSTATUS(st);
}

// The simple form of the save conversion, one code point at a time.
QByteArray jednoduse(const QString& text, int kod)
{
    QByteArray v;
    for (char32_t c : text.toUcs4()) {
        const int w = BajtStranky(kod, c);
        if (c == '\r')
            v += "\r\n";
        else if (kod == KodUtf8)
            v += c == 0xFFFD ? QByteArray("?") : QString::fromUcs4(&c, 1).toUtf8();
        else
            v += w < 0 ? NahradaZnaku(c) : QByteArray(1, char(w));
    }
    return v;
}

// The same for any bytes: where a well-formed UTF-8 sequence starts, it is one
// character; any other byte is one '?'.
QByteArray jednoduseBajty(const QByteArray& utf8, int kod)
{
    QString t;
    for (qsizetype i = 0; i < utf8.size();) {
        qsizetype n = 1;
        while (n <= 4 && i + n <= utf8.size()
               && !(QByteArrayView(utf8).sliced(i, n).isValidUtf8() && QString::fromUtf8(utf8.mid(i, n)).toUcs4().size() == 1))
            ++n;
        if (n > 4 || i + n > utf8.size()) {
            t += QChar(0xFFFD);
            ++i;
        } else {
            t += QString::fromUtf8(utf8.mid(i, n));
            i += n;
        }
    }
    return jednoduse(t, kod);
}

enum Porucha { Limit, PlnyDisk, SlozkaJenProCteni, SouborJenProCteni };

} // namespace

class TestUlozeni : public QObject {
    Q_OBJECT
    QTemporaryDir* stavy = nullptr;   // XDG_STATE_HOME: the journal folder lives in it

    QStringList denik() const { return polozky(QString::fromLocal8Bit(SlozkaObnovy())); }

private slots:
    void initTestCase() { ::umask(022); }
    void init()
    {
        stavy = new QTemporaryDir;
        predejNikomu(stavy->path());
        qputenv("XDG_STATE_HOME", QFile::encodeName(stavy->path()));
    }
    void cleanup()
    {
        qunsetenv("XDG_STATE_HOME");
        delete stavy;
    }

    void prevod_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QString>("chybi");
        const QString cz = u"ěščřžýáíé"_qs;
        QTest::newRow("1250 sample") << cz << 0 << QByteArray("\xEC\x9A\xE8\xF8\x9E\xFD\xE1\xED\xE9") << QString();
        QTest::newRow("kamenicky sample") << cz << 1 << QByteArray("\x88\xA8\x87\xA9\x91\x98\xA0\xA1\x82") << QString();
        QTest::newRow("latin 2 sample") << cz << 2 << QByteArray("\xD8\xE7\x9F\xFD\xA7\xEC\xA0\xA1\x82") << QString();
        QTest::newRow("c caron in kamenicky") << u"č"_qs << 1 << QByteArray("\x87") << QString();
        // Each character as its own byte of the page, never as one that means another.
        QTest::newRow("a ogonek in latin 2") << u"ą"_qs << 2 << QByteArray("\xA5") << QString();
        QTest::newRow("box drawing kept") << u"─║"_qs << 2 << QByteArray("\xC4\xBA") << QString();
        QTest::newRow("no-break space in kamenicky") << u"a\u00A0b"_qs << 1 << QByteArray("a\xFF" "b") << QString();
        QTest::newRow("punctuation latin 2 lacks") << u"„Ano“ – …ß"_qs << 2 << QByteArray("\"Ano\" - ...\xE1")
                                                   << u"„“–…"_qs;
        QTest::newRow("what kamenicky lacks") << u"ą—”€"_qs << 1 << QByteArray("?-\"?") << u"ą—”€"_qs;
        QTest::newRow("iso 8859-2") << u"šťž„"_qs << 5 << QByteArray("\xB9\xBB\xBE\"") << u"„"_qs;
        QTest::newRow("utf-8") << u"č\r😀"_qs << 4 << QByteArray("\xC4\x8D\r\n\xF0\x9F\x98\x80") << QString();
        QTest::newRow("line breaks") << u"a\rb\r\r"_qs << 0 << QByteArray("a\r\nb\r\n\r\n") << QString();
        QTest::newRow("NUL") << QString::fromUtf16(u"a\0b", 3) << 0 << QByteArray("a\0b", 3) << QString();
        QTest::newRow("outside 1250") << u"a→b😀→\rč"_qs << 1 << QByteArray("a?b??\r\n\x87") << u"→😀"_qs;
        QTest::newRow("empty") << QString() << 2 << QByteArray() << QString();
    }
    void prevod()
    {
        QFETCH(QString, text);
        QFETCH(int, kod);
        QFETCH(QByteArray, bajty);
        QFETCH(QString, chybi);
        const Ulozeni u = PrevedUlozeni(text.toUtf8(), kod);
        QCOMPARE(u.bajty, bajty);
        QCOMPARE(u.chybi, chybi);
    }

    // Random texts against the one-character-at-a-time form (runs of ASCII, breaks
    // and wide characters at every offset of the eight-byte steps).
    void prevodJakoJednoduse()
    {
        const QString znaky = u"aaaa \r\0čŁ→😀ß"_qs;
        QRandomGenerator rng(6);
        for (int pokus = 0; pokus < 300; ++pokus) {
            QString t;
            for (int i = rng.bounded(60); i > 0; --i) {
                int k = rng.bounded(int(znaky.size()));
                if (znaky[k].isLowSurrogate())
                    --k;
                t += znaky.mid(k, znaky[k].isHighSurrogate() ? 2 : 1);
            }
            for (int kod : {0, 1, 2, 4, 5})
                QCOMPARE(PrevedUlozeni(t.toUtf8(), kod).bajty, jednoduse(t, kod));
        }
    }

    // Random bytes, well-formed or not, against the simple form: short texts, and
    // texts of several MiB that are converted in pieces.
    void libovolneBajty_data()
    {
        QTest::addColumn<int>("pokusu");
        QTest::addColumn<int>("nejmene");
        QTest::addColumn<int>("nejvice");
        QTest::newRow("short") << 300 << 0 << 40;
        QTest::newRow("pieces") << 2 << 1000000 << 1200000;
    }
    void libovolneBajty()
    {
        QFETCH(int, pokusu);
        QFETCH(int, nejmene);
        QFETCH(int, nejvice);
        const QList<QByteArray> kusy = {"a", "\r", "\xC4\x8D", "\xC4", "\x8D", "\xE2\x82\xAC", "\xE2\x82",
                                        "\xF0\x9F\x98\x80", "\xC5\x82", "\xFF", "\xC0", "bbbbbbbbbbbbbbbbbb"};
        QRandomGenerator rng(8);
        for (int pokus = 0; pokus < pokusu; ++pokus) {
            QByteArray b;
            for (int i = nejmene + rng.bounded(nejvice - nejmene); i > 0; --i)
                b += kusy[rng.bounded(int(kusy.size()))];
            for (int kod : {0, 1, 2, 4, 5}) {
                const Ulozeni u = PrevedUlozeni(b, kod);
                QVERIFY2(u.bajty == jednoduseBajty(b, kod), b.left(200).toHex().constData());
                QCOMPARE(u.chybi.isEmpty(), !u.bajty.contains('?'));
            }
        }
    }

    // A save in pieces gives the whole conversion's bytes and missing characters, with
    // CR, two-, three- and four-byte characters and missing ones at every piece border.
    void prevodPoKusech_data()
    {
        QTest::addColumn<int>("kus");
        for (int kus : {1, 2, 3, 4, 5, 7, 16})
            QTest::newRow(qPrintable(QString::number(kus))) << kus;
    }
    void prevodPoKusech()
    {
        QFETCH(int, kus);
        const QString znaky = u"aa \r\rč€😀→ąŁ"_qs;
        QRandomGenerator rng{quint32(kus)};
        for (int pokus = 0; pokus < 100; ++pokus) {
            QString t;
            for (int i = rng.bounded(40); i > 0; --i) {
                int k = rng.bounded(int(znaky.size()));
                if (znaky[k].isLowSurrogate())
                    --k;
                t += znaky.mid(k, znaky[k].isHighSurrogate() ? 2 : 1);
            }
            const QByteArray utf8 = t.toUtf8();
            for (int kod : {0, 1, 2, 4, 5, 6, 7, 8})
                for (int konce : {KonceCrLf, KonceLf}) {
                    const Ulozeni cele = PrevedUlozeni(utf8, kod, konce);
                    QByteArray bajty;
                    QString chybi;
                    int kusu = 0;
                    const int r = PrevedUlozeniPoKusech(
                        utf8, kod, konce,
                        [&](QByteArrayView b) {
                            bajty += b;
                            ++kusu;
                            return 0;
                        },
                        &chybi, kus);
                    QCOMPARE(r, 0);
                    QVERIFY2(bajty == cele.bajty, qPrintable(t));
                    QCOMPARE(chybi, cele.chybi);
                    QVERIFY(kusu >= utf8.size() / (kus + 3));
                }
        }
        // The receiver's error stops the conversion at once.
        int kusu = 0;
        QCOMPARE(PrevedUlozeniPoKusech(QByteArray(100, 'a'), 0, KonceCrLf, [&](QByteArrayView) { return ++kusu == 2 ? ENOSPC : 0; },
                                       nullptr, kus),
                 ENOSPC);
        QCOMPARE(kusu, 2);
    }

    // Malformed UTF-8 (never made by the editor) is written as '?', never dropped.
    void malformedUtf8_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("bajty");
        QTest::newRow("bad lead, truncated") << QByteArray("a\xC4\xFF\xE2\x82") << QByteArray("a????");
        QTest::newRow("lead before ASCII, CR, end") << QByteArray("\xC4" "a\xC4\r\xC4") << QByteArray("?a?\r\n?");
        QTest::newRow("stray continuation") << QByteArray("x\x8D\x8Dy") << QByteArray("x??y");
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << QByteArray("??");
        QTest::newRow("in a long run") << QByteArray(20, 'a') + "\xC4" + QByteArray(20, 'b') << QByteArray(20, 'a') + "?" + QByteArray(20, 'b');
    }
    void malformedUtf8()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, bajty);
        const Ulozeni u = PrevedUlozeni(utf8, 0);
        QCOMPARE(u.bajty, bajty);
        QCOMPARE(u.chybi, QString(QChar(0xFFFD)));
    }

    // U+FEFF inside a text is a character like any other: reported when the page
    // lacks it, written when the text goes out character by character.
    void znakFeff_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QString>("chybi");
        QTest::newRow("1250 lacks it") << QByteArray("a\xEF\xBB\xBF" "b") << 0 << QByteArray("a?b") << u"\uFEFF"_qs;
        QTest::newRow("first in the text") << QByteArray("\xEF\xBB\xBF" "b") << 2 << QByteArray("?b") << u"\uFEFF"_qs;
        QTest::newRow("malformed UTF-8 beside it") << QByteArray("\xEF\xBB\xBF" "a\xFF") << 4
                                                   << QByteArray("\xEF\xBB\xBF" "a?") << u"\uFFFD"_qs;
    }
    void znakFeff()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(int, kod);
        QFETCH(QByteArray, bajty);
        QFETCH(QString, chybi);
        const Ulozeni u = PrevedUlozeni(utf8, kod);
        QCOMPARE(u.bajty, bajty);
        QCOMPARE(u.chybi, chybi);
    }

    // Open followed by save gives the same bytes for CR LF files.
    void tamAZpet_data()
    {
        QTest::addColumn<QByteArray>("soubor");
        QTest::addColumn<int>("kod");
        QByteArray vse;
        for (int b = 0; b < 256; ++b)
            if (b != '\r' && b != '\n')
                vse += char(b);
        QTest::newRow("every 1250 byte") << vse + "\r\n" + vse + "\r\n\r\n" << 0;
        QByteArray kam, lat;
        for (int p = 0; p < 48; ++p)
            if (p != 44 && p != 45) {
                kam += char(CzechCharTable[p][0]);
                lat += char(CzechCharTable[p][KolLatin2 / 2]);
            }
        QTest::newRow("kamenicky letters") << "Dobry den\r\n" + kam + "\r\n" << 1;
        QTest::newRow("latin 2 letters") << lat + "\r\n\r\n" << 2;
        QTest::newRow("NUL and breaks") << QByteArray("\0\r\n\0x\r\n\r\n", 9) << 0;
        QTest::newRow("utf-8") << QByteArray("P\xC5\x99\xC3\xADli\xC5\xA1\r\n\xF0\x9F\x98\x80\r\n") << 4;
        QTest::newRow("utf-8 with BOM") << QByteArray("\xEF\xBB\xBF\xC4\x8D\r\n") << 6;
        QTest::newRow("BOM alone") << QByteArray("\xEF\xBB\xBF") << 6;
        QTest::newRow("utf-8 LF") << QByteArray("#!/bin/sh\necho \xC4\x8D\n\n") << 4;
        QTest::newRow("utf-8 LF, mark") << QByteArray("\xEF\xBB\xBF\xC4\x8D\nb\n") << 6;
        QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE\x0D\x01\r\0\n\0\x3D\xD8\x00\xDE\r\0\n\0", 16) << 7;
        QTest::newRow("utf-16 le LF") << QByteArray("\xFF\xFE" "a\0\n\0\n\0b\0", 10) << 7;
        QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF\x01\x0D\0\r\0\n\0\0\0\r\0\n", 14) << 8;
        QTest::newRow("utf-16 mark alone") << QByteArray("\xFF\xFE") << 7;
        QTest::newRow("empty") << QByteArray() << 0;
    }
    void tamAZpet()
    {
        QFETCH(QByteArray, soubor);
        QFETCH(int, kod);
        const Nacteni n = PrevedNacteni(soubor, KodRozpoznat);
        QCOMPARE(n.kod, kod);
        QCOMPARE(n.zmeneno, 0);
        const Ulozeni u = PrevedUlozeni(n.text, n.kod, n.konce());
        QCOMPARE(u.bajty, soubor);
        QVERIFY(u.chybi.isEmpty());
    }

    // Every byte of a page chosen by hand comes back from open and save, unless
    // the loader showed it as a look-alike and said so.
    void tamAZpetKazdyBajt_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<int>("podobnych");   // bytes the loader shows as look-alikes
        QTest::newRow("1250") << 0 << 0;
        // AC-FE but « » ß ± ÷ °
        QTest::newRow("kamenicky") << 1 << 77;
        // box-drawing, Greek and the diacritics the table maps to look-alikes
        QTest::newRow("latin 2") << 2 << 31;
        QTest::newRow("iso 8859-2") << 5 << 0;
    }
    void tamAZpetKazdyBajt()
    {
        QFETCH(int, kod);
        QFETCH(int, podobnych);
        QByteArray vse;
        int jinych = 0;
        for (int b = 0; b < 256; ++b) {
            if (b == '\r' || b == '\n')
                continue;
            const QByteArray jeden(1, char(b));
            if (PrevedNacteni(jeden, kod).zmeneno == 0) {
                QCOMPARE(PrevedUlozeni(PrevedNacteni(jeden, kod).text, kod).bajty, jeden);
                vse += jeden;
            } else {
                ++jinych;
            }
        }
        QCOMPARE(jinych, podobnych);
        const Nacteni n = PrevedNacteni(vse + "\r\n", kod);
        QCOMPARE(PrevedUlozeni(n.text, kod).bajty, vse + "\r\n");
    }

    // Saves that succeed keep what the file was: its links, mode, owner, group and
    // extended attributes, and leave nothing beside it or in the journal.
    void zachovani_data()
    {
        QTest::addColumn<QString>("druh");
        for (const char* d : {"plain", "new file", "symlink", "hard link", "mode 0640", "read-only, allowed",
                              "read-only hard link, allowed", "owner kept", "ACL and attributes",
                              "ACL and attributes, hard link", "another user's 0666 file", "root's 0666 file",
                              "group not ours", "folder not writable", "folder not writable, hard link",
                              "another user's file in a sticky folder"})
            QTest::newRow(d) << QString::fromLatin1(d);
    }
    void zachovani()
    {
        QFETCH(QString, druh);
        const bool root = ::geteuid() == 0;
        const bool cizi = druh == QStringLiteral("owner kept") || druh.contains(QStringLiteral("another user")) || druh.startsWith(QStringLiteral("root's"))
                          || druh == QStringLiteral("group not ours");
        if (cizi && !root)
            QSKIP("only root can give files to other users");
        const bool acl = druh.startsWith(QStringLiteral("ACL"));
        if (acl && QStandardPaths::findExecutable(QStringLiteral("setfacl")).isEmpty())
            QSKIP("setfacl (package acl) is not installed");
        QTemporaryDir d;
        const QByteArray slozka = QFile::encodeName(d.path());
        QVERIFY(::chmod(slozka.constData(), 0755) == 0);
        auto odemkni = qScopeGuard([&] { ::chmod(slozka.constData(), 0755); });
        const QString f = d.filePath(QStringLiteral("soubor.txt"));
        const QString jiny = d.filePath(QStringLiteral("jiny.txt"));
        const QString cil = druh == QStringLiteral("symlink") ? d.filePath(QStringLiteral("cil.txt")) : f;
        if (druh != QStringLiteral("new file"))
            QVERIFY(zapis(cil, "old\r\n"));
        const QByteArray c = QFile::encodeName(cil);
        if (druh == QStringLiteral("symlink"))
            QVERIFY(::symlink("cil.txt", QFile::encodeName(f).constData()) == 0);
        if (druh.contains(QStringLiteral("hard link")))
            QVERIFY(::link(c.constData(), QFile::encodeName(jiny).constData()) == 0);
        if (druh == QStringLiteral("mode 0640"))
            QVERIFY(::chmod(c.constData(), 0640) == 0);
        const bool chranen = druh.startsWith(QStringLiteral("read-only"));
        if (chranen)
            QVERIFY(::chmod(c.constData(), 0444) == 0);
        const bool jakoNikdo = druh != QStringLiteral("owner kept");
        if (druh == QStringLiteral("owner kept"))
            QVERIFY(::chown(c.constData(), kNikdo, kNikdo) == 0);
        else {
            const QStringList vse = polozky(d.path()) << QString();
            for (const QString& p : vse)
                predejNikomu(d.filePath(p));
        }
        if (acl) {
            // A named user's write widens the mask: the mode shows it as group write.
            QCOMPARE(setfacl({QStringLiteral("-m"), QStringLiteral("u:") + QString::number(kJiny) + QStringLiteral(":rw,g::r"), cil}), 0);
            const QByteArray puvod = "rucne";
            QVERIFY(::setxattr(c.constData(), "user.puvod", puvod.constData(), size_t(puvod.size()), 0) == 0);
        }
        if (druh.contains(QStringLiteral("another user"))) {
            QVERIFY(::chown(c.constData(), kJiny, kJiny) == 0);
            QVERIFY(::chmod(c.constData(), 0666) == 0);
        }
        if (druh.startsWith(QStringLiteral("root's"))) {
            QVERIFY(::chown(c.constData(), 0, 0) == 0);
            QVERIFY(::chmod(c.constData(), 0666) == 0);
        }
        if (druh == QStringLiteral("group not ours"))
            QVERIFY(::chown(c.constData(), kNikdo, 0) == 0);
        if (druh.startsWith(QStringLiteral("folder not writable")))
            QVERIFY(::chmod(slozka.constData(), 0555) == 0);
        if (druh.contains(QStringLiteral("sticky"))) {
            QVERIFY(::chown(slozka.constData(), 0, 0) == 0);
            QVERIFY(::chmod(slozka.constData(), 01777) == 0);
        }
        const struct stat pred = stav(cil);
        const QMap<QByteArray, QByteArray> atributyPred = atributy(cil);
        if (acl)
            QVERIFY(atributyPred.contains("system.posix_acl_access") && atributyPred.contains("user.puvod"));
        const QStringList predtim = polozky(d.path());

        const QByteArray nove = QByteArray(100000, 'n') + "\r\n";
        QCOMPARE(vPotomkovi([&] { return ZapisBezpecne(f, nove, chranen); }, jakoNikdo), 0);

        QCOMPARE(precti(f), nove);
        QCOMPARE(denik(), QStringList());
        const struct stat po = stav(cil);
        if (druh == QStringLiteral("new file")) {
            QCOMPARE(int(po.st_mode & 07777), 0644);
            QCOMPARE(polozky(d.path()), QStringList{QStringLiteral("soubor.txt")});
            return;
        }
        QCOMPARE(polozky(d.path()), predtim);
        QCOMPARE(int(po.st_mode & 07777), int(pred.st_mode & 07777));
        QCOMPARE(po.st_uid, pred.st_uid);
        QCOMPARE(po.st_gid, pred.st_gid);
        QCOMPARE(atributy(cil), atributyPred);
        if (druh == QStringLiteral("symlink")) {
            QVERIFY(S_ISLNK(stav(f, true).st_mode));
            QCOMPARE(precti(cil), nove);
        }
        if (druh.contains(QStringLiteral("hard link"))) {
            QCOMPARE(po.st_ino, pred.st_ino);
            QCOMPARE(int(po.st_nlink), 2);
            QCOMPARE(precti(jiny), nove);
        }
    }

    // Saves that fail leave the old file byte-identical and nothing beside it.
    void selhani_data()
    {
        QTest::addColumn<int>("porucha");
        QTest::addColumn<bool>("odkazy");
        QTest::addColumn<int>("chyba");
        QTest::newRow("file size limit") << int(Limit) << false << EFBIG;
        QTest::newRow("file size limit, hard link") << int(Limit) << true << EFBIG;
        QTest::newRow("disk full") << int(PlnyDisk) << false << ENOSPC;
        QTest::newRow("disk full, hard link") << int(PlnyDisk) << true << ENOSPC;
        // Neither the state folder nor the temporary folder takes the journal.
        QTest::newRow("read-only folder, no place for a journal") << int(SlozkaJenProCteni) << false << ChybiMistoDeniku;
        QTest::newRow("read-only folder, no place for a journal, hard link")
            << int(SlozkaJenProCteni) << true << ChybiMistoDeniku;
        QTest::newRow("read-only file") << int(SouborJenProCteni) << false << EACCES;
        QTest::newRow("read-only file, hard link") << int(SouborJenProCteni) << true << EACCES;
    }
    void selhani()
    {
        QFETCH(int, porucha);
        QFETCH(bool, odkazy);
        QFETCH(int, chyba);
        QTemporaryDir d;
        QVERIFY(::chmod(QFile::encodeName(d.path()).constData(), 0755) == 0);
        QString slozka = d.path();
        bool pripojeno = false;
        if (porucha == PlnyDisk) {
            if (::geteuid() != 0)
                QSKIP("mounting a small file system needs root");
            slozka = d.filePath(QStringLiteral("fs"));
            QVERIFY(QDir().mkdir(slozka));
            if (::mount("tmpfs", QFile::encodeName(slozka).constData(), "tmpfs", 0, "size=256k") != 0)
                QSKIP(qPrintable(QStringLiteral("cannot mount tmpfs here: ") + QString::fromLocal8Bit(strerror(errno))));
            pripojeno = true;
        }
        auto odpoj = qScopeGuard([&] {
            if (pripojeno)
                ::umount(QFile::encodeName(slozka).constData());
        });
        const QString f = slozka + QStringLiteral("/soubor.txt");
        const QString jiny = slozka + QStringLiteral("/jiny.txt");
        const QByteArray stary = QByteArray(3000, 's') + "\r\n";
        QVERIFY(zapis(f, stary));
        if (odkazy)
            QVERIFY(::link(QFile::encodeName(f).constData(), QFile::encodeName(jiny).constData()) == 0);
        if (porucha == PlnyDisk) {
            // Leave room for a backup copy of the old text but not for the new one.
            QFile vypln(slozka + QStringLiteral("/vypln"));
            QVERIFY(vypln.open(QIODevice::WriteOnly));
            const QByteArray kus(4096, 'v');
            while (vypln.write(kus) == kus.size() && vypln.flush())
                ;
            vypln.close();
            QVERIFY(vypln.resize(vypln.size() - 12 * 4096));
        }
        const bool jakoNikdo = porucha == SlozkaJenProCteni || porucha == SouborJenProCteni;
        if (jakoNikdo) {
            predejNikomu(f);
            if (porucha == SouborJenProCteni) {
                predejNikomu(slozka);
                QVERIFY(::chmod(QFile::encodeName(f).constData(), 0444) == 0);
            } else {
                // The file could be written in place, but its old contents have nowhere to go.
                QVERIFY(::chmod(QFile::encodeName(slozka).constData(), 0555) == 0);
                qputenv("XDG_STATE_HOME", QFile::encodeName(slozka + QStringLiteral("/stav")));
                qputenv("TMPDIR", QFile::encodeName(slozka + QStringLiteral("/tmp")));
            }
        }
        const QStringList predtim = polozky(slozka);
        const QByteArray nove(200000, 'n');
        const int r = vPotomkovi([&] {
            if (porucha == Limit) {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit l{8192, 8192};
                ::setrlimit(RLIMIT_FSIZE, &l);
            }
            return ZapisBezpecne(f, nove);
        }, jakoNikdo);
        ::chmod(QFile::encodeName(slozka).constData(), 0755);
        qunsetenv("TMPDIR");
        QCOMPARE(r, chyba & 0xFF);
        QCOMPARE(precti(f), stary);
        QCOMPARE(polozky(slozka), predtim);
        QCOMPARE(denik(), QStringList());
        if (odkazy) {
            QCOMPARE(int(stav(f).st_nlink), 2);
            QCOMPARE(precti(jiny), stary);
        }
    }

    // A save in place cut off by a crash at a known point (the file size limit
    // kills the process in the middle of overwriting the file). The journal tells
    // an unfinished save from a finished one and gives the old bytes back; a journal
    // that does not fit its file is never used.
    void prerusenyZapis_data()
    {
        QTest::addColumn<QString>("druh");
        QTest::addColumn<QString>("potom");     // what happens to the file or journal after the crash
        QTest::addColumn<int>("nabidnuto");   // what the opening check reports
        QTest::newRow("hard link") << "hard link" << "" << int(Preruseno);
        QTest::newRow("read-only hard link") << "read-only hard link" << "" << int(Preruseno);
        QTest::newRow("another user's file") << "another user" << "" << int(Preruseno);
        QTest::newRow("file then finished") << "hard link" << "new" << int(BezDeniku);
        QTest::newRow("read-only file then finished") << "read-only hard link" << "new" << int(BezDeniku);
        QTest::newRow("file holds the old text") << "hard link" << "old" << int(BezDeniku);
        QTest::newRow("journal cut short") << "hard link" << "cut" << int(BezDeniku);
        QTest::newRow("journal damaged") << "hard link" << "damage" << int(BezDeniku);
        // Changed after the cut-off save: restoring would lose those changes.
        QTest::newRow("file replaced by another") << "hard link" << "replaced" << int(Zmeneno);
        QTest::newRow("rewritten in place, same size") << "hard link" << "rewritten" << int(Zmeneno);
        QTest::newRow("rewritten in place, other size") << "hard link" << "rewritten longer" << int(Zmeneno);
        QTest::newRow("only its time changed") << "hard link" << "touched" << int(Zmeneno);
    }
    void prerusenyZapis()
    {
        QFETCH(QString, druh);
        QFETCH(QString, potom);
        QFETCH(int, nabidnuto);
        const bool root = ::geteuid() == 0;
        if (druh == QStringLiteral("another user") && !root)
            QSKIP("only root can give a file to another user");
        QTemporaryDir d;
        QVERIFY(::chmod(QFile::encodeName(d.path()).constData(), 0755) == 0);
        const QString f = d.filePath(QStringLiteral("soubor.txt"));
        const QString jiny = d.filePath(QStringLiteral("jiny.txt"));
        const QByteArray c = QFile::encodeName(f);
        const QByteArray stary = QByteArray(3000, 's') + "\r\n";
        const QByteArray nove(200000, 'n');
        QVERIFY(zapis(f, stary));
        if (druh.contains(QStringLiteral("hard link")))
            QVERIFY(::link(c.constData(), QFile::encodeName(jiny).constData()) == 0);
        const bool chranen = druh.startsWith(QStringLiteral("read-only"));
        predejNikomu(d.path());
        predejNikomu(f);
        if (chranen)
            QVERIFY(::chmod(c.constData(), 0444) == 0);
        if (druh == QStringLiteral("another user")) {
            QVERIFY(::chown(c.constData(), kJiny, kJiny) == 0);
            QVERIFY(::chmod(c.constData(), 0666) == 0);
        }
        const struct stat pred = stav(f);
        const QStringList predtim = polozky(d.path());

        QCOMPARE(sePadem(8192, [&] {
                     if (root && (::setgroups(0, nullptr) != 0 || ::setgid(kNikdo) != 0 || ::setuid(kNikdo) != 0))
                         return 250;
                     return ZapisBezpecne(f, nove, chranen);
                 }),
                 SIGXFSZ);
        const QByteArray polovicni = precti(f);
        QCOMPARE(polovicni.size(), 8192);
        QVERIFY(polovicni.startsWith("nnnn"));
        QCOMPARE(polozky(d.path()), predtim);
        QCOMPARE(denik().size(), 1);

        const QString soubor = QString::fromLocal8Bit(SlozkaObnovy()) + QStringLiteral("/") + denik().first();
        QByteArray ocekavany = polovicni;
        if (potom == QStringLiteral("new") || potom == QStringLiteral("old")) {
            ocekavany = potom == QStringLiteral("new") ? nove : stary;
            QFile g(f);
            QVERIFY(g.open(QIODevice::ReadWrite));
            QVERIFY(g.resize(0) && g.write(ocekavany) == ocekavany.size());
        } else if (potom == QStringLiteral("cut")) {
            QVERIFY(QFile::resize(soubor, QFileInfo(soubor).size() - 1));
        } else if (potom == QStringLiteral("damage")) {
            QFile g(soubor);
            QVERIFY(g.open(QIODevice::ReadWrite) && g.seek(g.size() - 10) && g.write("x") == 1);
        } else if (potom == QStringLiteral("replaced")) {
            QVERIFY(QFile::remove(f));
            QVERIFY(zapis(f, polovicni));
        } else if (potom.startsWith(QStringLiteral("rewritten"))) {
            // Another program writes into the same file, as nano or `cat > f` do.
            ocekavany = potom == QStringLiteral("rewritten") ? QByteArray(polovicni.size(), 'j') : QByteArray(9000, 'j');
            QTest::qSleep(20);
            QFile g(f);
            QVERIFY(g.open(QIODevice::ReadWrite));
            QVERIFY(g.resize(0) && g.write(ocekavany) == ocekavany.size());
        } else if (potom == QStringLiteral("touched")) {
            QTest::qSleep(20);
            QVERIFY(::utimensat(AT_FDCWD, c.constData(), nullptr, 0) == 0);
        }
        QCOMPARE(int(NedokonceneUlozeni(f)), nabidnuto);
        if (nabidnuto == Zmeneno) {
            QCOMPARE(precti(f), ocekavany);
            // Declined, it is kept aside and never offered again.
            OdlozDenik(f);
            QCOMPARE(int(NedokonceneUlozeni(f)), int(BezDeniku));
            QCOMPARE(precti(f), ocekavany);
            QCOMPARE(denik().size(), 1);
            QVERIFY2(denik().first().endsWith(QStringLiteral(".odlozena")), qPrintable(denik().first()));
            return;
        }
        // A journal that has served (or never fitted) leaves the file as it is.
        if (nabidnuto == BezDeniku) {
            QCOMPARE(precti(f), ocekavany);
            QCOMPARE(denik().size(), potom == QStringLiteral("new") || potom == QStringLiteral("old") ? 0 : 1);
            if (potom == QStringLiteral("new"))
                QCOMPARE(int(stav(f).st_mode & 07777), int(pred.st_mode & 07777));
            return;
        }
        QCOMPARE(ObnovUlozeni(f), 0);
        QCOMPARE(precti(f), stary);
        if (druh.contains(QStringLiteral("hard link")))
            QCOMPARE(precti(jiny), stary);
        const struct stat po = stav(f);
        QCOMPARE(po.st_ino, pred.st_ino);
        QCOMPARE(int(po.st_mode & 07777), int(pred.st_mode & 07777));
        QCOMPARE(po.st_uid, pred.st_uid);
        QCOMPARE(denik(), QStringList());
        QCOMPARE(int(NedokonceneUlozeni(f)), int(BezDeniku));
        QCOMPARE(polozky(d.path()), predtim);
    }

    // Temporary files of crashed saves go with the next save of the same file;
    // those of a live process and of other files stay.
    void docasneMrtvych_data()
    {
        QTest::addColumn<bool>("odkazy");
        QTest::newRow("renamed copy") << false;
        QTest::newRow("in place, journal") << true;
    }
    void docasneMrtvych()
    {
        QFETCH(bool, odkazy);
        QTemporaryDir d;
        const QString f = d.filePath(QStringLiteral("soubor.txt"));
        const QByteArray c = QFile::encodeName(f);
        QVERIFY(zapis(f, QByteArray(20000, 's')));
        if (odkazy)
            QVERIFY(::link(c.constData(), QFile::encodeName(d.filePath(QStringLiteral("jiny.txt"))).constData()) == 0);
        const QStringList predtim = polozky(d.path());
        // Killed while writing its copy (beside the file, or the journal's).
        QCOMPARE(sePadem(8192, [&] { return ZapisBezpecne(f, QByteArray(200000, 'n')); }), SIGXFSZ);
        QCOMPARE(precti(f), QByteArray(20000, 's'));
        const QStringList pozustatky = odkazy ? denik() : polozky(d.path());
        QCOMPARE(pozustatky.size(), odkazy ? 1 : predtim.size() + 1);
        // A temporary being written by a live process, and a dead one's of another file.
        QByteArray zivy, cizi;
        const int fd = NovyDocasny(c, 0600, zivy);
        QVERIFY(fd >= 0);
        ::close(fd);
        QCOMPARE(sePadem(RLIM_INFINITY, [&] {
                     const int g = NovyDocasny(QFile::encodeName(d.filePath(QStringLiteral("dalsi.txt"))), 0600, cizi);
                     return g >= 0 ? 0 : 1;
                 }),
                 0);
        const QStringList zustanou = polozky(d.path());

        QCOMPARE(ZapisBezpecne(f, "new"), 0);
        QCOMPARE(precti(f), QByteArray("new"));
        QCOMPARE(denik(), QStringList());
        QStringList ocekavane = zustanou;
        if (!odkazy)
            for (const QString& p : pozustatky)
                if (!predtim.contains(p))
                    ocekavane.removeOne(p);
        QCOMPARE(polozky(d.path()), ocekavane);
    }

    // A source of several pieces is written whole, as a renamed copy and in place; a
    // source that fails leaves the old file as it was and nothing beside it. In place
    // without the new bytes' digest the source runs once more to find it.
    void zapisZeZdroje_data()
    {
        QTest::addColumn<bool>("odkazy");
        QTest::addColumn<bool>("sOtiskem");
        QTest::addColumn<int>("chyba");
        QTest::addColumn<int>("behu");
        QTest::newRow("renamed copy") << false << false << 0 << 1;
        QTest::newRow("in place, journal") << true << false << 0 << 2;
        QTest::newRow("in place, digest given") << true << true << 0 << 1;
        QTest::newRow("renamed copy, source fails") << false << false << ENOMEM << 1;
        QTest::newRow("in place, source fails") << true << false << ENOMEM << 1;
        // Fails in the middle of overwriting the file: the journal puts it back.
        QTest::newRow("in place, digest given, source fails") << true << true << ENOMEM << 1;
    }
    void zapisZeZdroje()
    {
        QFETCH(bool, odkazy);
        QFETCH(bool, sOtiskem);
        QFETCH(int, chyba);
        QFETCH(int, behu);
        QTemporaryDir d;
        const QString f = d.filePath(QStringLiteral("soubor.txt"));
        QVERIFY(zapis(f, "old\r\n"));
        if (odkazy)
            QVERIFY(::link(QFile::encodeName(f).constData(), QFile::encodeName(d.filePath(QStringLiteral("jiny.txt"))).constData()) == 0);
        const QStringList predtim = polozky(d.path());
        const QList<QByteArray> kusy = {"Prv", "", QByteArray(100000, 'x'), "ní\r\n", "konec"};
        OtiskObsahu otisk;
        otisk.Pridej(kusy.join());
        int behuZdroje = 0;
        const int r = ZapisBezpecne(f, [&](const ZapisKusu& zapisKusu) {
            ++behuZdroje;
            for (const QByteArray& k : kusy) {
                if (chyba && &k == &kusy[3])
                    return chyba;
                if (const int c = zapisKusu(k))
                    return c;
            }
            return 0;
        }, false, false, sOtiskem ? &otisk : nullptr);
        QCOMPARE(r, chyba);
        QCOMPARE(precti(f), chyba ? QByteArray("old\r\n") : kusy.join());
        QCOMPARE(polozky(d.path()), predtim);
        QCOMPARE(denik(), QStringList());
        QCOMPARE(behuZdroje, behu);
    }

    // A big text saved in place a piece at a time as the editor saves it (the digest
    // from the pass before): the file is byte-exact and keeps its inode and links.
    // Killed while the file is being overwritten, the journal (its old contents
    // copied over more than one piece) gives back the old bytes exactly.
    void naMistePoKusech_data()
    {
        QTest::addColumn<bool>("prerusit");
        QTest::newRow("whole save") << false;
        QTest::newRow("killed while writing") << true;
    }
    void naMistePoKusech()
    {
        QFETCH(bool, prerusit);
        QTemporaryDir d;
        const QString f = d.filePath(QStringLiteral("soubor.txt"));
        const QString jiny = d.filePath(QStringLiteral("jiny.txt"));
        QByteArray stary(KusCteni + (1 << 20) + 7, Qt::Uninitialized);
        for (qsizetype i = 0; i < stary.size(); ++i)
            stary[i] = char('a' + (i * 7 + i / 4099) % 26);
        QVERIFY(zapis(f, stary));
        QVERIFY(::link(QFile::encodeName(f).constData(), QFile::encodeName(jiny).constData()) == 0);
        const QStringList predtim = polozky(d.path());
        const ino_t inode = stav(f).st_ino;
        QByteArray utf8;
        for (int i = 0; utf8.size() < 24 << 20; ++i)
            utf8 += QStringLiteral("%1. Příliš žluťoučký kůň úpěl ďábelské ódy.\r").arg(i).toUtf8();
        const QByteArray nove = PrevedUlozeni(utf8, KodWin1250).bajty;
        QVERIFY(nove.size() > stary.size() + (1 << 20));
        const auto zdroj = [&](const ZapisKusu& z) {
            return PrevedUlozeniPoKusech(utf8, KodWin1250, KonceCrLf, z, nullptr, 1 << 20);
        };
        QVERIFY(ZapisujeNaMiste(f));
        OtiskObsahu otisk;
        QCOMPARE(zdroj(otisk.Zapis()), 0);
        if (prerusit) {
            // The limit lets the journal through and cuts the file off past the old length.
            QCOMPARE(sePadem(rlim_t(stary.size() + (1 << 20)), [&] { return ZapisBezpecne(f, zdroj, false, false, &otisk); }),
                     SIGXFSZ);
            const QByteArray polovicni = precti(f);
            QCOMPARE(polovicni.size(), stary.size() + (1 << 20));
            QVERIFY(polovicni == nove.left(polovicni.size()));
            QCOMPARE(int(NedokonceneUlozeni(f)), int(Preruseno));
            QCOMPARE(ObnovUlozeni(f), 0);
        } else {
            QCOMPARE(ZapisBezpecne(f, zdroj, false, false, &otisk), 0);
        }
        const QByteArray ocekavany = prerusit ? stary : nove;
        QVERIFY(precti(f) == ocekavany);
        QVERIFY(precti(jiny) == ocekavany);
        QCOMPARE(int(stav(f).st_nlink), 2);
        QCOMPARE(stav(f).st_ino, inode);
        QCOMPARE(polozky(d.path()), predtim);
        QCOMPARE(denik(), QStringList());
    }

    // A save in place whose state folder cannot be written keeps its journal in a
    // private folder under the runtime or the temporary folder, where opening finds
    // it; with none of them the save writes only when told to go without one.
    void zalozniSlozka_data()
    {
        QTest::addColumn<QString>("misto");
        QTest::newRow("runtime folder") << "beh";
        QTest::newRow("temporary folder") << "tmp";
        QTest::newRow("someone else's folder in the temporary folder") << "cizi";
    }
    void zalozniSlozka()
    {
        QFETCH(QString, misto);
        if (::geteuid() != 0)
            QSKIP("the state folder is refused to the saver as another user, which needs root");
        QTemporaryDir d;
        QVERIFY(::chmod(QFile::encodeName(d.path()).constData(), 0755) == 0);
        const QString slozka = d.filePath(QStringLiteral("ro"));
        const QString beh = d.filePath(QStringLiteral("beh"));
        const QString tmp = d.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkdir(slozka) && QDir().mkdir(beh) && QDir().mkdir(tmp));
        const QString f = slozka + QStringLiteral("/soubor.txt");
        const QByteArray stary = QByteArray(3000, 's');
        const QByteArray nove(200000, 'n');
        QVERIFY(zapis(f, stary));
        predejNikomu(f);
        predejNikomu(slozka);
        predejNikomu(beh);
        QVERIFY(::chmod(QFile::encodeName(slozka).constData(), 0555) == 0);
        QVERIFY(::chmod(QFile::encodeName(beh).constData(), 0700) == 0);
        QVERIFY(::chmod(QFile::encodeName(tmp).constData(), 01777) == 0);
        const QString nasTmp = tmp + QStringLiteral("/kalvo-%1").arg(kNikdo);
        if (misto == QStringLiteral("cizi")) {
            QVERIFY(QDir().mkdir(nasTmp));
            QVERIFY(::chown(QFile::encodeName(nasTmp).constData(), kJiny, kJiny) == 0);
        }
        qputenv("XDG_STATE_HOME", QFile::encodeName(slozka + QStringLiteral("/stav")));
        qputenv("TMPDIR", QFile::encodeName(tmp));
        if (misto == QStringLiteral("beh"))
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(beh));
        auto obnov = qScopeGuard([&] {
            qunsetenv("TMPDIR");
            qunsetenv("XDG_RUNTIME_DIR");
            ::chmod(QFile::encodeName(slozka).constData(), 0755);
        });
        const auto jakoNikdo = [](const std::function<int()>& g) {
            return [g] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(kNikdo) != 0 || ::setuid(kNikdo) != 0)
                    return 250;
                return g();
            };
        };
        const int r = sePadem(8192, jakoNikdo([&] { return ZapisBezpecne(f, nove); }));
        if (misto == QStringLiteral("cizi")) {
            QCOMPARE(r, -(ChybiMistoDeniku & 0xFF));
            QCOMPARE(precti(f), stary);
            QCOMPARE(vPotomkovi([&] { return ZapisBezpecne(f, nove, false, true); }, true), 0);
            QCOMPARE(precti(f), nove);
            return;
        }
        QCOMPARE(r, SIGXFSZ);
        const QString obnova = misto == QStringLiteral("beh") ? beh + QStringLiteral("/kalvo/obnova")
                                                            : nasTmp + QStringLiteral("/obnova");
        QCOMPARE(polozky(obnova).size(), 1);
        QCOMPARE(int(stav(obnova).st_mode & 07777), 0700);
        QCOMPARE(int(stav(QFileInfo(obnova).path()).st_mode & 07777), 0700);
        QCOMPARE(vPotomkovi([&] { return int(NedokonceneUlozeni(f)); }, true), int(Preruseno));
        QCOMPARE(vPotomkovi([&] { return ObnovUlozeni(f); }, true), 0);
        QCOMPARE(precti(f), stary);
        QCOMPARE(polozky(obnova), QStringList());
    }

    // Journals nobody came back for go after a while, set aside or not.
    void stareDeniky()
    {
        QTemporaryDir d;
        QByteArray cesty[3];
        for (int i = 0; i < 3; ++i) {
            const QString f = d.filePath(QStringLiteral("s%1.txt").arg(i));
            QVERIFY(zapis(f, "stary"));
            struct stat st = stav(f);
            OtiskObsahu novy;
            novy.Pridej("novy");
            QFile stary(f);
            QVERIFY(stary.open(QIODevice::ReadOnly));
            QCOMPARE(ZalozDenik(QFile::encodeName(QFileInfo(f).canonicalFilePath()), st, stary.handle(), novy, cesty[i]), 0);
            QVERIFY(zapis(f, "jiny"));
        }
        OdlozDenik(d.filePath(QStringLiteral("s1.txt")));
        const QStringList vse = denik();
        QCOMPARE(vse.size(), 3);
        const qint64 stari = qint64(StariDenikuDni) * 24 * 3600 + 60;
        for (const QString& j : vse) {
            if (j == QFileInfo(QFile::decodeName(cesty[2])).fileName())
                continue;   // the fresh one
            const QByteArray c = QFile::encodeName(QString::fromLocal8Bit(SlozkaObnovy()) + QLatin1Char('/') + j);
            const struct timespec t[2] = {{::time(nullptr) - stari, 0}, {::time(nullptr) - stari, 0}};
            QVERIFY(::utimensat(AT_FDCWD, c.constData(), t, 0) == 0);
        }
        QCOMPARE(int(NedokonceneUlozeni(d.filePath(QStringLiteral("s2.txt")))), int(Zmeneno));
        QCOMPARE(denik(), QStringList{QFileInfo(QFile::decodeName(cesty[2])).fileName()});
    }

    void chybneCile()
    {
        QTemporaryDir d;
        QCOMPARE(ZapisBezpecne(d.path(), "x"), EISDIR);
        QCOMPARE(ZapisBezpecne(d.filePath(QStringLiteral("neni/x.txt")), "x"), ENOENT);
        QCOMPARE(ZapisBezpecne(QString(), "x"), ENOENT);
        QVERIFY(::symlink("nikam", QFile::encodeName(d.filePath(QStringLiteral("visici"))).constData()) == 0);
        QCOMPARE(ZapisBezpecne(d.filePath(QStringLiteral("visici")), "x"), ENOENT);
        QCOMPARE(polozky(d.path()), QStringList{QStringLiteral("visici")});
    }
};

QTEST_APPLESS_MAIN(TestUlozeni)
#include "test_ulozeni.moc"
