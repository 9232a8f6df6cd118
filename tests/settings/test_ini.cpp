#include "settings/historie.h"
#include "settings/ini.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/mount.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray Obsah(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Zapis(const QString& cesta, const QByteArray& data)
{
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// A child process running `prace` under a time limit, so that a hang or a crash
// fails the test instead of stopping it.
pid_t Spust(const std::function<int()>& prace)
{
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(60);
        int r = 98;
        try {
            r = prace();
        } catch (...) {
        }
        _exit(r);
    }
    return pid;
}

// The child's exit code, or -1 when it was killed.
int Pockej(pid_t pid)
{
    int stav = 0;
    if (pid < 0 || waitpid(pid, &stav, 0) != pid)
        return -2;
    return WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
}

// Names in a folder other than the expected ones (temporary or lock files left behind).
QStringList Navic(const QString& slozka, const QStringList& ocekavane)
{
    QStringList v = QDir(slozka).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& o : ocekavane)
        v.removeAll(o);
    return v;
}

QByteArray Vypln(int radku)
{
    QByteArray v("[Vypln]\n");
    for (int i = 0; i < radku; ++i)
        v += "r" + QByteArray::number(i) + '=' + QByteArray(400, 'v') + '\n';
    return v;
}

}  // namespace

class TestIni : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_ini;

private slots:
    void init() { m_ini = m_dir.filePath(QStringLiteral("kalvo.ini")); QFile::remove(m_ini); }

    void cteniTextu_data()
    {
        QTest::addColumn<QByteArray>("soubor");
        QTest::addColumn<QString>("sekce");
        QTest::addColumn<QString>("klic");
        QTest::addColumn<QString>("ocekavano");
        const QByteArray s("[S]\n");
        QTest::newRow("names ignore case") << QByteArray("[pravopis]\nIGNlom=0\n") << "Pravopis" << "ignLOM" << "0";
        QTest::newRow("blanks trimmed") << s + "k =  a b \t\n" << "S" << "k" << "a b";
        QTest::newRow("double quotes keep blanks") << s + "k= \" a b \" \n" << "S" << "k" << " a b ";
        QTest::newRow("single quotes") << s + "k='x'\n" << "S" << "k" << "x";
        QTest::newRow("one pair only") << s + "k=\"\"x\"\"\n" << "S" << "k" << "\"x\"";
        QTest::newRow("unmatched quotes stay") << s + "k=\"x'\n" << "S" << "k" << "\"x'";
        QTest::newRow("lone quote stays") << s + "k=\"\n" << "S" << "k" << "\"";
        QTest::newRow("text after first equals") << s + "k=a=b\n" << "S" << "k" << "a=b";
        QTest::newRow("empty value is not default") << s + "k=\n" << "S" << "k" << "";
        QTest::newRow("other section") << QByteArray("[T]\nk=v\n") << "S" << "k" << "def";
        QTest::newRow("before any section") << QByteArray("k=v\n[S]\n") << "S" << "k" << "def";
        QTest::newRow("comment") << s + ";k=v\n" << "S" << "k" << "def";
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[S]\nk=v") << "S" << "k" << "v";
        QTest::newRow("CR LF") << QByteArray("[S]\r\nk=v\r\n") << "S" << "k" << "v";
        QTest::newRow("first of duplicate keys") << s + "k=1\nk=2\n" << "S" << "k" << "1";
        QTest::newRow("key in repeated section") << QByteArray("[S]\na=1\n[T]\n[s]\nk=2\n") << "S" << "k" << "2";
        QTest::newRow("UTF-8 text") << s + "k=Příliš žluťoučký\n" << "S" << "k" << "Příliš žluťoučký";
        QTest::newRow("Windows 1250 line of an older file") << s + "k=P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD\n" << "S" << "k"
                                                            << "Příliš žluťoučký";
        QTest::newRow("1023 characters at most") << s + "k=" + QByteArray(1100, 'a') + "\n" << "S" << "k"
                                                 << QString(1023, QLatin1Char('a'));
    }
    void cteniTextu()
    {
        QFETCH(QByteArray, soubor);
        QFETCH(QString, sekce);
        QFETCH(QString, klic);
        QFETCH(QString, ocekavano);
        Zapis(m_ini, soubor);
        QCOMPARE(CtiIniText(m_ini, sekce, klic, QStringLiteral("def")), ocekavano);
    }

    void cteniCisel_data()
    {
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<int>("cislo");     // default 77
        QTest::addColumn<bool>("log");      // default true
        QTest::addColumn<bool>("logNe");    // default false
        QTest::newRow("decimal") << "12" << 12 << true << true;
        QTest::newRow("negative") << "-5" << -5 << true << true;
        QTest::newRow("hex") << "0x10" << 16 << true << true;
        QTest::newRow("hex capital X") << "0X1f" << 31 << true << true;
        QTest::newRow("bare 0x") << "0x" << 77 << true << false;
        QTest::newRow("bad hex digits") << "0x1g" << 77 << true << false;
        QTest::newRow("zero") << "0" << 0 << false << false;
        QTest::newRow("two is true") << "2" << 2 << true << true;
        QTest::newRow("hex zero is false") << "0x0" << 0 << false << false;
        QTest::newRow("text") << "ano" << 77 << true << false;
        QTest::newRow("digits then text") << "12abc" << 77 << true << false;
        QTest::newRow("empty") << "" << 77 << true << false;
        QTest::newRow("too large") << "99999999999" << 77 << true << false;
        QTest::newRow("quoted") << "\"5\"" << 5 << true << true;
    }
    void cteniCisel()
    {
        QFETCH(QString, hodnota);
        QFETCH(int, cislo);
        QFETCH(bool, log);
        QFETCH(bool, logNe);
        Zapis(m_ini, "[S]\nk=" + hodnota.toUtf8() + "\n");
        QCOMPARE(CtiIniCislo(m_ini, QStringLiteral("S"), QStringLiteral("k"), 77), cislo);
        QCOMPARE(CtiIniLog(m_ini, QStringLiteral("S"), QStringLiteral("k"), true), log);
        QCOMPARE(CtiIniLog(m_ini, QStringLiteral("S"), QStringLiteral("k"), false), logNe);
    }

    void chybejiciSouborDavaVychoziAPrvniZapisHoVytvori()
    {
        QCOMPARE(CtiIniText(m_ini, QStringLiteral("Font"), QStringLiteral("Name"), QStringLiteral("x")), QStringLiteral("x"));
        QCOMPARE(CtiIniCislo(m_ini, QStringLiteral("Font"), QStringLiteral("Size"), 10), 10);
        QCOMPARE(CtiIniLog(m_ini, QStringLiteral("Vzhled"), QStringLiteral("panel"), true), true);
        QVERIFY(!QFile::exists(m_ini));
        PisIniCislo(m_ini, QStringLiteral("Font"), QStringLiteral("Size"), -7);
        PisIniLog(m_ini, QStringLiteral("Vzhled"), QStringLiteral("panel"), false);
        PisIniLog(m_ini, QStringLiteral("Vzhled"), QStringLiteral("autoload"), true);
        PisIniText(m_ini, QStringLiteral("Font"), QStringLiteral("Name"), QString());
        QCOMPARE(Obsah(m_ini), QByteArray("[Font]\nSize=-7\nName=\n[Vzhled]\npanel=0\nautoload=1\n"));
        QCOMPARE(CtiIniCislo(m_ini, QStringLiteral("font"), QStringLiteral("size"), 10), -7);
        QCOMPARE(CtiIniText(m_ini, QStringLiteral("Font"), QStringLiteral("Name"), QStringLiteral("x")), QString());
    }

    void zapisMeniJenSvujRadek_data()
    {
        QTest::addColumn<QByteArray>("pred");
        QTest::addColumn<QString>("sekce");
        QTest::addColumn<QString>("klic");
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<QByteArray>("ocekavano");
        // A damaged file: byte-order mark, comments, CR LF and LF mixed, a stray
        // Windows-1250 byte, odd spacing, a repeated section and no final line end.
        const QByteArray soubor("\xEF\xBB\xBF; kalvo\r\n[Font]\r\nName = Arial\r\n\r\n[Vzhled]\n  Panel=1 \n"
                                "x=\xE8\n\n[Font]\nSize=12");
        QTest::newRow("in place, key keeps its spelling")
            << soubor << "vzhled" << "panel" << "0"
            << QByteArray("\xEF\xBB\xBF; kalvo\r\n[Font]\r\nName = Arial\r\n\r\n[Vzhled]\n  Panel=0\n"
                          "x=\xE8\n\n[Font]\nSize=12");
        QTest::newRow("in place, CR LF kept")
            << soubor << "Font" << "name" << "Verdana"
            << QByteArray("\xEF\xBB\xBF; kalvo\r\n[Font]\r\nName =Verdana\r\n\r\n[Vzhled]\n  Panel=1 \n"
                          "x=\xE8\n\n[Font]\nSize=12");
        QTest::newRow("in place on the last line")
            << soubor << "Font" << "Size" << "14"
            << QByteArray("\xEF\xBB\xBF; kalvo\r\n[Font]\r\nName = Arial\r\n\r\n[Vzhled]\n  Panel=1 \n"
                          "x=\xE8\n\n[Font]\nSize=14");
        QTest::newRow("new key after the section's last line")
            << soubor << "Vzhled" << "autoload" << "1"
            << QByteArray("\xEF\xBB\xBF; kalvo\r\n[Font]\r\nName = Arial\r\n\r\n[Vzhled]\n  Panel=1 \n"
                          "x=\xE8\nautoload=1\r\n\n[Font]\nSize=12");
        QTest::newRow("new section at the end")
            << soubor << "Pravopis" << "Lang" << "2"
            << QByteArray("\xEF\xBB\xBF; kalvo\r\n[Font]\r\nName = Arial\r\n\r\n[Vzhled]\n  Panel=1 \n"
                          "x=\xE8\n\n[Font]\nSize=12\r\n[Pravopis]\r\nLang=2\r\n");
        QTest::newRow("lone CR at the end gets its LF")
            << QByteArray("[S]\r") << "S" << "k" << "v" << QByteArray("[S]\r\nk=v\n");
        QTest::newRow("same value writes nothing") << soubor << "Font" << "Name" << "Arial" << soubor;
        // A line of an older file in Windows 1250 becomes UTF-8 whole, key and value.
        QTest::newRow("Windows 1250 key in UTF-8 with its value")
            << QByteArray("[S]\n\xE8ist\xFD=1\n") << "S" << "čistý" << "žluť"
            << QByteArray("[S]\nčistý=žluť\n");
        QTest::newRow("no-break spaces before the key")
            << QByteArray("[S]\n\xA0\xA0k=2\r\n") << "S" << "k" << "ž"
            << QByteArray("[S]\n\xC2\xA0\xC2\xA0k=\xC5\xBE\r\n");
    }
    void zapisMeniJenSvujRadek()
    {
        QFETCH(QByteArray, pred);
        QFETCH(QString, sekce);
        QFETCH(QString, klic);
        QFETCH(QString, hodnota);
        QFETCH(QByteArray, ocekavano);
        Zapis(m_ini, pred);
        PisIniText(m_ini, sekce, klic, hodnota);
        QCOMPARE(Obsah(m_ini), ocekavano);
        QCOMPARE(CtiIniText(m_ini, sekce, klic, QStringLiteral("def")), hodnota);
    }

    void zalomeniVHodnoteNevytvoriNovyRadek()
    {
        PisIniText(m_ini, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("a\r\n[Nastaveni]\nUlozCZ=1"));
        QCOMPARE(CtiIniText(m_ini, QStringLiteral("Nastaveni"), QStringLiteral("UlozCZ"), QStringLiteral("def")),
                 QStringLiteral("def"));
        QCOMPARE(CtiIniText(m_ini, QStringLiteral("S"), QStringLiteral("k"), QString()),
                 QStringLiteral("a  [Nastaveni] UlozCZ=1"));
    }

    void davkaCteJednouAPiseJednou()
    {
        Zapis(m_ini, "[S]\na=1\n");
        IniDavka d(m_ini);
        d.pis(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("2"));
        d.pisCislo(QStringLiteral("T"), QStringLiteral("b"), 0x20);
        QCOMPARE(d.ctiCislo(QStringLiteral("S"), QStringLiteral("a"), 0), 2);   // sees its own writes
        QCOMPARE(d.ctiLog(QStringLiteral("T"), QStringLiteral("b"), false), true);
        QCOMPARE(Obsah(m_ini), QByteArray("[S]\na=1\n"));                      // nothing written yet
        d.Uloz();
        QCOMPARE(Obsah(m_ini), QByteArray("[S]\na=2\n[T]\nb=32\n"));

        // Reads alone never touch the file.
        QFile::remove(m_ini);
        IniDavka jenCteni(m_ini);
        QCOMPARE(jenCteni.cti(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("x")), QStringLiteral("x"));
        jenCteni.Uloz();
        QVERIFY(!QFile::exists(m_ini));
    }

    void odmitnutyZapis_data()
    {
        QTest::addColumn<QString>("pripad");
        QTest::newRow("read-only file") << "soubor";
        QTest::newRow("folder without rights") << "slozka";
        QTest::newRow("writable file in a closed folder") << "obojí";
    }
    // The system refuses the write: IniChyba with the path, and the old file stays as it was.
    void odmitnutyZapis()
    {
        QFETCH(QString, pripad);
        QTemporaryDir dir;
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));   // others reach it
        const QString ini = dir.filePath(QStringLiteral("kalvo.ini"));
        const QByteArray puvodni("[S]\nk=1\n");
        if (pripad != QLatin1String("slozka")) {
            Zapis(ini, puvodni);
            QFile::setPermissions(ini, pripad == QLatin1String("soubor") ? QFileDevice::Permissions(0x4444)
                                                                           : QFileDevice::Permissions(0x6666));
        }
        if (pripad != QLatin1String("soubor"))
            QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x5555));

        // Root is refused nothing: the write then runs in a child as an unprivileged user.
        const bool root = geteuid() == 0;
        for (QString cesta = dir.path(); root && cesta != QLatin1String("/"); cesta = QFileInfo(cesta).path())
            if (!(QFileInfo(cesta).permissions() & QFileDevice::ExeOther))
                QSKIP("the temporary folder is closed to unprivileged users");
        const pid_t pid = root ? fork() : 0;
        QVERIFY(pid >= 0);
        int vysledek = 0;
        if (pid == 0) {
            if (root && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(10);
            try {
                PisIniText(ini, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"));
                vysledek = 1;
            } catch (const IniChyba& e) {
                vysledek = e.zprava() == QStringLiteral("Unable to write to ") + ini && e.cesta() == ini ? 0 : 2;
            }
            if (root)
                _exit(vysledek);
        } else {
            int stav = 0;
            QCOMPARE(waitpid(pid, &stav, 0), pid);
            QVERIFY(WIFEXITED(stav));
            vysledek = WEXITSTATUS(stav);
        }
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
        QCOMPARE(vysledek, 0);
        if (pripad != QLatin1String("slozka"))
            QCOMPARE(Obsah(ini), puvodni);
        else
            QVERIFY(!QFile::exists(ini));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), pripad == QLatin1String("slozka") ? 0 : 1);
    }

    // A write that fails half way (file size limit, full file system) leaves the old
    // file whole and reports the failure; nothing is left beside it.
    void plnyDisk_data()
    {
        QTest::addColumn<bool>("tmpfs");
        QTest::newRow("file size limit") << false;
        QTest::newRow("full file system") << true;
    }
    void plnyDisk()
    {
        QFETCH(bool, tmpfs);
        QTemporaryDir dir;
        QString slozka = dir.path();
        if (tmpfs) {
            slozka = dir.filePath(QStringLiteral("mnt"));
            QVERIFY(QDir().mkpath(slozka));
            if (::mount("tmpfs", QFile::encodeName(slozka).constData(), "tmpfs", 0, "size=64k") != 0)
                QSKIP("no right to mount a small file system here");
        }
        const QString ini = slozka + QStringLiteral("/kalvo.ini");
        const QByteArray puvodni = "[S]\nk=1\n" + Vypln(14);   // about 6 KB
        Zapis(ini, puvodni);
        QStringList ocekavane{QStringLiteral("kalvo.ini")};
        if (tmpfs) {
            // Every block taken; new files (the empty lock file, the temporary file) can still be made.
            QFile plny(slozka + QStringLiteral("/plny"));
            QVERIFY(plny.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            while (plny.write(QByteArray(4096, 'x')) == 4096) {
            }
            plny.close();
            ocekavane << QStringLiteral("plny");
        }
        const int vysledek = Pockej(Spust([&] {
            if (!tmpfs) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{4096, 4096};
                if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                    return 10;
            }
            try {
                PisIniText(ini, QStringLiteral("S"), QStringLiteral("k"), QString(1000, QLatin1Char('n')));
            } catch (const IniChyba& e) {
                return e.cesta() == ini ? 0 : 2;
            }
            return 1;
        }));
        const QByteArray po = Obsah(ini);
        const QStringList navic = Navic(slozka, ocekavane);
        if (tmpfs)
            ::umount(QFile::encodeName(slozka).constData());
        QCOMPARE(vysledek, 0);
        QCOMPARE(po, puvodni);
        QCOMPARE(navic, QStringList());
    }

    // Several processes write at once, each its own keys: no change is lost.
    void soubezneZapisy_data()
    {
        QTest::addColumn<int>("druh");
        QTest::newRow("single values") << 0;
        QTest::newRow("batches") << 1;
        QTest::newRow("numbered list") << 2;
    }
    void soubezneZapisy()
    {
        QFETCH(int, druh);
        constexpr int Procesu = 4;
        constexpr int Zapisu = 5;   // Procesu * Zapisu fills the list exactly
        const Ini::Seznam seznam{QStringLiteral("Seznam"), Procesu * Zapisu, true};
        Zapis(m_ini, Vypln(500));   // about 200 KB, so that a write takes a while
        QList<pid_t> deti;
        for (int p = 0; p < Procesu; ++p)
            deti << Spust([&, p] {
                for (int i = 0; i < Zapisu; ++i) {
                    const QString klic = QStringLiteral("p%1z%2").arg(p).arg(i);
                    if (druh == 0) {
                        PisIniCislo(m_ini, QStringLiteral("S"), klic, p * 100 + i);
                    } else if (druh == 1) {
                        IniDavka d(m_ini);
                        d.pisCislo(QStringLiteral("S"), klic, p * 100 + i);
                        d.pis(QStringLiteral("T"), klic, klic);
                        d.Uloz();
                    } else {
                        HistoriePridej(m_ini, seznam, klic);
                    }
                }
                return 0;
            });
        for (pid_t pid : std::as_const(deti))
            QCOMPARE(Pockej(pid), 0);
        const IniDavka d(m_ini);
        const QStringList seznamTed = HistorieNacti(m_ini, seznam);
        for (int p = 0; p < Procesu; ++p)
            for (int i = 0; i < Zapisu; ++i) {
                const QString klic = QStringLiteral("p%1z%2").arg(p).arg(i);
                if (druh == 2) {
                    QVERIFY2(seznamTed.contains(klic), qPrintable(klic));
                    continue;
                }
                QCOMPARE(d.ctiCislo(QStringLiteral("S"), klic, -1), p * 100 + i);
                if (druh == 1)
                    QCOMPARE(d.cti(QStringLiteral("T"), klic, QString()), klic);
            }
        QCOMPARE(d.cti(QStringLiteral("Vypln"), QStringLiteral("r499"), QString()), QString(400, QLatin1Char('v')));
        QCOMPARE(Navic(m_dir.path(), {QStringLiteral("kalvo.ini")}), QStringList());
    }

    // A lock that is never released ends the write with the error instead of a hang.
    void zamekKteryNepovoli()
    {
        Zapis(m_ini, "[S]\nk=1\n");
        const int zamek = ::open(QFile::encodeName(m_ini + QStringLiteral(".lock")).constData(), O_RDONLY | O_CREAT, 0600);
        QVERIFY(zamek >= 0);
        QCOMPARE(::flock(zamek, LOCK_EX), 0);
        QVERIFY_THROWS_EXCEPTION(IniChyba, PisIniText(m_ini, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2")));
        IniDavka davka(m_ini);
        davka.pis(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("3"));
        QVERIFY_THROWS_EXCEPTION(IniChyba, davka.Uloz());
        QCOMPARE(Obsah(m_ini), QByteArray("[S]\nk=1\n"));
        ::close(zamek);
        PisIniText(m_ini, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"));
        QCOMPARE(Obsah(m_ini), QByteArray("[S]\nk=2\n"));
    }

    // Only a regular file of sane size is read; anything else reads as defaults
    // and is never written over.
    void zvlastniSoubory_data()
    {
        QTest::addColumn<QString>("druh");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("too big") << "velky";
        QTest::newRow("no read right") << "necitelny";
    }
    void zvlastniSoubory()
    {
#ifdef KALVO_SANITIZE
        QSKIP("AddressSanitizer reserves terabytes of address space: the memory limit that keeps a runaway read "
              "from taking the machine cannot be set");
#endif
        QFETCH(QString, druh);
        QTemporaryDir dir;
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));   // others reach it
        const QString ini = dir.filePath(QStringLiteral("kalvo.ini"));
        const QByteArray jmeno = QFile::encodeName(ini);
        bool jinyUzivatel = false;
        if (druh == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(jmeno.constData(), 0600), 0);
        } else if (druh == QLatin1String("zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), ini));
        } else if (druh == QLatin1String("velky")) {
            Zapis(ini, "[S]\nk=v\n");
            QFile f(ini);
            QVERIFY(f.resize(IniMaxVelikost + 1));   // sparse: costs no disk
        } else {
            // A file its user may write but not read; root reads everything, so the
            // check then runs as an unprivileged owner of the file.
            Zapis(ini, "[S]\nk=v\n");
            QVERIFY(QFile::setPermissions(ini, QFileDevice::WriteOwner));
            jinyUzivatel = geteuid() == 0;
            for (QString c = dir.path(); jinyUzivatel && c != QLatin1String("/"); c = QFileInfo(c).path())
                if (!(QFileInfo(c).permissions() & QFileDevice::ExeOther))
                    QSKIP("the temporary folder is closed to unprivileged users");
            QVERIFY(!jinyUzivatel || ::chown(jmeno.constData(), 65534, 65534) == 0);
        }
        struct stat pred;
        QCOMPARE(::lstat(jmeno.constData(), &pred), 0);
        const int vysledek = Pockej(Spust([&] {
            if (jinyUzivatel && (setgid(65534) != 0 || setuid(65534) != 0))
                return 10;
            // A reader that read a device to its end would grow without bound: the cap
            // turns that into a failure instead of a machine out of memory.
            const rlimit pamet{rlim_t(8) << 30, rlim_t(8) << 30};
            setrlimit(RLIMIT_AS, &pamet);
            if (CtiIniText(ini, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")) != QLatin1String("d"))
                return 1;
            if (CtiIniCislo(ini, QStringLiteral("S"), QStringLiteral("k"), 7) != 7)
                return 1;
            try {
                PisIniText(ini, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("w"));
            } catch (const IniChyba&) {
                return 0;
            }
            return 2;
        }));
        struct stat po;
        QCOMPARE(::lstat(jmeno.constData(), &po), 0);
        QCOMPARE(vysledek, 0);
        QCOMPARE(po.st_mode, pred.st_mode);
        QCOMPARE(po.st_ino, pred.st_ino);
        QCOMPARE(po.st_size, pred.st_size);
        QCOMPARE(po.st_mtim.tv_nsec, pred.st_mtim.tv_nsec);
        QCOMPARE(Navic(dir.path(), {QStringLiteral("kalvo.ini")}), QStringList());
    }

    // The largest file read in full; a write that would make it larger is refused,
    // as the result could not be read back.
    void nejvetsiSoubor()
    {
        const QByteArray hlava("[S]\nk=v\n[T]\n");
        const QByteArray pata("\nz=w");
        const QByteArray data = hlava + QByteArray(IniMaxVelikost - hlava.size() - pata.size(), 'x') + pata;
        QCOMPARE(data.size(), IniMaxVelikost);
        Zapis(m_ini, data);
        QCOMPARE(CtiIniText(m_ini, QStringLiteral("T"), QStringLiteral("z"), QString()), QStringLiteral("w"));
        PisIniText(m_ini, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("u"));   // same size
        QCOMPARE(CtiIniText(m_ini, QStringLiteral("S"), QStringLiteral("k"), QString()), QStringLiteral("u"));
        QVERIFY_THROWS_EXCEPTION(IniChyba, PisIniText(m_ini, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("uu")));
        QCOMPARE(QFileInfo(m_ini).size(), IniMaxVelikost);
        QCOMPARE(CtiIniText(m_ini, QStringLiteral("S"), QStringLiteral("k"), QString()), QStringLiteral("u"));
    }

    // Works for root too: a folder in the file's place cannot be written.
    void slozkaMistoSouboru()
    {
        QVERIFY(QDir().mkpath(m_ini));
        QCOMPARE(CtiIniText(m_ini, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")), QStringLiteral("d"));
        QVERIFY_THROWS_EXCEPTION(IniChyba, PisIniLog(m_ini, QStringLiteral("S"), QStringLiteral("k"), true));
        QDir(m_ini).removeRecursively();
    }
};

QTEST_GUILESS_MAIN(TestIni)
#include "test_ini.moc"
