// The one way files are opened for reading, and the private places the editor keeps
// the user's data in: every reader refuses a FIFO without freezing, every file and
// folder the editor makes for itself is the user's alone.
#include "clipboard/zaznamy.h"
#include "common/dejadresar.h"
#include "common/obnova.h"
#include "common/posix_io.h"
#include "common/zapis.h"
#include "common/zpravadlg.h"
#include "settings/ini.h"
#include "shell/dokumenty/nacteni.h"
#include "usertexts/zaznam.h"
#include "potomek.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Ukol = std::function<int()>;

// A reader that blocks is killed after this long, so it cannot hang the test as well.
constexpr int kLimitMs = 5000;

QByteArray c(const QString& s) { return QFile::encodeName(s); }

int mode(const QString& cesta)
{
    struct stat st {};
    return ::lstat(c(cesta).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

bool zapis(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    return f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size();
}

// Where the journal of the file at cesta lives.
QString cestaDeniku(const QString& cesta)
{
    char skutecna[PATH_MAX];
    if (!::realpath(c(cesta).constData(), skutecna))
        return {};
    return QFile::decodeName(SlozkaObnovy() + '/'
                             + QCryptographicHash::hash(skutecna, QCryptographicHash::Sha1).toHex() + ".zaloha");
}

TVlastniZaznam zaznam()
{
    TVlastniZaznam z;
    z.Popis = QStringLiteral("p");
    return z;
}

}  // namespace

class TestPosixIo : public QObject {
    Q_OBJECT
    QTemporaryDir* m_stav = nullptr;

private slots:
    void initTestCase() { ::umask(022); }
    void init()
    {
        m_stav = new QTemporaryDir;
        qputenv("XDG_STATE_HOME", c(m_stav->path()));
        ZpravaSeam::Skriptuj({});
    }
    void cleanup()
    {
        ZpravaSeam::Konec();
        qunsetenv("XDG_STATE_HOME");
        delete m_stav;
    }

    void otevriCteni_data()
    {
        QTest::addColumn<QString>("druh");
        QTest::addColumn<bool>("bezOdkazu");
        QTest::addColumn<int>("chyba");
        QTest::newRow("regular file") << u"file"_s << false << 0;
        QTest::newRow("missing") << u"missing"_s << false << ENOENT;
        QTest::newRow("folder") << u"folder"_s << false << EISDIR;
        QTest::newRow("fifo") << u"fifo"_s << false << EINVAL;
        QTest::newRow("device") << u"device"_s << false << EINVAL;
        QTest::newRow("link to a file") << u"link"_s << false << 0;
        QTest::newRow("link refused") << u"link"_s << true << EINVAL;
        QTest::newRow("link to a fifo") << u"link to fifo"_s << false << EINVAL;
    }
    void otevriCteni()
    {
        QFETCH(QString, druh);
        QFETCH(bool, bezOdkazu);
        QFETCH(int, chyba);
        QTemporaryDir d;
        const QString s = d.filePath(u"s"_s);
        QString cesta = d.filePath(u"x"_s);
        QVERIFY(zapis(s, "obsah"));
        QVERIFY(::mkfifo(c(d.filePath(u"f"_s)).constData(), 0600) == 0);
        if (druh == u"file"_s)
            cesta = s;
        else if (druh == u"folder"_s)
            cesta = d.path();
        else if (druh == u"fifo"_s)
            cesta = d.filePath(u"f"_s);
        else if (druh == u"device"_s)
            cesta = QStringLiteral("/dev/null");
        else if (druh == u"link"_s)
            QVERIFY(::symlink(c(s).constData(), c(cesta).constData()) == 0);
        else if (druh == u"link to fifo"_s)
            QVERIFY(::symlink(c(d.filePath(u"f"_s)).constData(), c(cesta).constData()) == 0);
        const int r = vPotomkovi([&] {
            int fd = -1;
            struct stat st {};
            const int e = OtevriCteni(c(cesta), fd, &st, bezOdkazu);
            if (e != 0)
                return fd == -1 ? e : 200;
            QByteArray b;
            const bool ok = S_ISREG(st.st_mode) && st.st_size == 5 && PrectiVse(fd, b) == 0 && b == "obsah";
            ::close(fd);
            return ok ? 0 : 201;
        }, false, kLimitMs);
        QCOMPARE(r, chyba);
    }

    // A FIFO at the path of any file the editor reads: each reader refuses it and
    // returns instead of waiting for a writer that never comes.
    void fifoNezmrazi_data()
    {
        QTest::addColumn<QString>("jmeno");   // where the FIFO is
        QTest::addColumn<QString>("ctenar");
        QTest::newRow("settings") << u"kalvo.ini"_s << u"settings"_s;
        QTest::newRow("settings lock") << u"kalvo.ini.lock"_s << u"settings save"_s;
        QTest::newRow("document") << u"dokument.txt"_s << u"document"_s;
        QTest::newRow("clipboard history") << u"kalvo_su.01"_s << u"clipboard"_s;
        QTest::newRow("record file, read") << u"kalvo_pu.dtn"_s << u"record"_s;
        QTest::newRow("record file, insert") << u"kalvo_hu.dtn"_s << u"record insert"_s;
        QTest::newRow("save journal") << u"journal"_s << u"journal"_s;
    }
    void fifoNezmrazi()
    {
        QFETCH(QString, jmeno);
        QFETCH(QString, ctenar);
        QTemporaryDir d;
        const QString dokument = d.filePath(u"dokument.txt"_s);
        QString fifo = d.filePath(jmeno);
        if (jmeno == u"journal"_s) {
            QVERIFY(zapis(dokument, "text"));
            fifo = cestaDeniku(dokument);
            QVERIFY(QDir().mkpath(QFileInfo(fifo).path()));
        }
        QVERIFY(::mkfifo(c(fifo).constData(), 0600) == 0);
        const QString ini = d.filePath(u"kalvo.ini"_s);
        const QMap<QString, Ukol> ctenari{
            {u"settings"_s, [&] { return IniDavka(ini).cti(u"S"_s, u"k"_s, u"vychozi"_s) == u"vychozi"_s ? 0 : 1; }},
            {u"settings save"_s,
             [&] {
                 try {
                     IniDavka i(ini, IniDavka::Zamknout);
                     i.pis(u"S"_s, u"k"_s, u"v"_s);
                     i.Uloz();
                 } catch (const IniChyba&) {
                 }
                 return 0;
             }},
            {u"document"_s,
             [&] {
                 Nacteni n;
                 return NactiSouborText(dokument, 3, n) == EINVAL ? 0 : 1;
             }},
            {u"clipboard"_s, [&] { return PridejZaznam(d.path(), "heslo").chybaCteni != 0 ? 0 : 1; }},
            {u"record"_s,
             [&] {
                 int p = 1;
                 TVlastniZaznam z;
                 return CtiZaznam(p, fifo, z) ? 1 : 0;
             }},
            {u"record insert"_s,
             [&] {
                 int p = 1;
                 return VlozZaznam(p, fifo, zaznam()) ? 1 : 0;
             }},
            {u"journal"_s, [&] { return NedokonceneUlozeni(dokument) ? 1 : 0; }},
        };
        QCOMPARE(vPotomkovi(ctenari.value(ctenar), false, kLimitMs), 0);
    }

    // Files the editor creates for itself are 0600 in 0700 folders, whatever the
    // umask; an existing file keeps its mode, and a document is an ordinary file.
    void soukromeSoubory_data()
    {
        QTest::addColumn<QString>("co");
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<int>("ocekavany");
        QTest::newRow("settings") << u"settings"_s << u"kalvo.ini"_s << 0600;
        QTest::newRow("existing settings keep their mode") << u"existing settings"_s << u"kalvo.ini"_s << 0644;
        QTest::newRow("clipboard history") << u"clipboard"_s << u"kalvo_su.01"_s << 0600;
        QTest::newRow("clipboard history, second entry") << u"clipboard twice"_s << u"kalvo_su.02"_s << 0600;
        QTest::newRow("record file") << u"record"_s << u"kalvo_pu.dtn"_s << 0600;
        QTest::newRow("journal") << u"journal"_s << u"journal"_s << 0600;
        QTest::newRow("journal folder") << u"journal"_s << u"journal folder"_s << 0700;
        QTest::newRow("state folder it made") << u"journal"_s << u"state folder"_s << 0700;
        QTest::newRow("document") << u"document"_s << u"dokument.txt"_s << 0644;
    }
    void soukromeSoubory()
    {
        QFETCH(QString, co);
        QFETCH(QString, soubor);
        QFETCH(int, ocekavany);
        QTemporaryDir d;
        QByteArray denik;
        if (co == u"settings"_s || co == u"existing settings"_s) {
            if (co == u"existing settings"_s)
                QVERIFY(zapis(d.filePath(u"kalvo.ini"_s), "[S]\n"));
            IniDavka i(d.filePath(u"kalvo.ini"_s), IniDavka::Zamknout);
            i.pis(u"S"_s, u"k"_s, u"v"_s);
            i.Uloz();
        } else if (co.startsWith(u"clipboard"_s)) {
            QVERIFY(PridejZaznam(d.path(), "heslo").pridano);
            if (co == u"clipboard twice"_s)
                QVERIFY(PridejZaznam(d.path(), "jine heslo").pridano);
        } else if (co == u"record"_s) {
            int p = 1;
            QVERIFY(VlozZaznam(p, d.filePath(u"kalvo_pu.dtn"_s), zaznam()));
        } else if (co == u"journal"_s) {
            const QString f = d.filePath(u"dokument.txt"_s);
            QVERIFY(zapis(f, "stary"));
            struct stat st {};
            QVERIFY(::stat(c(f).constData(), &st) == 0);
            OtiskObsahu novy;
            novy.Pridej("novy");
            QFile stary(f);
            QVERIFY(stary.open(QIODevice::ReadOnly));
            QCOMPARE(ZalozDenik(c(QFileInfo(f).canonicalFilePath()), st, stary.handle(), novy, denik), 0);
        } else if (co == u"document"_s) {
            QCOMPARE(ZapisBezpecne(d.filePath(u"dokument.txt"_s), "text"), 0);
        }
        QString cesta = d.filePath(soubor);
        if (soubor == u"journal"_s)
            cesta = QFile::decodeName(denik);
        else if (soubor == u"journal folder"_s)
            cesta = QFile::decodeName(SlozkaObnovy());
        else if (soubor == u"state folder"_s)
            cesta = m_stav->filePath(u"kalvo"_s);
        QCOMPARE(mode(cesta), ocekavany);
        QCOMPARE(QDir(d.path()).entryList(QStringList{u"*.lock"_s}, QDir::Hidden | QDir::Files), QStringList());
    }

    void soukromaSlozka_data()
    {
        QTest::addColumn<QString>("predtim");
        QTest::addColumn<int>("chyba");
        QTest::addColumn<int>("slozka");   // its mode after, -1 when left alone
        QTest::newRow("made with its parents") << u""_s << 0 << 0700;
        QTest::newRow("own folder open to others") << u"0755"_s << 0 << 0700;
        QTest::newRow("own private folder") << u"0700"_s << 0 << 0700;
        QTest::newRow("someone else's folder") << u"foreign"_s << EPERM << 0755;
        QTest::newRow("link to a folder") << u"link"_s << ENOTDIR << -2;
        QTest::newRow("a file in the way") << u"file"_s << ENOTDIR << 0644;
    }
    void soukromaSlozka()
    {
        QFETCH(QString, predtim);
        QFETCH(int, chyba);
        QFETCH(int, slozka);
        if (predtim == u"foreign"_s && ::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        QTemporaryDir d;
        QVERIFY(::chmod(c(d.path()).constData(), 0755) == 0);
        const QString nad = d.filePath(u"a/b"_s);
        const QString cil = nad + u"/kalvo"_s;
        QVERIFY(QDir().mkpath(nad));
        QVERIFY(::chmod(c(d.filePath(u"a"_s)).constData(), 0751) == 0);
        if (predtim == u""_s) {
            QVERIFY(QDir(d.filePath(u"a"_s)).removeRecursively());
            QVERIFY(QDir().mkpath(d.filePath(u"a"_s)));
            QVERIFY(::chmod(c(d.filePath(u"a"_s)).constData(), 0751) == 0);
        } else if (predtim == u"file"_s) {
            QVERIFY(zapis(cil, "x"));
        } else if (predtim == u"link"_s) {
            QVERIFY(QDir().mkpath(d.filePath(u"jinde"_s)));
            QVERIFY(::symlink(c(d.filePath(u"jinde"_s)).constData(), c(cil).constData()) == 0);
        } else {
            QVERIFY(QDir().mkdir(cil));
            QVERIFY(::chmod(c(cil).constData(), predtim == u"0700"_s ? 0700 : 0755) == 0);
            if (predtim == u"foreign"_s)
                QVERIFY(::chown(c(cil).constData(), kNikdo, kNikdo) == 0);
        }
        QCOMPARE(VytvorSoukromouSlozku(c(cil)), chyba);
        if (slozka != -2)
            QCOMPARE(mode(cil), slozka);
        // Folders that were there keep their mode; made ones are private.
        QCOMPARE(mode(d.filePath(u"a"_s)), 0751);
        if (predtim == u""_s)
            QCOMPARE(mode(nad), 0700);
    }

    // An installed program's folder is not writable: the data go to the user's
    // configuration folder, made (or narrowed to) 0700.
    void slozkaDat_data()
    {
        QTest::addColumn<bool>("existuje");
        QTest::newRow("made") << false;
        QTest::newRow("left open by an older version") << true;
    }
    void slozkaDat()
    {
        QFETCH(bool, existuje);
        const QString program = QCoreApplication::applicationDirPath();
        if (::geteuid() != 0 && ::access(c(program).constData(), W_OK) == 0)
            QSKIP("the test program's folder is writable for this user, so it is the data folder");
        QTemporaryDir d;
        QVERIFY(::chmod(c(d.path()).constData(), 0755) == 0);
        const QString konfig = d.filePath(u"config"_s);
        QVERIFY(QDir().mkpath(konfig));
        if (existuje) {
            QVERIFY(QDir().mkdir(konfig + u"/kalvo"_s));
            QVERIFY(::chmod(c(konfig + u"/kalvo"_s).constData(), 0755) == 0);
        }
        if (::geteuid() == 0)
            QVERIFY(::chown(c(konfig).constData(), kNikdo, kNikdo) == 0
                    && (!existuje || ::chown(c(konfig + u"/kalvo"_s).constData(), kNikdo, kNikdo) == 0));
        const int r = vPotomkovi(
            [&] {
                qputenv("XDG_CONFIG_HOME", c(konfig));
                NastavAdresar(QString());
                return DejAdresar() == konfig + u"/kalvo"_s ? 0 : 1;
            },
            true, kLimitMs);
        QCOMPARE(r, 0);
        QCOMPARE(mode(konfig + u"/kalvo"_s), 0700);
    }
};

QTEST_GUILESS_MAIN(TestPosixIo)
#include "test_posix_io.moc"
