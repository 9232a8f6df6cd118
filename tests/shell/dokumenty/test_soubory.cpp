// The file commands on the real main window: open, save, close, exit, print and
// the code-page commands, answered through the message-box and file-dialog seams.
#include "kalvotest.h"
#include "settings/historie.h"
#include "settings/ini.h"
#include "settings/klavesnice.h"
#include "settings/schema.h"
#include "common/dejadresar.h"
#include "common/kodovani.h"
#include "common/obnova.h"
#include "hostitel/dialogy.h"
#include "hostitel/soubor_dlg.h"
#include "shell/dokumenty/nacteni.h"
#include "shell/dokumenty/predcteni.h"
#include "shell/dokumenty/soubory.h"
#include "shell/dokumenty/ukladani.h"
#include "shell/dokumenty/ulozeni.h"
#include "shell/okno/tfh.h"
#include "shell/dokumenty/tisk.h"
#include "shell/editor/tmedit.h"
#include "common/zpravadlg.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray cti(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<chybí>");
}

void pis(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

QStringList texty()
{
    QStringList t;
    for (const ZpravaSeam::Zaznam& z : ZpravaSeam::Zaznamy())
        t << z.text;
    return t;
}

void pripis(TMEdit* m, const QString& t)
{
    m->setSel(m->length(), 0);
    m->replaceSel(t);
}

const QByteArray CeskyW = "\xEC\x9A\xE8\xF8\x9E\xFD\xE1\xED\xE9";   // ěščřžýáíé in 1250
const QByteArray CeskyK = "\x88\xA8\x87\xA9\x91\x98\xA0\xA1\x82";   // the same in Kamenický
const QByteArray CeskyL = "\xD8\xE7\x9F\xFD\xA7\xEC\xA0\xA1\x82";   // and in Latin 2
const QString Cesky = QStringLiteral("ěščřžýáíé");

bool jsemRoot() { return ::geteuid() == 0; }
}  // namespace

class SouboryTest : public QObject {
    Q_OBJECT
    SkriptKlavesnice klavesnice;   // never changes: the guard lets every save through
    QTemporaryDir* program = nullptr;
    QTemporaryDir* data = nullptr;
    TFH* fh = nullptr;

    QString cesta(const QString& jmeno) const { return data->filePath(jmeno); }
    QString ini() const { return fh->iniSoubor(); }
    TMEdit* otevri(const QString& jmeno)
    {
        Otevri(*fh, cesta(jmeno));
        return fh->DejActMemo();
    }

private slots:
    void initTestCase() { NastavPlatformuKlavesnice(&klavesnice); }

    void init()
    {
        program = new QTemporaryDir;
        data = new QTemporaryDir;
        NastavAdresar(program->path());
        qputenv("XDG_STATE_HOME", QFile::encodeName(program->path()));
        ZpravaSeam::Skriptuj({});
        SouborDlgSeam::Skriptuj({});
        fh = new TFH;
        QVERIFY(UkazOkno(*fh));
        while (fh->pocetMemo() > 0)
            fh->ZrusMemo(fh->DejMEdit(0));
        ZpravaSeam::Zaznamy().clear();
    }

    void cleanup()
    {
        KonecBezUlozeni(*fh);
        delete fh;
        ZpravaSeam::Konec();
        SouborDlgSeam::Konec();
        delete data;
        delete program;
        klavesnice.cislo = QStringLiteral("0405");
    }

    // Only regular files open; a folder, pipe or device is named in a message, from the
    // dialog as from a drop or a command line. A missing file stays silent.
    void neniSoubor_data()
    {
        QTest::addColumn<QString>("druh");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("slozka") << "slozka" << "je složka";
        QTest::newRow("roura") << "roura" << "není obyčejný soubor";
        QTest::newRow("zarizeni") << "/dev/null" << "není obyčejný soubor";
        QTest::newRow("chybi") << "chybi" << "";
    }
    void neniSoubor()
    {
        QFETCH(QString, druh);
        QFETCH(QString, zprava);
        QString jmeno = druh.startsWith(QLatin1Char('/')) ? druh : cesta(druh);
        if (druh == QLatin1String("slozka"))
            QVERIFY(QDir().mkdir(jmeno));
        else if (druh == QLatin1String("roura"))
            QCOMPARE(::mkfifo(QFile::encodeName(jmeno).constData(), 0600), 0);
        fh->OtevriParamSoubor(jmeno);
        SouborDlgSeam::Skriptuj({{jmeno, 0}});
        fh->Spust(QStringLiteral("MSOpen"));
        QCOMPARE(fh->pocetMemo(), 0);
        if (zprava.isEmpty()) {
            QVERIFY(ZpravaSeam::Zaznamy().isEmpty());
            return;
        }
        QCOMPARE(ZpravaSeam::Zaznamy().size(), 2);
        for (const ZpravaSeam::Zaznam& z : ZpravaSeam::Zaznamy()) {
            QVERIFY2(z.text.contains(jmeno) && z.text.contains(zprava), qPrintable(z.text));
            QCOMPARE(z.tlacitka, int(TlOK));
        }
    }

    // A file larger than a quarter of the memory opens only on Yes (a sparse file: no disk used).
    void velkySoubor()
    {
        const qint64 pamet = qint64(::sysconf(_SC_PHYS_PAGES)) * ::sysconf(_SC_PAGESIZE);
        QFile f(cesta(QStringLiteral("velky.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (!f.resize(pamet / 4 + 1))
            QSKIP("the file system cannot hold a sparse file of a quarter of the memory");
        f.close();
        ZpravaSeam::Skriptuj({TlNe});
        Otevri(*fh, f.fileName());
        QCOMPARE(fh->pocetMemo(), 0);
        QCOMPARE(ZpravaSeam::Zaznamy().size(), 1);
        QCOMPARE(ZpravaSeam::Zaznamy().at(0).tlacitka, int(TlAno | TlNe));
        QVERIFY(ZpravaSeam::Zaznamy().at(0).text.contains(f.fileName()));
        // Just under the limit nothing is asked; its NUL bytes are warned of.
        QVERIFY(f.resize(qMin<qint64>(pamet / 4, 1 << 20)));
        Otevri(*fh, f.fileName());
        QCOMPARE(fh->pocetMemo(), 1);
        QCOMPARE(ZpravaSeam::Zaznamy().size(), 2);
        QCOMPARE(ZpravaSeam::Zaznamy().at(1).druh, Druh::Varovani);
    }

    // A file that is well-formed UTF-8 for its first pieces only is read as UTF-8 at
    // first and then again from its start: the editor holds the other page's text
    // alone, as one read of the whole gives it, and nothing of the load can be undone.
    void utf8JenNaZacatku()
    {
        const QByteArray soubor = QByteArray("P\xC5\x99\xC3\xADli\xC5\xA1 \r\n").repeated(1 << 18) + CeskyW + "\r\n";
        const Nacteni cele = PrevedNacteni(soubor, KodRozpoznat);
        QVERIFY(!JeUtf8(cele.kod));
        pis(cesta(QStringLiteral("a.txt")), soubor);
        TMEdit* m = otevri(QStringLiteral("a.txt"));
        QVERIFY(m);
        QCOMPARE(fh->pocetMemo(), 1);
        QCOMPARE(m->LoadCodePage, cele.kod);
        QVERIFY(m->utf8() == cele.text);
        QVERIFY(!m->canUndo());
        QCOMPARE(m->DocState, 0);
    }

    // A file read ahead for the start: its open takes that text when the file is unchanged
    // and read in the same page, and reads the file again otherwise. Also when the read
    // ahead starts again (UTF-8 for its first pieces only) or is given up while it runs.
    void predcteni_data()
    {
        QTest::addColumn<QByteArray>("soubor");
        QTest::addColumn<QString>("zmena");
        QTest::addColumn<bool>("prevzato");
        const QByteArray w = (CeskyW + " abc\r\n").repeated(1 << 17);
        const QByteArray utf8Zacatek = QByteArray("P\xC5\x99\xC3\xADli\xC5\xA1 \r\n").repeated(1 << 18) + CeskyW;
        QTest::newRow("Windows 1250") << w << "" << true;
        QTest::newRow("UTF-8 for its first pieces") << utf8Zacatek << "" << true;
        QTest::newRow("another code page") << Cesky.toUtf8().repeated(1 << 17) << "kod" << false;
        QTest::newRow("rewritten after") << w << "prepsat" << false;
        QTest::newRow("given up") << w << "zahodit" << false;
    }
    void predcteni()
    {
        QFETCH(QByteArray, soubor);
        QFETCH(QString, zmena);
        QFETCH(bool, prevzato);
        const QString jmeno = cesta(QStringLiteral("start.txt"));
        pis(jmeno, soubor);
        const int kod = KodOtevreni(ini(), KodWin1250);
        QCOMPARE(kod, KodRozpoznat);
        ZacniPredcteni(jmeno, zmena == QLatin1String("kod") ? KodWin1250 : kod);
        QByteArray obsah = soubor;
        if (zmena == QLatin1String("prepsat")) {
            obsah = "jin\xFD\r\n" + soubor;
            pis(jmeno, obsah);
        } else if (zmena == QLatin1String("zahodit")) {
            ZahodPredcteni();
        }
        const Nacteni cele = PrevedNacteni(obsah, kod);
        if (prevzato) {
            TMEdit m;
            Nacteni n;
            StavSouboru stav;
            QVERIFY(PrevezmiPredcteni(&m, jmeno, kod, n, stav));
            QVERIFY(m.utf8() == cele.text);
            QCOMPARE(n.kod, cele.kod);
            QCOMPARE(n.zmeneno, cele.zmeneno);
            QVERIFY(stav == ZjistiStav(jmeno));
            QVERIFY(!m.canUndo());
            // Taken once only.
            QVERIFY(!PrevezmiPredcteni(&m, jmeno, kod, n, stav));
            ZacniPredcteni(jmeno, kod);
        }
        TMEdit* m = otevri(QStringLiteral("start.txt"));
        QVERIFY(m);
        QVERIFY(m->utf8() == cele.text);
        QCOMPARE(m->LoadCodePage, cele.kod);
        QCOMPARE(m->DocState, 0);
        QVERIFY(!m->canUndo());
        // The file's state came with the text: an edit is saved without a question.
        m->setSel(0, 0);
        m->replaceSel(QStringLiteral("x"));
        QVERIFY(Uloz(*fh));
        QVERIFY(cti(jmeno) == "x" + obsah);
        QCOMPARE(ZpravaSeam::Zaznamy().size(), 0);
        // Nothing is left waiting.
        TMEdit jiny;
        Nacteni n;
        StavSouboru stav;
        QVERIFY(!PrevezmiPredcteni(&jiny, jmeno, kod, n, stav));
    }

    // Open and save again: recognition, the text shown, and the bytes written.
    void otevritUlozit_data()
    {
        QTest::addColumn<QByteArray>("soubor");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("ulozeno");
        QTest::newRow("Windows 1250") << CeskyW + "\r\nabc\r\n" << 0 << Cesky + QStringLiteral("\rabc\r") << CeskyW + "\r\nabc\r\n";
        QTest::newRow("Kamenický") << CeskyK + "\r\nabc\r\n" << 1 << Cesky + QStringLiteral("\rabc\r") << CeskyK + "\r\nabc\r\n";
        QTest::newRow("Latin 2") << CeskyL + "\r\nabc\r\n" << 2 << Cesky + QStringLiteral("\rabc\r") << CeskyL + "\r\nabc\r\n";
        QTest::newRow("LF and CR become CR LF") << CeskyW + "\nabc\r\n\rx" << 0 << Cesky + QStringLiteral("\rabc\r\rx")
                                                << CeskyW + "\r\nabc\r\n\r\nx";
        QTest::newRow("Latin 2 with only á í ó ú é is Kamenický")
            << QByteArray("\xA0\xA1\xA2\xA3\x82") << 1 << QStringLiteral("áíóúé") << QByteArray("\xA0\xA1\xA2\xA3\x82");
        QTest::newRow("ASCII") << QByteArray("plain\r\n") << 0 << QStringLiteral("plain\r") << QByteArray("plain\r\n");
    }
    void otevritUlozit()
    {
        QFETCH(QByteArray, soubor);
        QFETCH(int, kod);
        QFETCH(QString, text);
        QFETCH(QByteArray, ulozeno);
        pis(cesta(QStringLiteral("a.txt")), soubor);
        TMEdit* m = otevri(QStringLiteral("a.txt"));
        QVERIFY(m);
        QCOMPARE(m->text(), text);
        QCOMPARE(m->LoadCodePage, kod);
        QCOMPARE(m->SaveCodePage, kod);
        QCOMPARE(m->DocState, 0);
        QCOMPARE(m->FileName, cesta(QStringLiteral("a.txt")));
        QCOMPARE(fh->windowTitle(), QStringLiteral("Kalvo: ") + cesta(QStringLiteral("a.txt")));
        QCOMPARE(HistorieCti(ini(), Ini::HistorieAdr, 1), data->path() + QLatin1Char('/'));

        m->VyvolejZmenu();
        QCOMPARE(m->DocState, 1);
        QVERIFY(Uloz(*fh));
        QCOMPARE(m->DocState, 0);
        QCOMPARE(cti(cesta(QStringLiteral("a.txt"))), ulozeno);
        QVERIFY(texty().isEmpty());
    }

    // Files that each fooled recognition once: each opens in its page, and an
    // edit and a save give back its bytes with the edit.
    void oklamaly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kod");
        QTest::newRow("ISO sentence") << u"Žluťoučký kůň úpěl ďábelské ódy, Šárka šťastně žehlí."_qs << int(KodIso88592);
        QTest::newRow("ISO š ž ť only") << u"Šel ještě s Ťapkou pro kůži."_qs << int(KodIso88592);
        QTest::newRow("1250 with © « » ®") << u"«Milý příteli», řekl. © 2024 Firma® s.r.o., Brno"_qs << int(KodWin1250);
        QTest::newRow("1250 © line") << u"Copyright © 1998 Jiří Novák"_qs << int(KodWin1250);
        QString zdroj = u"/* Internetová kamera */\r"_qs;
        for (int i = 0; i < 40; ++i)
            zdroj += u"    ret = ioctl(fd, VIDIOC_QUERYCAP, &cap);\r"_qs;
        zdroj += u"    /* Nastavení čísla snímku a rozměrů obrazu */\r}\r"_qs;
        QTest::newRow("sparse Latin 2 source") << zdroj << int(KodLatin2);
        QTest::newRow("Latin 2 note") << u"Posun o jeden odstavec dolů"_qs << int(KodLatin2);
        QTest::newRow("1250 note") << u"Mezi dvěma mosty byl jsi na mne sprostý. Zato na mostě byly radostě."_qs
                                   << int(KodWin1250);
        QTest::newRow("852 note") << u"JavaDoc klíčové slovo"_qs << int(KodLatin2);
    }
    void oklamaly()
    {
        QFETCH(QString, text);
        QFETCH(int, kod);
        const Ulozeni u = PrevedUlozeni(text.toUtf8(), kod);
        QVERIFY(u.chybi.isEmpty());
        pis(cesta(QStringLiteral("o.txt")), u.bajty);
        TMEdit* m = otevri(QStringLiteral("o.txt"));
        QCOMPARE(m->LoadCodePage, kod);
        QCOMPARE(m->text(), text);
        pripis(m, u" ok"_qs);
        QVERIFY(Uloz(*fh));
        QCOMPARE(cti(cesta(QStringLiteral("o.txt"))), u.bajty + " ok");
        QVERIFY(texty().isEmpty());
    }

    // A hard-linked document longer than a piece of the save is written in place over
    // its own inode: both names hold exactly the new bytes and no journal is left.
    void ulozeniNaMiste()
    {
        QByteArray stary;
        while (stary.size() <= 2 * KusPriUlozeni)
            stary += CeskyW + " " + QByteArray::number(stary.size()) + "\r\n";
        pis(cesta(QStringLiteral("p.txt")), stary);
        const QByteArray p = QFile::encodeName(cesta(QStringLiteral("p.txt")));
        QCOMPARE(::link(p.constData(), QFile::encodeName(cesta(QStringLiteral("q.txt"))).constData()), 0);
        struct stat pred;
        QCOMPARE(::stat(p.constData(), &pred), 0);
        const QStringList soubory = QDir(data->path()).entryList(QDir::Files | QDir::Hidden);
        TMEdit* m = otevri(QStringLiteral("p.txt"));
        QVERIFY(m);
        QCOMPARE(m->LoadCodePage, int(KodWin1250));
        m->setSel(0, 0);
        m->replaceSel(Cesky + u"\r"_qs);
        pripis(m, Cesky);
        QVERIFY(Uloz(*fh));
        QVERIFY(texty().isEmpty());
        const QByteArray nove = CeskyW + "\r\n" + stary + CeskyW;
        QVERIFY(cti(cesta(QStringLiteral("p.txt"))) == nove);
        QVERIFY(cti(cesta(QStringLiteral("q.txt"))) == nove);
        struct stat po;
        QCOMPARE(::stat(p.constData(), &po), 0);
        QCOMPARE(po.st_ino, pred.st_ino);
        QCOMPARE(int(po.st_nlink), 2);
        QCOMPARE(QDir(data->path()).entryList(QDir::Files | QDir::Hidden), soubory);
        QCOMPARE(QDir(QFile::decodeName(SlozkaObnovy())).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // "Ulož jako..": the offered name and filters, and the name the file gets.
    void ulozitJako_data()
    {
        QTest::addColumn<QString>("dokument");
        QTest::addColumn<QString>("nabidnuto");
        QTest::addColumn<QString>("napsano");
        QTest::addColumn<int>("filtr");
        QTest::addColumn<QString>("ulozeno");
        QTest::newRow("html filter") << "page.php" << "page" << "index" << 1 << "index.html";
        QTest::newRow("own extension kept") << "page.php" << "page" << "nova" << -1 << "nova.php";
        QTest::newRow("typed extension wins") << "new.txt" << "new" << "x.ini" << 1 << "x.ini";
        QTest::newRow("bez přípony") << "new.txt" << "new" << "README" << 5 << "README";
        QTest::newRow("no extension preselects bez přípony") << "Makefile" << "Makefile" << "GNUmakefile" << -1
                                                              << "GNUmakefile";
        QTest::newRow("spaces and quotes") << "new.txt" << "new" << "můj \"první\" 'soubor'" << -1
                                           << "můj \"první\" 'soubor'.txt";
        QTest::newRow("leading dash") << "new.txt" << "new" << "-rf" << -1 << "-rf.txt";
    }
    void ulozitJako()
    {
        QFETCH(QString, dokument);
        QFETCH(QString, nabidnuto);
        QFETCH(QString, napsano);
        QFETCH(int, filtr);
        QFETCH(QString, ulozeno);
        TMEdit* m = fh->NewMemo(dokument);
        m->setText(QStringLiteral("obsah č"));
        QCOMPARE(m->DocState, 3);
        SouborDlgSeam::Skriptuj({{cesta(napsano), filtr}});
        QVERIFY(AktSaveAs(*fh));
        const SouborDlg d = SouborDlgSeam::Zaznamy().value(0);
        QVERIFY(d.ulozit);
        QCOMPARE(d.jmeno, nabidnuto);
        const QString pripona = QFileInfo(dokument).suffix();
        QCOMPARE(d.filtry.size(), pripona.isEmpty() ? 6 : 7);
        QCOMPARE(d.filtr, pripona.isEmpty() ? 5 : 6);
        QCOMPARE(d.filtry.at(5).popis, QStringLiteral("bez přípony"));
        if (!pripona.isEmpty()) {
            QCOMPARE(d.filtry.at(6).popis, pripona.toUpper() + QStringLiteral(" soubor (") + pripona + QStringLiteral(")"));
            QCOMPARE(d.filtry.at(6).vzory, QStringLiteral("*.") + pripona);
        }
        QCOMPARE(cti(cesta(ulozeno)), QByteArray("obsah \xE8"));
        QCOMPARE(m->FileName, cesta(ulozeno));
        QCOMPARE(m->DocState, 0);
        QCOMPARE(fh->windowTitle(), QStringLiteral("Kalvo: ") + cesta(ulozeno));
        QCOMPARE(QDir(data->path()).entryList(QDir::Files).size(), 1);
    }

    void prepsatStavajici_data()
    {
        QTest::addColumn<int>("odpoved");
        QTest::newRow("Yes") << int(TlAno);
        QTest::newRow("No") << int(TlNe);
    }
    void prepsatStavajici()
    {
        QFETCH(int, odpoved);
        pis(cesta(QStringLiteral("b.txt")), "staré");
        TMEdit* m = fh->NewMemo(QStringLiteral("new.txt"));
        m->setText(QStringLiteral("nové"));
        ZpravaSeam::Skriptuj({odpoved});
        SouborDlgSeam::Skriptuj({{cesta(QStringLiteral("b.txt")), -1}});
        QCOMPARE(AktSaveAs(*fh), odpoved == TlAno);
        QCOMPARE(texty(), QStringList{QStringLiteral("Přepsat stávající soubor ?")});
        QCOMPARE(cti(cesta(QStringLiteral("b.txt"))), odpoved == TlAno ? QByteArray("nov\xE9") : QByteArray("staré"));
        QCOMPARE(m->DocState, odpoved == TlAno ? 0 : 3);
    }

    // A save that cannot be completed leaves the old file as it was and the
    // document modified.
    void neuspesneUlozeni_data()
    {
        QTest::addColumn<QString>("pripad");
        QTest::addColumn<QList<int>>("odpovedi");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("file size limit") << "limit" << QList<int>{} << "I/O error 27";
        QTest::newRow("keyboard guard says No") << "klavesnice" << QList<int>{int(TlNe)}
                                                << "Aktuální rozložení klávesnice";
        QTest::newRow("missing characters, No") << "znaky" << QList<int>{int(TlNe)} << "nemá tyto znaky:\r→";
    }
    void neuspesneUlozeni()
    {
        QFETCH(QString, pripad);
        QFETCH(QList<int>, odpovedi);
        QFETCH(QString, zprava);
        const QByteArray stare(100000, 'x');
        pis(cesta(QStringLiteral("c.txt")), stare);
        TMEdit* m = otevri(QStringLiteral("c.txt"));
        pripis(m, pripad == QLatin1String("znaky") ? QStringLiteral("→") : QStringLiteral("yyy"));
        ZpravaSeam::Skriptuj(odpovedi);
        rlimit puvodni{};
        if (pripad == QLatin1String("limit")) {
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &puvodni);
            rlimit male = puvodni;
            male.rlim_cur = 50000;
            setrlimit(RLIMIT_FSIZE, &male);
        }
        if (pripad == QLatin1String("klavesnice"))
            klavesnice.cislo = QStringLiteral("0409");
        const bool ok = Uloz(*fh);
        if (pripad == QLatin1String("limit"))
            setrlimit(RLIMIT_FSIZE, &puvodni);
        QVERIFY(!ok);
        QCOMPARE(texty().size(), 1);
        QVERIFY2(texty().at(0).contains(zprava), qPrintable(texty().at(0)));
        QCOMPARE(m->DocState, 1);
        QCOMPARE(cti(cesta(QStringLiteral("c.txt"))), stare);
        QCOMPARE(QDir(data->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("c.txt")});
    }

    void nahradniZnaky()
    {
        pis(cesta(QStringLiteral("d.txt")), "a");
        TMEdit* m = otevri(QStringLiteral("d.txt"));
        pripis(m, QStringLiteral("→€"));
        ZpravaSeam::Skriptuj({TlAno});
        QVERIFY(Uloz(*fh));
        QCOMPARE(cti(cesta(QStringLiteral("d.txt"))), QByteArray("a?\x80"));
    }

    // The write-protection question; the mode tells, not whether root could write.
    void chranenyProtiZapisu_data()
    {
        QTest::addColumn<int>("odpoved");
        QTest::newRow("Yes") << int(TlAno);
        QTest::newRow("No") << int(TlNe);
        QTest::newRow("Cancel") << int(TlZrus);
    }
    void chranenyProtiZapisu()
    {
        QFETCH(int, odpoved);
        pis(cesta(QStringLiteral("r.txt")), "old");
        QVERIFY(::chmod(QFile::encodeName(cesta(QStringLiteral("r.txt"))).constData(), 0444) == 0);
        TMEdit* m = otevri(QStringLiteral("r.txt"));
        pripis(m, QStringLiteral("!"));
        ZpravaSeam::Skriptuj({odpoved});
        QCOMPARE(Uloz(*fh), odpoved == TlAno);
        QCOMPARE(texty(), QStringList{QStringLiteral("Soubor ") + cesta(QStringLiteral("r.txt")) + QStringLiteral("\rje chráněn proti zápisu, přesto uložit změny?")});
        QCOMPARE(cti(cesta(QStringLiteral("r.txt"))), odpoved == TlAno ? QByteArray("old!") : QByteArray("old"));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(cesta(QStringLiteral("r.txt"))).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0444));
        QCOMPARE(m->DocState, odpoved == TlAno ? 0 : 1);
    }

    // Closing a new modified document: Yes, then Cancel in the save dialog.
    void zavritNovyZrusenyDialog()
    {
        TMEdit* m = fh->NewMemo(QStringLiteral("new.txt"));
        m->setText(QStringLiteral("něco"));
        ZpravaSeam::Skriptuj({TlAno});
        SouborDlgSeam::Skriptuj({});
        QVERIFY(!fh->close());
        QVERIFY(fh->isVisible());
        QCOMPARE(fh->pocetMemo(), 1);
        QCOMPARE(texty(), QStringList{QStringLiteral("Uložit soubor?")});
        QCOMPARE(SouborDlgSeam::Zaznamy().size(), 1);
        QCOMPARE(m->DocState, 3);
    }

    // "Uložit jako" after "Uložit soubor?" belongs to the main window and opens over it,
    // as it does from Ctrl+Shift+S; the closed question is no owner.
    void ulozitJakoPoOtazce_data()
    {
        QTest::addColumn<bool>("otazka");
        QTest::newRow("Ctrl+F4, Yes") << true;
        QTest::newRow("Ctrl+Shift+S") << false;
    }
    void ulozitJakoPoOtazce()
    {
        QFETCH(bool, otazka);
        fh->setGeometry(80, 100, 680, 520);
        QVERIFY(QTest::qWaitForWindowExposed(fh));
        TMEdit* m = fh->NewMemo(QStringLiteral("new.txt"));
        m->setText(QStringLiteral("něco"));
        ZpravaSeam::Konec();
        SouborDlgSeam::Konec();
        if (otazka)
            QTimer::singleShot(0, fh, [] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                // As on X11: the closed box stays the active window until the window
                // manager's focus change arrives.
                QObject::connect(box, &QDialog::finished, box, [box] { QApplication::setActiveWindow(box); });
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == QStringLiteral("&Yes"))
                        b->click();
            });
        const QString cil = cesta(QStringLiteral("ulozeny.txt"));
        QWidget* vlastnik = nullptr;
        QPoint stred;
        DialogSeam::Skriptuj([&](QDialog& d) {
            vlastnik = d.parentWidget();
            stred = d.frameGeometry().center();
            auto* f = qobject_cast<QFileDialog*>(&d);
            QVERIFY(f);
            f->selectFile(cil);
            static_cast<QDialog*>(f)->accept();
        });
        QVERIFY(fh->Spust(QLatin1String(otazka ? "MSZavrit" : "MSUlozJako")));
        DialogSeam::Konec();
        QCOMPARE(vlastnik, fh);
        QVERIFY(qAbs(stred.x() - fh->frameGeometry().center().x()) <= 2);
        QVERIFY(qAbs(stred.y() - fh->frameGeometry().center().y()) <= 2);
        QVERIFY(QFileInfo::exists(cil));
    }

    // Cancel at the first of three prompts: the remaining runs of the close routine
    // ask again for the active document (Cancel, Cancel), and the window stays open.
    void zavritOknoZrusit()
    {
        for (const QString& j : {QStringLiteral("1.txt"), QStringLiteral("2.txt"), QStringLiteral("3.txt")}) {
            pis(cesta(j), j.toLatin1());
            pripis(otevri(j), QStringLiteral("+"));
        }
        ZpravaSeam::Skriptuj({TlZrus});
        QVERIFY(!fh->close());
        QCOMPARE(texty(), QStringList(3, QStringLiteral("Uložit změny?")));
        QCOMPARE(fh->pocetMemo(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(fh->DejMEdit(i)->DocState, 1);
        QCOMPARE(cti(cesta(QStringLiteral("1.txt"))), QByteArray("1.txt"));
    }

    // History: a closed file goes to the top; a discarded one does not.
    void zavritHistorie()
    {
        pis(cesta(QStringLiteral("h1.txt")), "1");
        pis(cesta(QStringLiteral("h2.txt")), "2");
        otevri(QStringLiteral("h1.txt"));
        QVERIFY(CloseAktS(*fh));
        QCOMPARE(HistorieCti(ini(), Ini::Historie, 1), cesta(QStringLiteral("h1.txt")));
        QCOMPARE(fh->pocetMemo(), 0);
        QCOMPARE(fh->windowTitle(), QStringLiteral("Kalvo"));
        pripis(otevri(QStringLiteral("h2.txt")), QStringLiteral("x"));
        KonecBezUlozeni(*fh);
        QCOMPARE(HistorieCti(ini(), Ini::Historie, 1), cesta(QStringLiteral("h1.txt")));
    }

    void konecBezUlozeni()
    {
        pis(cesta(QStringLiteral("e.txt")), "e");
        pripis(otevri(QStringLiteral("e.txt")), QStringLiteral("změna"));
        fh->NewMemo(QStringLiteral("new.txt"))->setText(QStringLiteral("nový"));
        fh->Spust(QStringLiteral("MSKonecBez"));
        QVERIFY(!fh->isVisible());
        QVERIFY(texty().isEmpty());
        QVERIFY(SouborDlgSeam::Zaznamy().isEmpty());
        QCOMPARE(cti(cesta(QStringLiteral("e.txt"))), QByteArray("e"));
        QCOMPARE(QDir(data->path()).entryList(QDir::Files), QStringList{QStringLiteral("e.txt")});
    }

    // "Konec s uložením": modified files are saved, an untouched new document still
    // gets its dialog, and cancelling it keeps the program running.
    void konecSUlozenim()
    {
        pis(cesta(QStringLiteral("f.txt")), "f");
        pripis(otevri(QStringLiteral("f.txt")), QStringLiteral("+"));
        fh->NewMemo(QStringLiteral("new.txt"));
        fh->AktivujIndex(0);
        SouborDlgSeam::Skriptuj({});
        fh->Spust(QStringLiteral("MSKonecUloz"));
        QVERIFY(fh->isVisible());
        QCOMPARE(SouborDlgSeam::Zaznamy().size(), 1);
        QCOMPARE(cti(cesta(QStringLiteral("f.txt"))), QByteArray("f+"));
        QCOMPARE(fh->pocetMemo(), 2);
        QCOMPARE(fh->aktIndex(), 0);
        QCOMPARE(fh->DejMEdit(0)->DocState, 0);
    }

    // The same file by another spelling of its path is the tab already open.
    void jizOtevren()
    {
        pis(cesta(QStringLiteral("g.txt")), "g");
        QVERIFY(QFile::link(cesta(QStringLiteral("g.txt")), cesta(QStringLiteral("odkaz.txt"))));
        otevri(QStringLiteral("g.txt"));
        fh->NewMemo(QStringLiteral("new.txt"));
        Otevri(*fh, data->path() + QStringLiteral("/./odkaz.txt"));
        QCOMPARE(fh->pocetMemo(), 2);
        QCOMPARE(fh->aktIndex(), 0);
        QCOMPARE(texty(), QStringList{QStringLiteral("Soubor je již otevřen")});
    }

    void spatnyVstup_data()
    {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QByteArray>("obsah");   // "<adresář>", "<chybí>" or the bytes
        QTest::addColumn<bool>("otevren");
        QTest::newRow("directory") << "adr" << QByteArray("<adresář>") << false;
        QTest::newRow("missing") << "nic.txt" << QByteArray("<chybí>") << false;
        QTest::newRow("empty") << "prazdny.txt" << QByteArray() << true;
        QTest::newRow("binary") << "bin.dat" << QByteArray("\x7F" "ELF\0\0\x01\xFF\xFE\r\r\n\0\xC3", 14) << true;
        QTest::newRow("spaces and quotes") << "a \"b\" 'c'.txt" << QByteArray("q") << true;
        QTest::newRow("leading dash") << "-n" << QByteArray("d") << true;
    }
    void spatnyVstup()
    {
        QFETCH(QString, jmeno);
        QFETCH(QByteArray, obsah);
        QFETCH(bool, otevren);
        if (obsah == "<adresář>")
            QVERIFY(QDir(data->path()).mkdir(jmeno));
        else if (obsah != "<chybí>")
            pis(cesta(jmeno), obsah);
        OtevriDialogem(cesta(jmeno));
        // A folder is named in a message (see neniSoubor), NUL bytes are warned
        // of; the rest open silently.
        const bool nuly = obsah.contains('\0');
        QCOMPARE(texty().size(), obsah == "<adresář>" || nuly ? 1 : 0);
        if (nuly)
            QVERIFY2(texty().at(0).contains(QStringLiteral("nulové bajty")), qPrintable(texty().at(0)));
        QCOMPARE(fh->pocetMemo(), otevren ? 1 : 0);
        if (!otevren)
            return;
        TMEdit* m = fh->DejActMemo();
        QCOMPARE(m->DocState, 0);
        m->VyvolejZmenu();
        QVERIFY(Uloz(*fh));
        // Every byte is kept but for the look-alikes of the recognised code page;
        // the lone CR gains its LF.
        const QByteArray ulozeno = cti(cesta(jmeno));
        QCOMPARE(ulozeno.size(), obsah.size() + obsah.count("\r\r\n"));
        QCOMPARE(ulozeno.count('\0'), obsah.count('\0'));
    }

    // A file that cannot be read: the message, the tab closed again, the name in
    // the history. A FIFO, which would block a plain read for ever, is refused by
    // name before any tab exists.
    void necitelny_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("mode 000") << false;
        QTest::newRow("FIFO") << true;
    }
    void necitelny()
    {
        QFETCH(bool, fifo);
        const QByteArray c = QFile::encodeName(cesta(QStringLiteral("tajny.txt")));
        if (fifo) {
            QCOMPARE(::mkfifo(c.constData(), 0644), 0);
        } else {
            if (jsemRoot())
                QSKIP("root reads a file of mode 000");
            pis(cesta(QStringLiteral("tajny.txt")), "t");
            QCOMPARE(::chmod(c.constData(), 0), 0);
        }
        ZpravaSeam::Skriptuj({TlOK});
        otevri(QStringLiteral("tajny.txt"));
        QCOMPARE(fh->pocetMemo(), 0);
        if (fifo) {
            QCOMPARE(texty().size(), 1);
            QVERIFY(texty().at(0).contains(cesta(QStringLiteral("tajny.txt"))) && texty().at(0).contains(u"roura"_qs));
            QCOMPARE(HistorieCti(ini(), Ini::Historie, 1), QString());
            return;
        }
        QCOMPARE(texty(), QStringList{QStringLiteral("Soubor nelze otevřít")});
        QCOMPARE(HistorieCti(ini(), Ini::Historie, 1), cesta(QStringLiteral("tajny.txt")));
    }

    // A save in place cut off by a crash (the helper dies at the file size limit in
    // the middle of overwriting a hard-linked file): opening the file again asks,
    // and Yes brings the old text back into the file and the editor. When another
    // program has written the file since, the question says so and No is its default.
    void nedokonceneUlozeni_data()
    {
        QTest::addColumn<int>("odpoved");
        QTest::addColumn<bool>("zmeneno");
        QTest::newRow("Yes restores") << int(TlAno) << false;
        QTest::newRow("No keeps the file as it is") << int(TlNe) << false;
        QTest::newRow("changed since, Yes restores all the same") << int(TlAno) << true;
        QTest::newRow("changed since, No keeps the other program's text") << int(TlNe) << true;
    }
    void nedokonceneUlozeni()
    {
        QFETCH(int, odpoved);
        QFETCH(bool, zmeneno);
        QByteArray stary;
        for (int i = 0; i < 1000; ++i)
            stary += "stary text\r\n";
        pis(cesta(QStringLiteral("p.txt")), stary);
        QCOMPARE(::link(QFile::encodeName(cesta(QStringLiteral("p.txt"))).constData(), QFile::encodeName(cesta(QStringLiteral("q.txt"))).constData()), 0);
        QProcess pomocnik;
        pomocnik.start(QStringLiteral(KALVO_ZAPIS_POMOCNIK), {cesta(QStringLiteral("p.txt")), QStringLiteral("40000"), QStringLiteral("n"), QStringLiteral("16384")});
        QVERIFY(pomocnik.waitForFinished(30000));
        QCOMPARE(pomocnik.exitStatus(), QProcess::CrashExit);
        QByteArray polovicni = cti(cesta(QStringLiteral("p.txt")));
        QCOMPARE(polovicni, QByteArray(16384, 'n'));
        if (zmeneno) {
            // Written in place by another program, as `cat > f` does.
            QTest::qSleep(20);
            polovicni = "jiny program\r\n";
            QFile g(cesta(QStringLiteral("p.txt")));
            QVERIFY(g.open(QIODevice::ReadWrite) && g.resize(0) && g.write(polovicni) == polovicni.size());
        }

        ZpravaSeam::Skriptuj({odpoved});
        TMEdit* m = otevri(QStringLiteral("p.txt"));
        QCOMPARE(texty(), QStringList{QStringLiteral("Ukládání souboru ") + cesta(QStringLiteral("p.txt"))
                                      + (zmeneno ? QStringLiteral("\rnebylo dokončeno a soubor byl potom změněn, nejspíš "
                                                                  "jiným programem.\rObnovit přesto jeho obsah z doby "
                                                                  "před tím ukládáním? Pozdější změny by se ztratily.")
                                                 : QStringLiteral("\rnebylo dokončeno, soubor může být zapsán jen zčásti.\r"
                                                                  "Obnovit jeho předchozí obsah?"))});
        QCOMPARE(ZpravaSeam::Zaznamy().first().volba.vychozi, zmeneno ? int(TlNe) : 0);
        QVERIFY(m);
        QCOMPARE(m->DocState, 0);
        if (odpoved == TlAno) {
            QCOMPARE(cti(cesta(QStringLiteral("p.txt"))), stary);
            QCOMPARE(cti(cesta(QStringLiteral("q.txt"))), stary);
            QCOMPARE(m->utf8(), QByteArray(stary).replace("\r\n", "\r"));
            // The next opening finds nothing to restore.
            ZpravaSeam::Zaznamy().clear();
            QVERIFY(CloseAktS(*fh));
            QVERIFY(otevri(QStringLiteral("p.txt")));
            QCOMPARE(texty(), QStringList());
        } else {
            QCOMPARE(cti(cesta(QStringLiteral("p.txt"))), polovicni);
            QCOMPARE(m->utf8(), QByteArray(polovicni).replace("\r\n", "\r"));
            // A changed file's journal is set aside: the next opening asks nothing.
            if (zmeneno) {
                ZpravaSeam::Zaznamy().clear();
                QVERIFY(CloseAktS(*fh));
                QVERIFY(otevri(QStringLiteral("p.txt")));
                QCOMPARE(texty(), QStringList());
            }
        }
    }

    // A save killed while writing its copy leaves a hidden temporary beside the file;
    // opening the file removes it (the process is gone), not only its next save.
    void docasnyPriOtevreni()
    {
        pis(cesta(QStringLiteral("t.txt")), QByteArray(1000, 's'));
        const QStringList predtim = QDir(data->path()).entryList(QDir::Files | QDir::Hidden);
        QProcess pomocnik;
        pomocnik.start(QStringLiteral(KALVO_ZAPIS_POMOCNIK), {cesta(QStringLiteral("t.txt")), QStringLiteral("40000"), QStringLiteral("n"), QStringLiteral("16384")});
        QVERIFY(pomocnik.waitForFinished(30000));
        QCOMPARE(pomocnik.exitStatus(), QProcess::CrashExit);
        QCOMPARE(QDir(data->path()).entryList(QDir::Files | QDir::Hidden).size(), predtim.size() + 1);
        ZpravaSeam::Skriptuj({});
        QVERIFY(otevri(QStringLiteral("t.txt")));
        QCOMPARE(texty(), QStringList());
        QCOMPARE(QDir(data->path()).entryList(QDir::Files | QDir::Hidden), predtim);
    }

    // Reopening a file that can no longer be read keeps the document and its text.
    void otevritZnovuNelze()
    {
        pis(cesta(QStringLiteral("z.txt")), "abc");
        TMEdit* m = otevri(QStringLiteral("z.txt"));
        pripis(m, QStringLiteral("d"));
        QVERIFY(QFile::remove(cesta(QStringLiteral("z.txt"))));
        QCOMPARE(::mkfifo(QFile::encodeName(cesta(QStringLiteral("z.txt"))).constData(), 0644), 0);
        ZpravaSeam::Skriptuj({TlAno, TlOK});
        fh->Spust(QStringLiteral("MSZnovu"));
        QCOMPARE(texty().size(), 2);
        QCOMPARE(texty().at(0), QStringLiteral("Opravdu znovu otevřít?"));
        QVERIFY(texty().at(1).contains(cesta(QStringLiteral("z.txt"))) && texty().at(1).contains(u"roura"_qs));
        QCOMPARE(fh->pocetMemo(), 1);
        QCOMPARE(m->text(), QStringLiteral("abcd"));
        QCOMPARE(m->DocState, 1);
    }

    void otevritZnovu_data()
    {
        QTest::addColumn<int>("odpoved");
        QTest::newRow("Yes") << int(TlAno);
        QTest::newRow("No") << int(TlNe);
        QTest::newRow("closed box") << int(TlZrus);
    }
    void otevritZnovu()
    {
        QFETCH(int, odpoved);
        pis(cesta(QStringLiteral("z.txt")), "prvn\xED\r\ndruh\xFD\r\n");
        TMEdit* m = otevri(QStringLiteral("z.txt"));
        m->setSel(8, 0);
        pripis(m, QStringLiteral("navíc"));
        m->setSel(8, 0);
        ZpravaSeam::Skriptuj({odpoved});
        fh->Spust(QStringLiteral("MSZnovu"));
        QCOMPARE(texty(), QStringList{QStringLiteral("Opravdu znovu otevřít?")});
        QCOMPARE(fh->pocetMemo(), 1);
        if (odpoved == TlAno) {
            QCOMPARE(m->text(), QStringLiteral("první\rdruhý\r"));
            QCOMPARE(m->DocState, 0);
            QCOMPARE(m->selStart(), 8);
        } else {
            QCOMPARE(m->text(), QStringLiteral("první\rdruhý\rnavíc"));
            QCOMPARE(m->DocState, 1);
        }
    }

    void nacistZKoduOdmitnuto_data()
    {
        QTest::addColumn<bool>("novy");
        QTest::newRow("changed") << false;
        QTest::newRow("new") << true;
    }
    void nacistZKoduOdmitnuto()
    {
        QFETCH(bool, novy);
        pis(cesta(QStringLiteral("k.txt")), CeskyK);
        TMEdit* m = novy ? fh->NewMemo(QStringLiteral("new.txt")) : otevri(QStringLiteral("k.txt"));
        pripis(m, QStringLiteral("!"));
        const QString pred = m->text();
        fh->Spust(QStringLiteral("MVNacti0"));
        QCOMPARE(texty(), QStringList{QStringLiteral("Soubor je již změněn nebo je nový\rnelze použít!")});
        QCOMPARE(m->text(), pred);
        QCOMPARE(m->LoadCodePage, novy ? 0 : 1);
    }

    // "autoload" off shows the raw bytes; reloading as Kamenický mends them and
    // later saves write Kamenický again.
    void bezRozpoznaniNacistKamenicky()
    {
        fh->Spust(QStringLiteral("MVAuto"));
        QCOMPARE(CtiIniLog(ini(), Ini::Vzhled, Ini::Autoload, true), false);
        pis(cesta(QStringLiteral("k.txt")), CeskyK + "\r\n");
        TMEdit* m = otevri(QStringLiteral("k.txt"));
        QCOMPARE(m->LoadCodePage, 0);
        QVERIFY(m->text() != Cesky + QStringLiteral("\r"));
        fh->Spust(QStringLiteral("MVNacti1"));
        QCOMPARE(m->text(), Cesky + QStringLiteral("\r"));
        QCOMPARE(m->LoadCodePage, 1);
        QCOMPARE(m->SaveCodePage, 1);
        QCOMPARE(m->DocState, 0);
        pripis(m, QStringLiteral("č"));
        QVERIFY(Uloz(*fh));
        QCOMPARE(cti(cesta(QStringLiteral("k.txt"))), CeskyK + "\r\n\x87");
        fh->Spust(QStringLiteral("MVAuto"));
        QCOMPARE(CtiIniLog(ini(), Ini::Vzhled, Ini::Autoload, false), true);
    }

    // "autosave" 0: a Kamenický file opens modified and is saved as Windows 1250.
    void implicitniUlozeni()
    {
        fh->Spust(QStringLiteral("MVImpl0"));
        QCOMPARE(CtiIniCislo(ini(), Ini::Vzhled, Ini::Autosave, 3), 0);
        fh->ObnovMenu(QStringLiteral("MVzhled"));
        QVERIFY(fh->akce(QStringLiteral("MVImpl0"))->isChecked());
        pis(cesta(QStringLiteral("k.txt")), CeskyK);
        TMEdit* m = otevri(QStringLiteral("k.txt"));
        QCOMPARE(m->LoadCodePage, 1);
        QCOMPARE(m->SaveCodePage, 0);
        QCOMPARE(m->DocState, 1);
        QVERIFY(Uloz(*fh));
        QCOMPARE(cti(cesta(QStringLiteral("k.txt"))), CeskyW);
    }

    // The save code page marks the document modified and decides the bytes; the
    // question names exactly the characters the page has no byte for, with what
    // is written instead.
    void kodUlozeni_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("pripsano");
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<QString>("otazka");   // its list of characters, empty: no question
        QTest::newRow("kamenicky, a ogonek missing") << 1 << u"ą"_qs << QByteArray("\x87?") << u"ą → ?"_qs;
        QTest::newRow("latin 2 has a ogonek and box drawing") << 2 << u"ą─"_qs << QByteArray("\x9F\xA5\xC4") << QString();
        QTest::newRow("latin 2, typographic punctuation") << 2 << u"„a“ – b…\u00A0"_qs
                                                           << QByteArray("\x9F\"a\" - b...\xFF") << u"„ → \", “ → \", – → -, … → ..."_qs;
        QTest::newRow("utf-8 holds everything") << 4 << u"ą→😀"_qs << QByteArray("\xC4\x8D\xC4\x85\xE2\x86\x92\xF0\x9F\x98\x80")
                                                << QString();
        QTest::newRow("iso 8859-2") << 5 << u"š…"_qs << QByteArray("\xE8\xB9...") << u"… → ..."_qs;
    }
    void kodUlozeni()
    {
        QFETCH(int, kod);
        QFETCH(QString, pripsano);
        QFETCH(QByteArray, bajty);
        QFETCH(QString, otazka);
        pis(cesta(QStringLiteral("w.txt")), "\xE8");   // č
        TMEdit* m = otevri(QStringLiteral("w.txt"));
        QCOMPARE(m->DocState, 0);
        fh->Spust(QStringLiteral("MVUloz%1").arg(kod));
        QCOMPARE(m->SaveCodePage, kod);
        QCOMPARE(m->DocState, 1);
        pripis(m, pripsano);
        fh->ObnovMenu(QStringLiteral("MVzhled"));
        QVERIFY(fh->akce(QStringLiteral("MVUloz%1").arg(kod))->isChecked());
        ZpravaSeam::Skriptuj({TlAno});
        QVERIFY(Uloz(*fh));
        QCOMPARE(cti(cesta(QStringLiteral("w.txt"))), bajty);
        if (otazka.isEmpty()) {
            QVERIFY(texty().isEmpty());
        } else {
            QCOMPARE(texty().size(), 1);
            QVERIFY2(texty().at(0).contains(QStringLiteral("nemá tyto znaky:\r") + otazka + QLatin1Char('\r')),
                     qPrintable(texty().at(0)));
        }
    }

    // The status bar names the document's code page, and the save page after an
    // arrow when it differs; a click on it opens the save code-page menu.
    void panelKodu_data()
    {
        QTest::addColumn<QByteArray>("soubor");
        QTest::addColumn<QString>("nacteno");
        QTest::newRow("1250") << QByteArray("P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD") << "1250";
        QTest::newRow("852") << QByteArray("P\xFD\xA1li\xE7 \xA7lu\x9Cou\x9Fk\xEC") << "852";
        QTest::newRow("895") << QByteArray("P\xA9\xA1li\xA8 \x91lu\x9Fou\x87k\x98") << "895";
        QTest::newRow("UTF-8") << QByteArray("P\xC5\x99\xC3\xADli\xC5\xA1") << "UTF-8";
        QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBFP\xC5\x99\xC3\xADli\xC5\xA1") << "UTF-8 BOM";
        QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE\x0D\x01", 4) << "UTF-16 LE";
    }
    void panelKodu()
    {
        QFETCH(QByteArray, soubor);
        QFETCH(QString, nacteno);
        auto* panel = fh->findChild<QLabel*>(QStringLiteral("PanelKod"));
        QVERIFY(panel);
        QCOMPARE(panel->text(), QString());
        pis(cesta(QStringLiteral("k.txt")), soubor);
        otevri(QStringLiteral("k.txt"));
        QCOMPARE(panel->text(), nacteno);
        const int jiny = nacteno.startsWith(u"UTF") ? KodIso88592 : KodUtf8;
        QVERIFY(fh->Spust(QStringLiteral("MVUloz%1").arg(jiny)));
        QCOMPARE(panel->text(), nacteno + (jiny == KodUtf8 ? u" → UTF-8"_qs : u" → 8859-2"_qs));

        QMenu* menu = fh->menu(QStringLiteral("MVUloz"));
        QSignalSpy otevreno(menu, &QMenu::aboutToShow);
        QTest::mouseClick(panel, Qt::LeftButton);
        QCOMPARE(otevreno.count(), 1);
        QVERIFY(menu->isVisible());
        QVERIFY(fh->akce(QStringLiteral("MVUloz%1").arg(jiny))->isChecked());
        menu->hide();
        KonecBezUlozeni(*fh);
        QCOMPARE(panel->text(), QString());
    }

    // A UTF-8 file keeps its byte-order mark, or its lack of one, and its line
    // ends through an edit and a save (a mixed file takes the most frequent); the
    // save menu adds or removes the mark. The 8-bit pages keep CR LF.
    void utf8Ulozeni_data()
    {
        QTest::addColumn<QByteArray>("soubor");
        QTest::addColumn<int>("ulozit");      // the save page chosen, or -1
        QTest::addColumn<QString>("panel");   // code page and line ends as the status bar shows them
        QTest::addColumn<QByteArray>("ulozeno");
        const QByteArray bom("\xEF\xBB\xBF");
        QTest::newRow("LF") << QByteArray("#!/bin/sh\n\xC5\x99\n") << -1 << "UTF-8 LF"
                            << QByteArray("#!/bin/sh\n\xC5\x99\n\xC4\x8D");
        QTest::newRow("CR LF") << QByteArray("\xC5\x99\r\n") << -1 << "UTF-8 CR LF" << QByteArray("\xC5\x99\r\n\xC4\x8D");
        QTest::newRow("mixed, LF most") << QByteArray("a\r\nb\nc\n\xC5\x99") << -1 << "UTF-8 LF"
                                        << QByteArray("a\nb\nc\n\xC5\x99\xC4\x8D");
        QTest::newRow("mixed, CR LF most") << QByteArray("a\r\nb\r\nc\n\xC5\x99") << -1 << "UTF-8 CR LF"
                                           << QByteArray("a\r\nb\r\nc\r\n\xC5\x99\xC4\x8D");
        QTest::newRow("with BOM") << bom + "\xC5\x99\n" << -1 << "UTF-8 BOM LF" << bom + "\xC5\x99\n\xC4\x8D";
        QTest::newRow("mark added") << QByteArray("\xC5\x99\n") << int(KodUtf8Bom) << "UTF-8 → UTF-8 BOM LF"
                                    << bom + "\xC5\x99\n\xC4\x8D";
        QTest::newRow("mark removed") << bom + "\xC5\x99\r\n" << int(KodUtf8) << "UTF-8 BOM → UTF-8 CR LF"
                                      << QByteArray("\xC5\x99\r\n\xC4\x8D");
        QTest::newRow("1250 LF saved as utf-8") << QByteArray("\xF8\n") << int(KodUtf8) << "1250 → UTF-8 CR LF"
                                                << QByteArray("\xC5\x99\r\n\xC4\x8D");
        QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE" "a\0\r\0\n\0", 8) << -1 << "UTF-16 LE CR LF"
                                   << QByteArray("\xFF\xFE" "a\0\r\0\n\0\x0D\x01", 10);
        QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0a\0\n\xD8\x3D\xDE\x00", 10) << -1 << "UTF-16 BE LF"
                                   << QByteArray("\xFE\xFF\0a\0\n\xD8\x3D\xDE\x00\x01\x0D", 12);
        QTest::newRow("utf-8 saved as 1250") << bom + "\xC5\x99\n" << int(KodWin1250) << "UTF-8 BOM → 1250 LF"
                                             << QByteArray("\xF8\n\xE8");
    }
    void utf8Ulozeni()
    {
        QFETCH(QByteArray, soubor);
        QFETCH(int, ulozit);
        QFETCH(QString, panel);
        QFETCH(QByteArray, ulozeno);
        pis(cesta(QStringLiteral("u.txt")), soubor);
        TMEdit* m = otevri(QStringLiteral("u.txt"));
        QVERIFY(!m->text().contains(QChar(0xFEFF)));
        if (ulozit >= 0)
            fh->Spust(QStringLiteral("MVUloz%1").arg(ulozit));
        QCOMPARE(fh->findChild<QLabel*>(QStringLiteral("PanelKod"))->text() + u' '
                     + fh->findChild<QLabel*>(QStringLiteral("PanelKonce"))->text(),
                 panel);
        pripis(m, u"č"_qs);
        QVERIFY(Uloz(*fh));
        QCOMPARE(cti(cesta(QStringLiteral("u.txt"))), ulozeno);
        QVERIFY(texty().isEmpty());
    }

    // The line-end panel opens "Konce řádků" with both kinds; a choice marks the
    // document modified and the save writes it.
    void panelKoncu()
    {
        pis(cesta(QStringLiteral("s.sh")), "a\r\nb");
        TMEdit* m = otevri(QStringLiteral("s.sh"));
        auto* panel = fh->findChild<QLabel*>(QStringLiteral("PanelKonce"));
        QCOMPARE(panel->text(), u"CR LF"_qs);
        QTest::mouseClick(panel, Qt::LeftButton);
        QMenu* menu = fh->menu(QStringLiteral("MVKonce"));
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->actions().size(), 2);
        QVERIFY(fh->akce(QStringLiteral("MVKonce0"))->isChecked());
        menu->hide();
        QVERIFY(fh->Spust(QStringLiteral("MVKonce1")));
        QCOMPARE(panel->text(), u"LF"_qs);
        fh->ObnovMenu(QStringLiteral("MVzhled"));
        QVERIFY(fh->akce(QStringLiteral("MVKonce1"))->isChecked());
        QCOMPARE(m->DocState, 1);
        QVERIFY(Uloz(*fh));
        QCOMPARE(cti(cesta(QStringLiteral("s.sh"))), QByteArray("a\nb"));
    }

    void zmeneneZnakyOhlaseny()
    {
        PisIniLog(ini(), Ini::Vzhled, Ini::Autoload, false);
        pis(cesta(QStringLiteral("box.txt")), "\x88\xC9\xCD\xBB");   // ě and Kamenický box drawing
        otevri(QStringLiteral("box.txt"));
        QVERIFY(!fh->panelNapoveda()->text().contains(QStringLiteral("nahrazené")));
        fh->Spust(QStringLiteral("MVNacti1"));
        const QString napoveda = fh->panelNapoveda()->text();
        QVERIFY2(napoveda.contains(QStringLiteral("nahrazené")), qPrintable(napoveda));
        QVERIFY2(napoveda.contains(QStringLiteral("Kódová stránka může být chybná"))
                     && napoveda.contains(QStringLiteral("Vzhled › Česká kód. str.-načtení")),
                 qPrintable(napoveda));
        // Another tab has none; back on this one it shows again.
        pis(cesta(QStringLiteral("cisty.txt")), "abc");
        otevri(QStringLiteral("cisty.txt"));
        QCOMPARE(fh->panelNapoveda()->text(), QString());
        fh->AktivujIndex(0);
        QCOMPARE(fh->panelNapoveda()->text(), napoveda);
        fh->AktivujIndex(1);
        QCOMPARE(fh->panelNapoveda()->text(), QString());
    }

    // The print routine on a PDF: all of the text, wrapped, page after page.
    void tiskDoPdf()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        QStringList radky;
        for (int i = 1; i <= 150; ++i)
            radky << QStringLiteral("Řádek %1 žluťoučký").arg(i);
        QString dlouhy;
        for (int i = 1; i <= 200; ++i)
            dlouhy += QStringLiteral("slovo%1 ").arg(i);
        radky.insert(10, dlouhy);
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(cesta(QStringLiteral("tisk.pdf")));
        const int stran = TiskniText(tiskarna, radky.join(QLatin1Char('\r')), QFont(QStringLiteral("Courier New"), 10));
        QVERIFY(stran > 1);

        auto text = [&](int od, int po) {
            QProcess p;
            p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(od), QStringLiteral("-l"),
                                                  QString::number(po), QStringLiteral("-layout"), cesta(QStringLiteral("tisk.pdf")),
                                                  QStringLiteral("-")});
            p.waitForFinished();
            return QString::fromUtf8(p.readAllStandardOutput());
        };
        const QString vse = text(1, 1000);
        QCOMPARE(vse.count(QLatin1Char('\f')), stran);
        for (int i = 1; i <= 150; ++i)
            QVERIFY2(vse.contains(QStringLiteral("Řádek %1 žluťoučký").arg(i)), qPrintable(QString::number(i)));
        for (int i = 1; i <= 200; ++i)
            QVERIFY2(vse.contains(QStringLiteral("slovo%1").arg(i)), qPrintable(QString::number(i)));
        QVERIFY(text(stran, stran).contains(QStringLiteral("Řádek 150 ")));
        // Every page but the last is full: as many lines as the first one.
        auto radku = [](QString t) { return t.remove(QLatin1Char('\f')).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(); };
        const int naStrane = radku(text(1, 1));
        const int celkem = radku(vse);
        QCOMPARE(stran, (celkem + naStrane - 1) / naStrane);
    }

    void tiskBezTiskarny()
    {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this system has a default printer");
        fh->NewMemo(QStringLiteral("new.txt"))->setText(QStringLiteral("text"));
        fh->Spust(QStringLiteral("MSTisk"));
        QCOMPARE(texty().size(), 1);
        QCOMPARE(ZpravaSeam::Zaznamy().at(0).druh, Druh::Chyba);
        QVERIFY(texty().at(0).contains(QStringLiteral("tiskárna")));
    }

private:
    void OtevriDialogem(const QString& jmeno)
    {
        SouborDlgSeam::Skriptuj({{jmeno, -1}});
        fh->Spust(QStringLiteral("MSOpen"));
        const SouborDlg d = SouborDlgSeam::Zaznamy().value(0);
        QCOMPARE(d.filtry.size(), 6);
        QCOMPARE(d.filtry.at(0).vzory, QStringLiteral("*.txt;*.html;*.htm;*.htm;*.bat;*.ini"));
        QVERIFY(!d.ulozit);
    }
};

QTEST_MAIN(SouboryTest)
#include "test_soubory.moc"
