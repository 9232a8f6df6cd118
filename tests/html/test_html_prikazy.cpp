// The Html menu's commands on the real main window: insertion into an editor,
// the descriptions option, the refresh, the new page.
#include "html/html_menu.h"
#include "kalvotest.h"
#include "html/html_prikazy.h"
#include "common/dejadresar.h"
#include "shell/okno/tfh.h"
#include "shell/editor/tmedit.h"
#include "common/zpravadlg.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class HtmlPrikazyTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void bezDokumentu();
    void obnovaMenu();
    void vlozeni_data();
    void vlozeni();
    void jedenKrokZpet();
    void novaStranka();

private:
    void zavriVse();
    TMEdit* dokument(const QString& sVyberem);
    QString sVyberem(TMEdit* m) const;
    QString titulek(TMEdit* m) const;

    QTemporaryDir m_dir;
    std::unique_ptr<TFH> m_fh;
};

void HtmlPrikazyTest::init()
{
    QVERIFY(m_dir.isValid());
    NastavAdresar(m_dir.path());
    ZpravaSeam::Skriptuj({});
    m_fh = std::make_unique<TFH>();
    QVERIFY(UkazOkno(*m_fh));
    QVERIFY(QTest::qWaitForWindowExposed(m_fh.get()));
    zavriVse();
}

void HtmlPrikazyTest::cleanup()
{
    zavriVse();
    m_fh.reset();
    ZpravaSeam::Konec();
}

void HtmlPrikazyTest::zavriVse()
{
    while (TMEdit* m = m_fh->DejMEdit(0))
        m_fh->ZrusMemo(m);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A saved document whose text and selection are written as "ab{cd}ef".
TMEdit* HtmlPrikazyTest::dokument(const QString& sVyberem)
{
    QString t = sVyberem;
    const int s = t.indexOf(u'{');
    t.remove(s, 1);
    const int e = t.indexOf(u'}');
    t.remove(e, 1);
    TMEdit* m = m_fh->NewMemo(m_dir.filePath(QStringLiteral("a.txt")));
    m->setText(t);
    m->emptyUndo();
    m->DocState = 0;
    m_fh->NastavTitulek(m);
    m->setSel(s, e - s);
    return m;
}

QString HtmlPrikazyTest::sVyberem(TMEdit* m) const
{
    QString t = m->text();
    t.insert(m->selStart() + m->selLength(), u'}');
    t.insert(m->selStart(), u'{');
    return t;
}

QString HtmlPrikazyTest::titulek(TMEdit* m) const
{
    auto* tabs = m_fh->findChild<QTabWidget*>();
    return tabs->tabText(tabs->indexOf(m));
}

// Every catalogue command and F2 leave a window without documents as it is.
void HtmlPrikazyTest::bezDokumentu()
{
    for (const MenuRadek& r : HtmlMenuRadky())
        if (r.priznaky & (MpHtmlB | MpHtmlS))
            m_fh->akce(QString::fromLatin1(r.jmeno))->trigger();
    QTest::keyClick(m_fh.get(), Qt::Key_F2);
    QCOMPARE(m_fh->pocetMemo(), 0);
    QVERIFY(ZpravaSeam::Zaznamy().isEmpty());
}

void HtmlPrikazyTest::obnovaMenu()
{
    auto polozka = [&](const char* jmeno) {
        QMenu* sub = m_fh->menu(QString::fromLatin1(jmeno));
        return sub ? sub->menuAction() : m_fh->akce(QString::fromLatin1(jmeno));
    };
    const QList<const char*> sDokumentem = {"MTVlastni", "MTBody", "MTHr", "MTTable", "MTP", "MTPoznamka",
                                            "MTBarva", "MTZavorky", "MTInfoAnoNE"};
    m_fh->ObnovMenu(QStringLiteral("MHtml"));
    for (const char* j : sDokumentem)
        QVERIFY2(!polozka(j)->isEnabled(), j);
    QVERIFY(polozka("MTNovy")->isEnabled());
    QVERIFY(polozka("MTView")->isEnabled());

    dokument(QStringLiteral("{}"));
    m_fh->ObnovMenu(QStringLiteral("MHtml"));
    for (const char* j : sDokumentem)
        QVERIFY2(polozka(j)->isEnabled(), j);
}

void HtmlPrikazyTest::vlozeni_data()
{
    QTest::addColumn<QString>("pred");
    QTest::addColumn<QString>("akce");
    QTest::addColumn<bool>("popis");
    QTest::addColumn<QString>("po");

    QTest::newRow("body, descriptions off") << "x{}" << "MTBody" << false
        << "x\r<BODY [BACKGROUND=\"URL/soubor\"] [BGCOLOR=\"#RRGGBB\"] [TEXT=\"#RRGGBB\"]\r"
           "[LINK=\"#RRGGBB\"] [VLINK=\"#RRGGBB\"] [ALINK=\"#RRGGBB\"]>\r{}\r</BODY>";
    QTest::newRow("body, descriptions on") << "{}" << "MTBody" << true
        << "<BODY \r[BACKGROUND=\"Zadej obrázek, který bude zobrazen pod dokumentem:URL/soubor\"]\r"
           "[BGCOLOR=\"Zadej barvu pozadí:#RRGGBB\"]\r[TEXT=\"Zadej barvu textu:#RRGGBB\"]\r"
           "[LINK=\"Zadej barvu hypertextového odkazu:#RRGGBB\"]\r"
           "[VLINK=\"Zadej barvu již navštíveného odkazu:#RRGGBB\"]\r"
           "[ALINK=\"Zadej barvu právě vybraného odkazu:#RRGGBB\"]\r>\r{}\r</BODY>";
    QTest::newRow("plain item ignores descriptions") << "a {slovo} b" << "MTB" << true
                                                     << "a <B>{slovo}</B> b";
    QTest::newRow("h6 short form") << "{nadpis}" << "MTH6Par" << false
                                   << "\r<H6 [ALIGN=\"left/center/right\"]>\r{nadpis}\r</H6>";
    QTest::newRow("empty document") << "{}" << "MTTableBez" << true << "<TABLE>\r{}\r</TABLE>";
    QTest::newRow("f2") << "ab{}cdef" << "F2" << true << "ab\r<BR>\r{}cdef";

    QString radky, zbytek(4000, u'y');
    for (int i = 0; i < 2000; ++i)
        radky += QString(QStringLiteral("řádek %1\r")).arg(i);
    QTest::newRow("many lines") << QStringLiteral("{") + radky + QStringLiteral("}konec") << "MTB" << true
                                << QStringLiteral("<B>{") + radky + QStringLiteral("}</B>konec");
    QTest::newRow("long line") << QString(6000, u'x') + QStringLiteral("{}") + zbytek << "MTTableBez" << true
                               << QString(6000, u'x') + QStringLiteral("\r<TABLE>\r{}\r</TABLE>\r") + zbytek;
}

void HtmlPrikazyTest::vlozeni()
{
    QFETCH(QString, pred);
    QFETCH(QString, akce);
    QFETCH(bool, popis);
    QFETCH(QString, po);

    TMEdit* m = dokument(pred);
    if (!popis) {
        QTest::keyClick(m_fh.get(), Qt::Key_F8);
        QVERIFY(!m_fh->stav<HtmlStav>().HTMLInfoAnoNE);
        QVERIFY(!m_fh->akce(QStringLiteral("MTInfoAnoNE"))->isChecked());
    }
    if (akce == QStringLiteral("F2"))
        QTest::keyClick(m_fh.get(), Qt::Key_F2);
    else
        m_fh->akce(akce)->trigger();
    QCOMPARE(sVyberem(m), po);
    QCOMPARE(m->DocState, 1);
    QVERIFY(titulek(m).endsWith(u'*'));
}

// The two insertions come back out with one undo.
void HtmlPrikazyTest::jedenKrokZpet()
{
    TMEdit* m = dokument(QStringLiteral("ab{cd}ef"));
    m_fh->akce(QStringLiteral("MTTableBez"))->trigger();
    QCOMPARE(m->text(), QString(QStringLiteral("ab\r<TABLE>\rcd\r</TABLE>ef")));
    m->undo();
    QCOMPARE(m->text(), QString(QStringLiteral("abcdef")));
    QVERIFY(!m->canUndo());
}

void HtmlPrikazyTest::novaStranka()
{
    const QStringList kostra = {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Final//CZ\">"),
        QStringLiteral("<!--MYCHARSET=CP1250-->"),
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>Zadej titulek dokumentu</TITLE>"),
        QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">"),
        QStringLiteral("<META HTTP-EQUIV=\"description\" CONTENT=\"Zadej popis dokumentu\">"),
        QStringLiteral("<META HTTP-EQUIV=\"keywords\"    CONTENT=\"Zadej klíčová slova pro vyhledávače\">"),
        QStringLiteral("</HEAD>"),
        QStringLiteral(""),
        QStringLiteral("</HTML>"),
    };
    m_fh->akce(QStringLiteral("MTNovy"))->trigger();
    m_fh->akce(QStringLiteral("MTNovy"))->trigger();
    QCOMPARE(m_fh->pocetMemo(), 2);
    for (int i = 0; i < 2; ++i) {
        TMEdit* m = m_fh->DejMEdit(i);
        QCOMPARE(m->text(), kostra.join(u'\r') + u'\r');
        QCOMPARE(m->DocState, 2);
        QCOMPARE(m->FileName, QString(QStringLiteral("new.htm")));
        QCOMPARE(titulek(m), QString(QStringLiteral("new.htm")));
        QCOMPARE(m->selLength(), 0);
        QCOMPARE(m->selStart(), m->lineStart(9));
        QVERIFY(!m->canUndo());
    }
    m_fh->ObnovMenu(QStringLiteral("MSoubor"));
    QVERIFY(!m_fh->akce(QStringLiteral("MSUloz"))->isEnabled());

    // Untouched pages close without a question.
    QVERIFY(m_fh->Spust(QStringLiteral("MSZavrit")));
    QVERIFY(m_fh->Spust(QStringLiteral("MSZavrit")));
    QCOMPARE(m_fh->pocetMemo(), 0);
    QVERIFY(ZpravaSeam::Zaznamy().isEmpty());
}

QTEST_MAIN(HtmlPrikazyTest)
#include "test_html_prikazy.moc"
