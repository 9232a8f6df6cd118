// Files changed by other programs under open documents, on the real main window:
// checked when a tab or the window becomes active and before a save, answered
// through the message-box seam.
#include "kalvotest.h"
#include "dialogtest.h"
#include "dokumenttest.h"
#include "hostitel/dialogy.h"
#include "shell/dokumenty/ukladani.h"

#include <QDialog>

namespace {
QString zmenen(const QString& cesta) { return QStringLiteral("Soubor ") + cesta + QStringLiteral("\rbyl změněn jiným programem.\r"); }
}  // namespace

class NaDiskuTest : public QObject {
    Q_OBJECT
    SkriptKlavesnice klavesnice;
    OknoSoubory* okno = nullptr;
    TFH* fh = nullptr;

    QString cesta(const QString& jmeno) const { return okno->cesta(jmeno); }
    TMEdit* otevri(const QString& jmeno, const QByteArray& obsah)
    {
        pis(cesta(jmeno), obsah);
        Otevri(*fh, cesta(jmeno));
        return fh->DejActMemo();
    }
    // The tab of m becomes active after another one was; the check runs from the event loop.
    void naZalozku(TMEdit* m)
    {
        for (int i = 0; i < fh->pocetMemo(); ++i)
            if (fh->DejMEdit(i) != m)
                fh->AktivujIndex(i);
        AktivujDokument(*fh, m);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { NastavPlatformuKlavesnice(&klavesnice); }

    void init()
    {
        okno = new OknoSoubory;
        fh = okno->fh;
    }

    void cleanup()
    {
        delete okno;
        okno = nullptr;
    }

    // A file rewritten under an unmodified and under a modified document: Yes reloads it
    // with the caret kept, No keeps the text and asks again only after the next change.
    void zmenenPodDokumentem_data()
    {
        QTest::addColumn<bool>("upraveny");
        QTest::addColumn<int>("odpoved");
        QTest::newRow("unmodified, Yes") << false << int(TlAno);
        QTest::newRow("unmodified, No") << false << int(TlNe);
        QTest::newRow("modified, Yes") << true << int(TlAno);
        QTest::newRow("modified, No") << true << int(TlNe);
    }
    void zmenenPodDokumentem()
    {
        QFETCH(bool, upraveny);
        QFETCH(int, odpoved);
        TMEdit* a = otevri(QStringLiteral("a.txt"), "první\r\ndruhý\r\n");
        otevri(QStringLiteral("b.txt"), "b");
        if (upraveny)
            pripis(a, QStringLiteral("navíc"));
        a->setSel(3, 0);
        const QString puvodni = a->text();
        pis(cesta(QStringLiteral("a.txt")), "jiný program\r\n");
        ZpravaSeam::Skriptuj({odpoved});
        naZalozku(a);
        QCOMPARE(ZpravaSeam::Zaznamy().size(), 1);
        const ZpravaSeam::Zaznam z = ZpravaSeam::Zaznamy().first();
        QCOMPARE(z.text, zmenen(cesta(QStringLiteral("a.txt")))
                             + (upraveny ? QStringLiteral("Načíst ho znovu? Změny provedené v editoru se ztratí.")
                                         : QStringLiteral("Načíst ho znovu?")));
        QCOMPARE(z.tlacitka, int(TlAno | TlNe));
        QCOMPARE(z.volba.vychozi, upraveny ? int(TlNe) : int(TlAno));
        if (odpoved == TlAno) {
            QCOMPARE(a->text(), QStringLiteral("jiný program\r"));
            QCOMPARE(a->DocState, 0);
            QCOMPARE(a->selStart(), 3);
            QCOMPARE(fh->pocetMemo(), 2);
        } else {
            QCOMPARE(a->text(), puvodni);
            QCOMPARE(a->DocState, upraveny ? 1 : 0);
        }
        // The window activated, the tab again: the same change is not asked twice.
        naZalozku(a);
        QVERIFY(fh->prikazy().priAktivaci().size() > 0);
        for (const Akce& h : fh->prikazy().priAktivaci())
            h(*fh);
        QCoreApplication::processEvents();
        QCOMPARE(ZpravaSeam::Zaznamy().size(), 1);
        // The next change is.
        pis(cesta(QStringLiteral("a.txt")), "jiný program znovu\r\n");
        ZpravaSeam::Skriptuj({TlNe});
        for (const Akce& h : fh->prikazy().priAktivaci())
            h(*fh);
        naZalozku(a);
        QCOMPARE(ZpravaSeam::Zaznamy().size(), 1);
        QVERIFY(ZpravaSeam::Zaznamy().first().text.startsWith(zmenen(cesta(QStringLiteral("a.txt")))));
    }

    // Our own saves and loads change nothing to ask about, a rename over the file by
    // another program (a new inode of the same size and time) does.
    void vlastniUlozeni()
    {
        TMEdit* a = otevri(QStringLiteral("a.txt"), "a");
        otevri(QStringLiteral("b.txt"), "b");
        pripis(a, QStringLiteral("+"));
        AktivujDokument(*fh, a);
        QVERIFY(Uloz(*fh));
        naZalozku(a);
        QVERIFY(ZpravaSeam::Zaznamy().isEmpty());
        QCOMPARE(cti(cesta(QStringLiteral("a.txt"))), QByteArray("a+"));
        pis(cesta(QStringLiteral("novy")), "a-");
        QVERIFY(::rename(QFile::encodeName(cesta(QStringLiteral("novy"))).constData(), QFile::encodeName(cesta(QStringLiteral("a.txt"))).constData()) == 0);
        ZpravaSeam::Skriptuj({TlNe});
        naZalozku(a);
        QCOMPARE(ZpravaSeam::Zaznamy().size(), 1);
    }

    // A save over a file that changed since it was loaded asks first, No by default; No
    // cancels the save and the document stays modified.
    void ulozeniPresZmeneny_data()
    {
        QTest::addColumn<int>("odpoved");
        QTest::addColumn<QByteArray>("naDisku");
        QTest::newRow("Yes") << int(TlAno) << QByteArray("text+");
        QTest::newRow("No") << int(TlNe) << QByteArray("jiný program");
        QTest::newRow("closed box") << int(TlZrus) << QByteArray("jiný program");
    }
    void ulozeniPresZmeneny()
    {
        QFETCH(int, odpoved);
        QFETCH(QByteArray, naDisku);
        TMEdit* a = otevri(QStringLiteral("a.txt"), "text");
        pripis(a, QStringLiteral("+"));
        pis(cesta(QStringLiteral("a.txt")), "jiný program");
        ZpravaSeam::Skriptuj({odpoved});
        fh->Spust(QStringLiteral("MSUloz"));
        QCOMPARE(ZpravaSeam::Zaznamy().size(), 1);
        const ZpravaSeam::Zaznam z = ZpravaSeam::Zaznamy().first();
        QCOMPARE(z.text, QStringLiteral("Soubor ") + cesta(QStringLiteral("a.txt")) + QStringLiteral("\rbyl mezitím změněn jiným programem.\rPřepsat ho?"));
        QCOMPARE(z.volba.vychozi, int(TlNe));
        QCOMPARE(cti(cesta(QStringLiteral("a.txt"))), naDisku);
        QCOMPARE(a->DocState, odpoved == TlAno ? 0 : 1);
        QCOMPARE(fh->windowTitle(), QStringLiteral("Kalvo: ") + cesta(QStringLiteral("a.txt")));
        // Once written, the next save asks nothing.
        if (odpoved == TlAno) {
            pripis(a, QStringLiteral("!"));
            ZpravaSeam::Skriptuj({});
            QVERIFY(Uloz(*fh));
            QVERIFY(ZpravaSeam::Zaznamy().isEmpty());
        }
    }

    // A file deleted under its document: said once, the document counts as modified,
    // closing offers to save and the save writes the file again.
    void smazany()
    {
        TMEdit* a = otevri(QStringLiteral("a.txt"), "obsah");
        otevri(QStringLiteral("b.txt"), "b");
        QVERIFY(QFile::remove(cesta(QStringLiteral("a.txt"))));
        naZalozku(a);
        QCOMPARE(Zpravy(), QStringList{QStringLiteral("Soubor ") + cesta(QStringLiteral("a.txt")) + QStringLiteral("\rbyl smazán nebo přesunut.")});
        QCOMPARE(ZpravaSeam::Zaznamy().first().tlacitka, int(TlOK));
        QCOMPARE(a->DocState, 1);
        QCOMPARE(a->text(), QStringLiteral("obsah"));
        naZalozku(a);
        QCOMPARE(ZpravaSeam::Zaznamy().size(), 1);
        ZpravaSeam::Skriptuj({TlAno});
        QVERIFY(CloseAktS(*fh));
        QCOMPARE(Zpravy(), QStringList{QStringLiteral("Uložit změny?")});
        QCOMPARE(cti(cesta(QStringLiteral("a.txt"))), QByteArray("obsah"));
    }

    // While one of our dialogs is open nothing is asked; the question comes when it closes.
    void dialogOtevren()
    {
        TMEdit* a = otevri(QStringLiteral("a.txt"), "a");
        otevri(QStringLiteral("b.txt"), "b");
        pis(cesta(QStringLiteral("a.txt")), "jiný");
        ZpravaSeam::Skriptuj({TlNe});
        int behemDialogu = -1;
        DialogSeam::Skriptuj([&](QDialog&) {
            naZalozku(a);
            for (const Akce& h : fh->prikazy().priAktivaci())
                h(*fh);
            QCoreApplication::processEvents();
            behemDialogu = int(ZpravaSeam::Zaznamy().size());
        });
        QDialog d(fh);
        SpustDialog(d);
        DialogSeam::Konec();
        QCOMPARE(behemDialogu, 0);
        QCoreApplication::processEvents();
        QCOMPARE(ZpravaSeam::Zaznamy().size(), 1);
        QVERIFY(ZpravaSeam::Zaznamy().first().text.startsWith(zmenen(cesta(QStringLiteral("a.txt")))));
    }
};

QTEST_MAIN(NaDiskuTest)
#include "test_na_disku.moc"
