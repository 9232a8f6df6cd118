// Recent files and folder lists on the real main window: what closing and opening
// record, the menu "&Historie", and the commands on F11, F12, Ctrl+F11, Ctrl+F12
// with their pop-up menu, answered through the message-box and file-dialog seams.
#include "kalvotest.h"
#include "obrazovky.h"
#include "hostitel/menu_radek.h"
#include "shell/nedavne/nedavne.h"
#include "settings/historie.h"
#include "settings/ini.h"
#include "settings/schema.h"
#include "hostitel/soubor_dlg.h"
#include "shell/dokumenty/soubory.h"
#include "shell/dokumenty/ukladani.h"
#include "shell/okno/tfh.h"
#include "shell/editor/tmedit.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QMenu>
#include <QWindow>
#include <QtTest>

#include <sys/stat.h>

namespace {
void pis(const QString& cesta, const QByteArray& obsah = "x")
{
    QDir().mkpath(QFileInfo(cesta).absolutePath());
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

QStringList seznam(const QString& ini, const Ini::Seznam& s)
{
    QStringList v;
    for (int k = 1; k <= s.kapacita; ++k)
        v << HistorieCti(ini, s, k);
    while (!v.isEmpty() && v.last().isEmpty())
        v.removeLast();
    return v;
}

void napln(const QString& ini, const Ini::Seznam& s, const QStringList& hodnoty)
{
    IniDavka d(ini);
    for (int k = 0; k < hodnoty.size(); ++k)
        d.pis(s.sekce, QString::number(k + 1), hodnoty.at(k));
    d.Uloz();
}

QStringList texty()
{
    QStringList t;
    for (const ZpravaSeam::Zaznam& z : ZpravaSeam::Zaznamy())
        t << z.text;
    return t;
}

QStringList viditelne(const QMenu* m)
{
    QStringList v;
    for (const QAction* a : m->actions())
        if (a->isVisible())
            v << a->objectName() + QLatin1Char('=') + a->text();
    return v;
}
}  // namespace

class NedavneTest : public QObject, OknoTest {
    Q_OBJECT
    SkriptKlavesnice m_klav;
    std::unique_ptr<QTemporaryDir> m_data;

    QString ini() const { return m_fh->iniSoubor(); }
    QString cesta(const QString& jmeno) const { return m_data->filePath(jmeno); }
    QString adr(const QString& jmeno = QString()) const
    {
        return jmeno.isEmpty() ? m_data->path() + QLatin1Char('/') : m_data->filePath(jmeno) + QLatin1Char('/');
    }
    TMEdit* otevri(const QString& jmeno)
    {
        Otevri(*m_fh, cesta(jmeno));
        return m_fh->DejActMemo();
    }
    void zavri(const QString& jmeno)
    {
        pis(cesta(jmeno));
        QVERIFY(otevri(jmeno));
        QVERIFY(CloseAktS(*m_fh));
    }

    // Runs a folder command; inside its pop-up menu records the visible items and
    // chooses item MP<vyber> (0: closes the menu).
    QStringList vyberZMP(const std::function<void()>& prikaz, int vyber, QPoint* kde = nullptr)
    {
        QStringList v;
        QTimer::singleShot(0, [&] {
            auto* mp = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!mp)
                return;
            v = viditelne(mp);
            if (kde)
                *kde = mp->pos();
            QAction* a = vyber ? mp->findChild<QAction*>(QStringLiteral("MP%1").arg(vyber)) : nullptr;
            if (a)
                QTest::mouseClick(mp, Qt::LeftButton, {}, mp->actionGeometry(a).center());
            else
                mp->close();
        });
        prikaz();
        return v;
    }

private slots:
    void init()
    {
        NastavPlatformuKlavesnice(&m_klav);
        Priprav();
        m_prost->bezPrazdneho();
        m_data = std::make_unique<QTemporaryDir>();
        SouborDlgSeam::Skriptuj({});
        Ukaz();
        QVERIFY(QTest::qWaitForWindowExposed(m_fh.get()));
    }
    void cleanup()
    {
        KonecBezUlozeni(*m_fh);
        Zrus();
        SouborDlgSeam::Konec();
        m_data.reset();
    }

    // The same path in other capitals (a-z folded) is the same entry.
    void jinakNapsany()
    {
        zavri(QStringLiteral("texty/a.txt"));
        zavri(QStringLiteral("texty/b.txt"));
        zavri(QStringLiteral("TEXTY/A.TXT"));
        QCOMPARE(seznam(ini(), Ini::Historie), (QStringList{cesta(QStringLiteral("TEXTY/A.TXT")), cesta(QStringLiteral("texty/b.txt"))}));
    }

    // 21 files closed from 11 folders: the oldest of each list is gone.
    void kapacita()
    {
        QStringList soubory, adresare;
        for (int i = 1; i <= 21; ++i) {
            const QString s = QStringLiteral("d%1/f%2.txt").arg(qMin(i, 11)).arg(i);
            zavri(s);
            soubory.prepend(cesta(s));
            if (i <= 11)
                adresare.prepend(adr(QStringLiteral("d%1").arg(i)));
        }
        QCOMPARE(seznam(ini(), Ini::Historie), soubory.mid(0, 20));
        QCOMPARE(seznam(ini(), Ini::HistorieAdr), adresare.mid(0, 10));
    }

    void jedenAdresar()
    {
        pis(cesta(QStringLiteral("p.txt")));
        pis(cesta(QStringLiteral("q.txt")));
        otevri(QStringLiteral("p.txt"));
        otevri(QStringLiteral("q.txt"));
        QCOMPARE(seznam(ini(), Ini::HistorieAdr), QStringList{adr()});
    }

    // Closing by the document's state and the answers to its prompts.
    void zavreni_data()
    {
        QTest::addColumn<int>("stav");
        QTest::addColumn<int>("odpoved");       // to "Uložit změny?" / "Uložit soubor?"
        QTest::addColumn<QString>("ulozitJako"); // save-dialog answer, "" cancels
        QTest::addColumn<bool>("zavreno");
        QTest::addColumn<QString>("zapsano");   // name recorded, "" none
        QTest::newRow("0") << 0 << 0 << "" << true << "s.txt";
        QTest::newRow("1 Yes") << 1 << int(TlAno) << "" << true << "s.txt";
        QTest::newRow("1 No") << 1 << int(TlNe) << "" << true << "s.txt";
        QTest::newRow("1 Cancel") << 1 << int(TlZrus) << "" << false << "";
        QTest::newRow("1 failed save") << 1 << int(TlAno) << "<chráněn>" << false << "";
        QTest::newRow("2") << 2 << 0 << "" << true << "";
        QTest::newRow("3 Yes, saved") << 3 << int(TlAno) << "x/nový.txt" << true << "x/nový.txt";
        QTest::newRow("3 Yes, dialog cancelled") << 3 << int(TlAno) << "" << false << "";
        QTest::newRow("3 No") << 3 << int(TlNe) << "" << true << "";
        QTest::newRow("4") << 4 << 0 << "" << true << "";
    }
    void zavreni()
    {
        QFETCH(int, stav);
        QFETCH(int, odpoved);
        QFETCH(QString, ulozitJako);
        QFETCH(bool, zavreno);
        QFETCH(QString, zapsano);
        TMEdit* m;
        if (stav <= 1 || stav == 4) {
            pis(cesta(QStringLiteral("s.txt")));
            m = otevri(QStringLiteral("s.txt"));
            if (stav != 0)
                m->setText(QStringLiteral("změna"));
            if (stav == 4)
                m->DocState = 4;
        } else {
            m = m_fh->NewMemo(QStringLiteral("new.txt"));
            if (stav == 3)
                m->setText(QStringLiteral("nový text"));
        }
        QCOMPARE(m->DocState, stav);
        napln(ini(), Ini::Historie, {QStringLiteral("/starší.txt")});
        QList<int> odpovedi{odpoved};
        if (ulozitJako == u"<chráněn>"_qs) {
            QCOMPARE(::chmod(QFile::encodeName(cesta(QStringLiteral("s.txt"))).constData(), 0444), 0);
            odpovedi << TlNe;   // "... je chráněn proti zápisu, přesto uložit změny?"
        } else if (!ulozitJako.isEmpty()) {
            QDir().mkpath(cesta(QStringLiteral("x")));
            SouborDlgSeam::Skriptuj({{cesta(ulozitJako)}});
        } else if (stav == 3) {
            SouborDlgSeam::Skriptuj({{}});
        }
        ZpravaSeam::Skriptuj(odpovedi);
        QCOMPARE(CloseAktS(*m_fh), zavreno);
        QCOMPARE(m_fh->pocetMemo(), zavreno ? 0 : 1);
        const QStringList ocekavano = zapsano.isEmpty() ? QStringList{QStringLiteral("/starší.txt")}
                                                        : QStringList{cesta(zapsano), QStringLiteral("/starší.txt")};
        QCOMPARE(seznam(ini(), Ini::Historie), ocekavano);
    }

    // The menu shows what the list holds, whole at its width of 256, and nothing else.
    void menuHistorie()
    {
        const QString dlouha = QStringLiteral("/") + QString(300, QLatin1Char('d')) + QStringLiteral("/a.txt");
        napln(ini(), Ini::Historie, {QStringLiteral("/a/prvni.txt"), QStringLiteral("/b/druhý & třetí.txt"), dlouha});
        QMenu* mh = m_fh->menu(QStringLiteral("MHistorie"));
        QCOMPARE(mh->actions().size(), 20);
        QMetaObject::invokeMethod(mh, "aboutToShow");
        QCOMPARE(viditelne(mh), (QStringList{QStringLiteral("MH1=/a/prvni.txt"), QStringLiteral("MH2=/b/druhý && třetí.txt"), QStringLiteral("MH3=/dd../a.txt")}));
        for (int k = 1; k <= 3; ++k)
            QVERIFY(m_fh->akce(QStringLiteral("MH%1").arg(k))->isEnabled());
        napln(ini(), Ini::Historie, {QStringLiteral("/a/prvni.txt"), QStringLiteral(""), QStringLiteral("")});
        QMetaObject::invokeMethod(mh, "aboutToShow");
        QCOMPARE(viditelne(mh), QStringList{QStringLiteral("MH1=/a/prvni.txt")});
    }

    // A long path fits on the screen: its folder part shortened in the middle, the file
    // name whole; the tooltip and the status hint hold it whole, and it opens whole.
    void dlouhaCesta_data()
    {
        QTest::addColumn<QSize>("obrazovka");
        QTest::addColumn<int>("slozek");   // folders of 40 characters below the test's own
        QTest::addColumn<QString>("jmeno");
        const QString dlouhe = QString(116, u'n') + QStringLiteral(".txt");
        QTest::newRow("160 characters of folders, 1280x1024") << QSize(1280, 1024) << 4 << "zpráva.txt";
        QTest::newRow("160 characters of folders, 640x480") << QSize(640, 480) << 4 << "zpráva.txt";
        QTest::newRow("over 256 characters, 1024x768") << QSize(1024, 768) << 7 << "zpráva.txt";
        QTest::newRow("a short path stays whole, 640x480") << QSize(640, 480) << 0 << "a.txt";
        QTest::newRow("'&' in the name, 800x600") << QSize(800, 600) << 4 << "a & b.txt";
        QTest::newRow("a name too long by itself, 640x480") << QSize(640, 480) << 1 << dlouhe;
    }
    void dlouhaCesta()
    {
        QFETCH(QSize, obrazovka);
        QFETCH(int, slozek);
        QFETCH(QString, jmeno);
        if (!NaObrazovku(*m_fh, obrazovka))
            QSKIP("the platform has no screens of the test's sizes");
        QString cesta = m_data->path();
        for (int i = 0; i < slozek; ++i)
            cesta += u'/' + QString(40, QChar(u'a' + i));
        cesta += u'/' + jmeno;
        pis(cesta, "obsah");
        napln(ini(), Ini::Historie, {cesta});
        QMenu* mh = m_fh->menu(QStringLiteral("MHistorie"));
        QMetaObject::invokeMethod(mh, "aboutToShow");
        QAction* a = m_fh->akce(QStringLiteral("MH1"));
        const QString videt = BezZnacek(a->text());
        const QRect plocha = m_fh->screen()->availableGeometry();
        QVERIFY2(mh->fontMetrics().horizontalAdvance(videt) <= plocha.width() / 2, qPrintable(videt));
        QVERIFY2(mh->sizeHint().width() <= plocha.width(), qPrintable(QString::number(mh->sizeHint().width())));
        if (slozek == 0) {
            QCOMPARE(videt, cesta);
        } else if (jmeno.size() < 100) {
            QVERIFY2(videt.endsWith(u'/' + jmeno) && videt.contains(u'…'), qPrintable(videt));
            QVERIFY2(videt.startsWith(cesta.left(3)), qPrintable(videt));
        } else {
            QVERIFY2(videt.startsWith(QStringLiteral("…nn")) && videt.endsWith(QStringLiteral("n.txt")), qPrintable(videt));
        }
        QCOMPARE(a->toolTip(), cesta);
        QCOMPARE(a->statusTip(), cesta);
        QVERIFY(mh->toolTipsVisible());
        QVERIFY(m_fh->Spust(QStringLiteral("MH1")));
        QVERIFY(m_fh->DejActMemo());
        QCOMPARE(m_fh->DejActMemo()->FileName, cesta);
        QCOMPARE(m_fh->DejActMemo()->text(), QStringLiteral("obsah"));
    }

    // An empty list pops up a menu one can see, with one disabled line: an empty pop-up
    // would stay unmapped for good. Filled later, the menu shows its entries.
    void prazdnySeznam()
    {
        QMenu* mh = m_fh->menu(QStringLiteral("MHistorie"));
        for (const QString& h : {QString(), QStringLiteral("/a/prvni.txt")}) {
            napln(ini(), Ini::Historie, {h});
            mh->popup(m_fh->mapToGlobal(QPoint(10, 10)));
            QTRY_VERIFY(mh->isVisible());
            QVERIFY(mh->windowHandle() && mh->windowHandle()->isVisible());
            QVERIFY(!mh->size().isEmpty());
            QCOMPARE(viditelne(mh), h.isEmpty() ? QStringList{u"MHistoriePrazdne=(prázdná historie)"_qs}
                                                : QStringList{u"MH1=/a/prvni.txt"_qs});
            for (const QAction* a : mh->actions())
                if (a->isVisible())
                    QCOMPARE(a->isEnabled(), !h.isEmpty());
            mh->hide();
        }
        m_fh->NewMemo(QStringLiteral("new.txt"));
        QCOMPARE(vyberZMP([&] { QVERIFY(m_fh->Spust(QStringLiteral("MSOpenZF"))); }, 0),
                 QStringList{u"MPPrazdne=(žádný adresář)"_qs});
    }

    void otevritZHistorie()
    {
        pis(cesta(QStringLiteral("h.txt")), "obsah");
        napln(ini(), Ini::Historie, {QStringLiteral("/jiný.txt"), cesta(QStringLiteral("h.txt"))});
        QVERIFY(m_fh->Spust(QStringLiteral("MH2")));
        QVERIFY(m_fh->DejActMemo());
        QCOMPARE(m_fh->DejActMemo()->FileName, cesta(QStringLiteral("h.txt")));
        QCOMPARE(m_fh->DejActMemo()->text(), QStringLiteral("obsah"));
        QVERIFY(texty().isEmpty());
    }

    // A deleted file: reported once, removed, the later entries move up.
    void zmizelySoubor()
    {
        pis(cesta(QStringLiteral("zustava.txt")));
        napln(ini(), Ini::Historie, {QStringLiteral("/a.txt"), cesta(QStringLiteral("pryc.txt")), cesta(QStringLiteral("zustava.txt")), QStringLiteral("/d.txt")});
        QVERIFY(otevri(QStringLiteral("zustava.txt")));
        ZpravaSeam::Skriptuj({TlOK});
        QVERIFY(m_fh->Spust(QStringLiteral("MH2")));
        QCOMPARE(texty(), QStringList{u"Soubor již neexistuje\rodstraňuji z historie"_qs});
        QCOMPARE(ZpravaSeam::Zaznamy().first().druh, Druh::Informace);
        QCOMPARE(seznam(ini(), Ini::Historie), (QStringList{QStringLiteral("/a.txt"), cesta(QStringLiteral("zustava.txt")), QStringLiteral("/d.txt")}));
        QCOMPARE(m_fh->pocetMemo(), 1);
        QCOMPARE(m_fh->focusWidget(), m_fh->DejActMemo()->sciWidget());
        QMetaObject::invokeMethod(m_fh->menu(QStringLiteral("MHistorie")), "aboutToShow");
        QCOMPARE(viditelne(m_fh->menu(QStringLiteral("MHistorie"))),
                 (QStringList{QStringLiteral("MH1=/a.txt"), QStringLiteral("MH2=") + cesta(QStringLiteral("zustava.txt")), QStringLiteral("MH3=/d.txt")}));
    }

    // Each folder command takes its own list; a bare drive is shown with a separator.
    void seznamyMP_data()
    {
        QTest::addColumn<QString>("prikaz");
        QTest::addColumn<QStringList>("ocekavano");
        QTest::newRow("used, open") << "MSOpenZ" << QStringList{QStringLiteral("MP1=/pouzity/"), QStringLiteral("MP2=/druhy/")};
        QTest::newRow("used, save") << "MSSaveTo" << QStringList{QStringLiteral("MP1=/pouzity/"), QStringLiteral("MP2=/druhy/")};
        QTest::newRow("favourite, open") << "MSOpenZF" << QStringList{QStringLiteral("MP1=C:/"), QStringLiteral("MP2=/oblibeny/")};
        QTest::newRow("favourite, save") << "MSSaveToF" << QStringList{QStringLiteral("MP1=C:/"), QStringLiteral("MP2=/oblibeny/")};
    }
    void seznamyMP()
    {
        QFETCH(QString, prikaz);
        QFETCH(QStringList, ocekavano);
        m_fh->NewMemo(QStringLiteral("new.txt"));
        napln(ini(), Ini::HistorieAdr, {QStringLiteral("/pouzity/"), QStringLiteral("/druhy/")});
        napln(ini(), Ini::OblibeneAdr, {QStringLiteral("C:"), QStringLiteral("/oblibeny/")});
        QCursor::setPos(m_fh->geometry().center());
        QPoint kde;
        QCOMPARE(vyberZMP([&] { QVERIFY(m_fh->Spust(prikaz)); }, 0, &kde), ocekavano);
        QCOMPARE(kde, QCursor::pos());
        QVERIFY(SouborDlgSeam::Zaznamy().isEmpty());
    }

    // Open from and save into a folder: the dialog starts there; F11 and Ctrl+F12 reach
    // the commands from the keyboard.
    void otevritUlozitDo()
    {
        pis(cesta(QStringLiteral("pouzity/v.txt")), "v");
        QDir().mkpath(cesta(QStringLiteral("oblibeny")));
        napln(ini(), Ini::HistorieAdr, {QStringLiteral("/jinam/"), adr(QStringLiteral("pouzity"))});
        napln(ini(), Ini::OblibeneAdr, {adr(QStringLiteral("oblibeny"))});
        SouborDlgSeam::Skriptuj({{cesta(QStringLiteral("pouzity/v.txt"))}});
        vyberZMP([&] { QTest::keyClick(m_fh.get(), Qt::Key_F11); }, 2);
        QCOMPARE(SouborDlgSeam::Zaznamy().size(), 1);
        QCOMPARE(SouborDlgSeam::Zaznamy().first().adresar, adr(QStringLiteral("pouzity")));
        QVERIFY(!SouborDlgSeam::Zaznamy().first().ulozit);
        TMEdit* m = m_fh->DejActMemo();
        QVERIFY(m);
        QCOMPARE(m->FileName, cesta(QStringLiteral("pouzity/v.txt")));

        m->setText(QStringLiteral("w"));
        SouborDlgSeam::Zaznamy().clear();
        SouborDlgSeam::Skriptuj({{cesta(QStringLiteral("oblibeny/w.txt"))}});
        vyberZMP([&] { QTest::keyClick(m_fh.get(), Qt::Key_F12, Qt::ControlModifier); }, 1);
        QCOMPARE(SouborDlgSeam::Zaznamy().size(), 1);
        QCOMPARE(SouborDlgSeam::Zaznamy().first().adresar, adr(QStringLiteral("oblibeny")));
        QVERIFY(SouborDlgSeam::Zaznamy().first().ulozit);
        QCOMPARE(m->FileName, cesta(QStringLiteral("oblibeny/w.txt")));
        QFile f(cesta(QStringLiteral("oblibeny/w.txt")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("w"));
        QVERIFY(texty().isEmpty());
    }

    // A folder that is gone: reported, no dialog, the entry stays.
    void zmizelyAdresar_data()
    {
        QTest::addColumn<QString>("prikaz");
        QTest::newRow("open") << "MSOpenZF";
        QTest::newRow("save") << "MSSaveToF";
    }
    void zmizelyAdresar()
    {
        QFETCH(QString, prikaz);
        pis(cesta(QStringLiteral("d.txt")));
        QVERIFY(otevri(QStringLiteral("d.txt")));
        napln(ini(), Ini::OblibeneAdr, {adr(QStringLiteral("pryc"))});
        ZpravaSeam::Skriptuj({TlOK});
        vyberZMP([&] { QVERIFY(m_fh->Spust(prikaz)); }, 1);
        QCOMPARE(texty(), QStringList{u"Adresář již neexistuje"_qs});
        QVERIFY(SouborDlgSeam::Zaznamy().isEmpty());
        QCOMPARE(seznam(ini(), Ini::OblibeneAdr), QStringList{adr(QStringLiteral("pryc"))});
        QCOMPARE(m_fh->focusWidget(), m_fh->DejActMemo()->sciWidget());
    }
};

KALVO_TEST_OBRAZOVKY(NedavneTest)
#include "test_nedavne.moc"
