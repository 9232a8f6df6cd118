// The user-text editor dialog on the real main window: paging, the three insertions,
// saving, deleting, the questions about unsaved text and the text editors' limits.
#include "dialogtest.h"
#include "kalvotest.h"
#include "settings/ini.h"
#include "settings/schema.h"
#include "shell/editor/tmedit.h"
#include "shell/okno/tfh.h"
#include "usertexts/html_user.h"
#include "vlastni_pomoc.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QCursor>
#include <QtTest>

namespace {
const QString Dotaz = QStringLiteral("Pokračovat bez uložení změny?");

void klik(TFHtmlUser& d, const char* tlacitko)
{
    QAction* a = d.findChild<QAction*>(QLatin1String(tlacitko));
    QVERIFY2(a, tlacitko);
    a->trigger();
}
// As the user types it: the editor is then modified.
void napis(QPlainTextEdit* r, const QString& text)
{
    r->selectAll();
    r->insertPlainText(text);
}
}  // namespace

class TestHtmlUser : public QObject, OknoTest {
    Q_OBJECT
    SkriptKlavesnice m_klav;

    QString hu() const { return m_prost->dir.path() + QStringLiteral("/kalvo_hu.dtn"); }
    QString pu() const { return m_prost->dir.path() + QStringLiteral("/kalvo_pu.dtn"); }

    TFHtmlUser* otevri(const char* prikaz = "MPHTMLUser")
    {
        if (!m_fh->Spust(QLatin1String(prikaz)))
            return nullptr;
        const QString jmeno = QLatin1String(prikaz) == QLatin1String("MIUser") ? QStringLiteral("FPASTEUser")
                                                                                : QStringLiteral("FHTMLUser");
        return m_fh->findChild<TFHtmlUser*>(jmeno);
    }
    static void ukaz(TFHtmlUser& d, int pozice, const QString& popis)
    {
        QCOMPARE(d.pozice(), pozice);
        QCOMPARE(d.EPoradi->text(), QString::number(pozice));
        QCOMPARE(d.EPopis->text(), popis);
        QCOMPARE(d.RPred->toPlainText(), popis.isEmpty() ? QString() : u'<' + popis + u'>');
    }

private slots:
    void init()
    {
        NastavPlatformuKlavesnice(&m_klav);
        Priprav();
        // The guard's required layout is the active one: copying asks nothing.
        IniDavka ini(m_prost->ini());
        ini.pis(Ini::Nastaveni, Ini::UlozCZCislo, QStringLiteral("0405"));
        ini.Uloz();
        Ukaz();
    }
    void cleanup()
    {
        if (TMEdit* m = m_fh->DejActMemo())
            m->DocState = 0;
        Zrus();
    }

    void jedenNaSeznam()
    {
        TFHtmlUser* h = otevri();
        QVERIFY(h);
        QCOMPARE(h->windowTitle(), QStringLiteral("Kalvo - HTML - vlastní"));
        QVERIFY(h->isVisible());
        QVERIFY(!h->isModal());
        QCOMPARE(otevri(), h);
        TFHtmlUser* v = otevri("MIUser");
        QVERIFY(v && v != h);
        QCOMPARE(v->windowTitle(), QStringLiteral("Kalvo - VLOŽIT - vlastní"));
        QCOMPARE(v->sekce(), QStringLiteral("PASTEUser"));
        QCOMPARE(m_fh->findChildren<TFHtmlUser*>().size(), 2);
        // Saved in its own list's file.
        v->RPred->setPlainText(QStringLiteral("vložit"));
        klik(*v, "SAPrepis");
        QCOMPARE(PocetZaznamu(pu()), 1);
        QCOMPARE(PocetZaznamu(hu()), 0);
    }

    void chybiSoubor()
    {
        TFHtmlUser* d = otevri();
        QVERIFY(d);
        ukaz(*d, 1, QString());
        QVERIFY(!d->CBPrepsat->isChecked());
        d->EPopis->setText(QStringLiteral("tučně"));
        d->RPred->setPlainText(QStringLiteral("<B>"));
        d->RZa->setPlainText(QStringLiteral("</B>"));
        d->CBPrepsat->setChecked(true);
        klik(*d, "SAPrepis");
        QVERIFY(!d->JeZmena());
        QCOMPARE(PocetZaznamu(hu()), 1);
        int p = 1;
        TVlastniZaznam z;
        QVERIFY(CtiZaznam(p, hu(), z));
        QCOMPARE(z, zaznam(QStringLiteral("tučně"), QStringLiteral("<B>"), QStringLiteral("</B>"), true));
    }

    void dalsiNaKonci()
    {
        zapisPopisy(hu(), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        TFHtmlUser* d = otevri();
        QVERIFY(d);
        klik(*d, "SPosl");
        ukaz(*d, 3, QStringLiteral("C"));
        // Changed text: asked; No keeps the change.
        napis(d->RPred, QStringLiteral("jiný"));
        ZpravaSeam::Pridej(TlNe);
        klik(*d, "SDalsi");
        QCOMPARE(Zpravy(), QStringList({Dotaz}));
        QCOMPARE(d->RPred->toPlainText(), QStringLiteral("jiný"));
        ZpravaSeam::Pridej(TlAno);
        klik(*d, "SDalsi");
        ukaz(*d, 3, QStringLiteral("C"));
        klik(*d, "SPredch");
        ukaz(*d, 2, QStringLiteral("B"));
        klik(*d, "SPrvni");
        klik(*d, "SPredch");
        ukaz(*d, 1, QStringLiteral("A"));
        QCOMPARE(Zpravy().size(), 2);
    }

    void jenPopisSeNepta()
    {
        zapisPopisy(hu(), {QStringLiteral("A"), QStringLiteral("B")});
        TFHtmlUser* d = otevri();
        QVERIFY(d);
        d->EPopis->setText(QStringLiteral("změna"));
        d->CBPrepsat->setChecked(true);
        QVERIFY(!d->JeZmena());
        klik(*d, "SDalsi");
        QVERIFY(Zpravy().isEmpty());
        ukaz(*d, 2, QStringLiteral("B"));
        QCOMPARE(popisy(hu()), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    }

    void pridejZaPozici2()
    {
        zapisPopisy(hu(), {QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"), QStringLiteral("R4"), QStringLiteral("R5")});
        TMEdit* m = m_fh->DejActMemo();
        QVERIFY(m);
        m_fh->ObnovMenu(QStringLiteral("MTVlastni"));   // built once before the change
        TFHtmlUser* d = otevri();
        QVERIFY(d);
        klik(*d, "SDalsi");
        d->EPopis->setText(QStringLiteral("X"));
        d->RPred->setPlainText(QStringLiteral("<X>"));
        klik(*d, "SAPZa");
        QVERIFY(Zpravy().isEmpty());
        ukaz(*d, 3, QStringLiteral("X"));
        QCOMPARE(popisy(hu()), QStringList({QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("X"), QStringLiteral("R3"), QStringLiteral("R4"), QStringLiteral("R5")}));
        // The Html submenu shows the new order when next opened, and so do the two other insertions.
        m_fh->ObnovMenu(QStringLiteral("MTVlastni"));
        QStringList menu;
        for (QAction* a : m_fh->menu(QStringLiteral("MTVlastni"))->actions().mid(1))
            menu << a->text();
        QCOMPARE(menu, popisy(hu()));
        d->EPopis->setText(QStringLiteral("Y"));
        klik(*d, "SAPNa");
        QCOMPARE(d->pozice(), 3);
        d->EPopis->setText(QStringLiteral("Z"));
        klik(*d, "SAPKonec");
        QCOMPARE(d->pozice(), 8);
        QCOMPARE(popisy(hu()), QStringList({QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("Y"), QStringLiteral("X"), QStringLiteral("R3"), QStringLiteral("R4"), QStringLiteral("R5"), QStringLiteral("Z")}));
    }

    void odstran_data()
    {
        QTest::addColumn<QStringList>("pred");
        QTest::addColumn<int>("pozice");
        QTest::addColumn<int>("odpoved");
        QTest::addColumn<QStringList>("po");
        QTest::addColumn<int>("ukazana");
        QTest::addColumn<QString>("popis");
        QTest::newRow("last of three") << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")} << 3 << int(TlAno) << QStringList{QStringLiteral("A"), QStringLiteral("B")} << 2 << "B";
        QTest::newRow("middle") << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")} << 2 << int(TlAno) << QStringList{QStringLiteral("A"), QStringLiteral("C")} << 2 << "C";
        QTest::newRow("the only one") << QStringList{QStringLiteral("A")} << 1 << int(TlAno) << QStringList{} << 1 << "";
        QTest::newRow("answered No") << QStringList{QStringLiteral("A"), QStringLiteral("B")} << 2 << int(TlNe) << QStringList{QStringLiteral("A"), QStringLiteral("B")} << 2 << "B";
        QTest::newRow("empty file") << QStringList{} << 1 << int(TlAno) << QStringList{} << 1 << "";
    }
    void odstran()
    {
        QFETCH(QStringList, pred);
        QFETCH(int, pozice);
        QFETCH(int, odpoved);
        QFETCH(QStringList, po);
        QFETCH(int, ukazana);
        QFETCH(QString, popis);
        zapisPopisy(hu(), pred);
        TFHtmlUser* d = otevri();
        QVERIFY(d);
        for (int i = 1; i < pozice; ++i)
            klik(*d, "SDalsi");
        ZpravaSeam::Pridej(odpoved);
        klik(*d, "SADelete");
        QCOMPARE(Zpravy(), QStringList({QStringLiteral("Opravdu vymazat?")}));
        QCOMPARE(popisy(hu()), po);
        ukaz(*d, ukazana, popis);
        if (QFile::exists(hu()))
            QCOMPARE(QFileInfo(hu()).size(), qint64(po.size()) * Zaznam::Velikost);
    }

    void zavreniSeZmenami()
    {
        TFHtmlUser* d = otevri();
        QVERIFY(d);
        napis(d->RZa, QStringLiteral("neuloženo"));
        ZpravaSeam::Pridej(TlNe);
        QVERIFY(!d->close());
        QVERIFY(d->isVisible());
        QCOMPARE(d->RZa->toPlainText(), QStringLiteral("neuloženo"));
        // Escape asks the same.
        ZpravaSeam::Pridej(TlNe);
        QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(d->isVisible());
        QCOMPARE(Zpravy(), QStringList({Dotaz, Dotaz}));
        QPointer<TFHtmlUser> p = d;
        ZpravaSeam::Pridej(TlAno);
        QVERIFY(d->close());
        QTRY_VERIFY(!p);
        QVERIFY(!m_fh->findChild<TFHtmlUser*>());
        const IniDavka ini(m_prost->ini());
        QCOMPARE(ini.ctiCislo(QStringLiteral("HTMLUser"), Ini::State, 0), 2);
        // Opened again it starts at record 1.
        QVERIFY(otevri());
    }

    // The main window asks each dialog with unsaved text before anything closes.
    void zavreniOkna_data()
    {
        QTest::addColumn<bool>("zmenaHtml");
        QTest::addColumn<bool>("zmenaVlozit");
        QTest::addColumn<QList<int>>("odpovedi");
        QTest::addColumn<int>("dotazu");
        QTest::addColumn<bool>("zavreno");
        QTest::addColumn<int>("zustava");   // dialogs left open
        QTest::newRow("nothing typed") << false << false << QList<int>{} << 0 << true << 0;
        QTest::newRow("No keeps window and dialog") << true << false << QList<int>{TlNe} << 1 << false << 2;
        QTest::newRow("Yes lets it close") << true << false << QList<int>{TlAno} << 1 << true << 0;
        QTest::newRow("both typed, Yes then No") << true << true << QList<int>{TlAno, TlNe} << 2 << false << 1;
        QTest::newRow("both typed, Yes twice") << true << true << QList<int>{TlAno, TlAno} << 2 << true << 0;
    }
    void zavreniOkna()
    {
        QFETCH(bool, zmenaHtml);
        QFETCH(bool, zmenaVlozit);
        QFETCH(QList<int>, odpovedi);
        QFETCH(int, dotazu);
        QFETCH(bool, zavreno);
        QFETCH(int, zustava);
        QPointer<TFHtmlUser> h = otevri();
        QPointer<TFHtmlUser> v = otevri("MIUser");
        QVERIFY(h && v);
        if (zmenaHtml)
            napis(h->RPred, QStringLiteral("před"));
        if (zmenaVlozit)
            napis(v->RPred, QStringLiteral("vložit"));
        for (int o : odpovedi)
            ZpravaSeam::Pridej(o);
        QCOMPARE(m_fh->close(), zavreno);
        QCOMPARE(Zpravy().size(), dotazu);
        QCOMPARE(m_fh->isVisible(), !zavreno);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int otevreno = 0;
        for (TFHtmlUser* d : {h.data(), v.data()})
            if (d && d->isVisible()) {
                ++otevreno;
                QCOMPARE(d->JeZmena(), d == h ? zmenaHtml : zmenaVlozit);
            }
        QCOMPARE(otevreno, zustava);
    }

    void useky()
    {
        // 251 characters with a line break: the break is one stored CR; a stored CR LF
        // shows as one break and, once saved, is stored as CR.
        TFHtmlUser* d = otevri();
        QVERIFY(d);
        const QString t = QString(200, u'a') + u'\n' + QString(50, u'b');
        d->RPred->setPlainText(t);
        d->RPred->selectAll();
        const TVlastniZaznam z = d->NaplnZaznam();
        QCOMPARE(z.Pred[0], QString(200, u'a') + u'\r' + QString(49, u'b'));
        QCOMPARE(z.Pred[1], QStringLiteral("b"));
        QCOMPARE(z.Pred[2], QString());
        QVERIFY(!d->RPred->textCursor().hasSelection());

        int p = 1;
        QVERIFY(VlozZaznam(p, hu(), zaznam(QStringLiteral("r"), QStringLiteral("x\r\ny\rz"))));
        klik(*d, "SPrvni");
        QCOMPARE(d->RPred->toPlainText(), QStringLiteral("x\ny\nz"));
        QCOMPARE(d->RPred->document()->blockCount(), 3);
        QCOMPARE(d->NaplnZaznam().Pred[0], QStringLiteral("x\ry\rz"));
    }

    void limitAKontext()
    {
        TFHtmlUser* d = otevri();
        QVERIFY(d);
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        QPlainTextEdit* r = d->RPred;
        r->setFocus();
        QTRY_VERIFY(r->hasFocus());
        // Pasting fills up to 10 000 characters; a key beyond them types nothing.
        QApplication::clipboard()->setText(QString(10005, u'x'));
        QTest::keyClick(r, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(r->document()->characterCount() - 1, 10000);
        QTest::keyClick(r, Qt::Key_Y);
        QTest::keyClick(r, Qt::Key_Return);
        QCOMPARE(r->document()->characterCount() - 1, 10000);
        QVERIFY(!r->toPlainText().contains(u'y'));

        r->setPlainText(QStringLiteral("žluťoučký kůň"));
        d->ObnovKontext();
        QVERIFY(!d->MKopirovat->isEnabled());
        QVERIFY(!d->MZpet->isEnabled());
        QVERIFY(d->MVlozit->isEnabled());
        QTest::keyClick(r, Qt::Key_A, Qt::ControlModifier);
        d->ObnovKontext();
        for (QAction* a : {d->MVelka, d->MMala, d->MKopirovat, d->MVyjmout, d->MOdstranit, d->MOznacitVse})
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        QTest::keyClick(r, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(r->toPlainText(), QStringLiteral("ŽLUŤOUČKÝ KŮŇ"));
        QCOMPARE(r->textCursor().selectedText(), QStringLiteral("ŽLUŤOUČKÝ KŮŇ"));
        QTest::keyClick(r, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ŽLUŤOUČKÝ KŮŇ"));
        QTest::keyClick(r, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(r->toPlainText(), QStringLiteral("žluťoučký kůň"));
        // Without the focus in the active editor every item is disabled.
        d->EPopis->setFocus();
        QTRY_VERIFY(!r->hasFocus());
        d->ObnovKontext();
        for (QAction* a : d->PMenu->actions())
            QVERIFY2(a->isSeparator() || !a->isEnabled(), qPrintable(a->text()));
        // The layout guard refused: nothing copied.
        m_klav.cislo = QStringLiteral("0409");
        r->setFocus();
        QTRY_VERIFY(r->hasFocus());
        QApplication::clipboard()->clear();
        r->selectAll();
        ZpravaSeam::Pridej(TlNe);
        QTest::keyClick(r, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString());
        QCOMPARE(Zpravy().size(), 1);
    }

    // The second list's dialog does not open on top of the first: where both would stand
    // at one place it moves a title bar away, within the screen; elsewhere it stays.
    void druhyVedle_data()
    {
        QTest::addColumn<QRect>("html");      // stored places; none: centred over the window
        QTest::addColumn<QRect>("vlozit");
        QTest::addColumn<bool>("odsunut");
        const QRect plocha = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect roh(plocha.right() + 1 - 472, plocha.bottom() + 1 - 333, 472, 333);
        QTest::newRow("nothing stored") << QRect() << QRect() << true;
        QTest::newRow("stored alike") << QRect(60, 40, 472, 333) << QRect(60, 40, 472, 333) << true;
        QTest::newRow("stored close") << QRect(60, 40, 472, 333) << QRect(70, 45, 400, 300) << true;
        QTest::newRow("stored apart") << QRect(10, 10, 300, 200) << QRect(320, 250, 300, 200) << false;
        QTest::newRow("at the screen's corner") << roh << roh << true;
    }
    void druhyVedle()
    {
        QFETCH(QRect, html);
        QFETCH(QRect, vlozit);
        QFETCH(bool, odsunut);
        IniDavka ini(m_prost->ini());
        for (const auto& [sekce, r] : {std::pair{QStringLiteral("HTMLUser"), html}, std::pair{QStringLiteral("PASTEUser"), vlozit}}) {
            if (r.isNull())
                continue;
            ini.pisCislo(sekce, Ini::State, 2);
            ini.pisCislo(sekce, Ini::Left, r.x());
            ini.pisCislo(sekce, Ini::Top, r.y());
            ini.pisCislo(sekce, Ini::OknoWidth, r.width());
            ini.pisCislo(sekce, Ini::OknoHeight, r.height());
        }
        ini.Uloz();
        TFHtmlUser* h = otevri();
        TFHtmlUser* v = otevri("MIUser");
        QVERIFY(h && v);
        const QRect prvni = h->frameGeometry();
        const QRect druhy = v->frameGeometry();
        if (odsunut) {
            QVERIFY2(qAbs(druhy.left() - prvni.left()) >= 20 && qAbs(druhy.top() - prvni.top()) >= 20,
                     qPrintable(QStringLiteral("%1,%2 over %3,%4").arg(druhy.left()).arg(druhy.top()).arg(prvni.left()).arg(prvni.top())));
            QVERIFY(v->screen()->availableGeometry().contains(druhy));
        } else {
            QCOMPARE(v->pos(), vlozit.topLeft());
        }
        QCOMPARE(h->frameGeometry(), prvni);   // the first stays where it was
        QCOMPARE(druhy.size(), v->frameGeometry().size());
    }

    // The dialog's status line shows the hint of the focused field, over the hint of what
    // the mouse is on while it is there.
    void napovedaPole_data()
    {
        QTest::addColumn<QString>("pole");
        QTest::addColumn<int>("zalozka");
        QTest::addColumn<QString>("napoveda");
        QTest::newRow("description") << "EPopis" << 0 << "Zadej popis HTML kódu";
        QTest::newRow("overwrite") << "CBPrepsat" << 0 << "Vybraný text bude přepsán zadaným HTML kódem";
        QTest::newRow("before")
            << "RPred" << 0 << "Zadej HTML kód, který bude vložen před označený text - limit 10000 znaků";
        QTest::newRow("after") << "RZa" << 1 << "Zadej HTML kód, který bude vložen za označený text - limit 10000 znaků";
        QTest::newRow("tab bar, nothing to say") << "qt_tabwidget_tabbar" << 0 << "";
    }
    void napovedaPole()
    {
        QFETCH(QString, pole);
        QFETCH(int, zalozka);
        QFETCH(QString, napoveda);
        // The mouse away from where the dialog opens: over a button it would show its hint.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
        TFHtmlUser* d = otevri();
        QVERIFY(d);
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        auto* stav = d->findChild<QStatusBar*>(QStringLiteral("Stav"));
        QVERIFY(stav);
        QVERIFY(stav->isVisible());
        d->RPred->setFocus();
        QTRY_COMPARE(stav->currentMessage(), d->RPred->statusTip());
        d->Zalozky->setCurrentIndex(zalozka);
        auto* w = d->findChild<QWidget*>(pole);
        QVERIFY(w);
        w->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->hasFocus());
        QCOMPARE(stav->currentMessage(), napoveda);
        // The mouse on a toolbar button, then off it again.
        QWidget* tlacitko = d->Akce->widgetForAction(d->findChild<QAction*>(QStringLiteral("SAPrepis")));
        QVERIFY(tlacitko);
        QStatusTipEvent na(tlacitko->statusTip());
        QApplication::sendEvent(tlacitko, &na);
        QCOMPARE(stav->currentMessage(), QStringLiteral("Uloží změny v položce"));
        QStatusTipEvent pryc{QString()};
        QApplication::sendEvent(tlacitko, &pryc);
        QCOMPARE(stav->currentMessage(), napoveda);
    }
};

QTEST_MAIN(TestHtmlUser)
#include "test_html_user.moc"
