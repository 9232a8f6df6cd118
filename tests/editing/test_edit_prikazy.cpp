// The editing commands on the real main window and editor.
#include "clipboard/schranka.h"
#include "kalvotest.h"
#include "settings/ini.h"
#include "settings/klavesnice.h"
#include "settings/schema.h"
#include "shell/okno/tfh.h"
#include "shell/editor/tmedit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QLocale>
#include <QMenu>
#include <QtTest>

namespace {
// Texts are written with '\n' for the editor's '\r'; [ and ] mark the selection.
QString cr(QString s)
{
    return s.replace(QLatin1Char('\n'), QLatin1Char('\r'));
}

struct Oznaceny {
    QString text;
    int start;
    int delka;
};

Oznaceny rozloz(const QString& s)
{
    QString t = cr(s);
    const int a = int(t.indexOf(QLatin1Char('[')));
    t.remove(a, 1);
    const int b = int(t.indexOf(QLatin1Char(']')));
    t.remove(b, 1);
    return {t, a, b - a};
}

void nastav(TMEdit& m, const Oznaceny& o)
{
    m.setText(o.text);
    m.setSel(o.start, o.delka);
}
}  // namespace

class EditPrikazyTest : public QObject, OknoTest {
    Q_OBJECT
    SkriptKlavesnice m_klav;
    TMEdit* m_m = nullptr;

private slots:
    void init();
    void cleanup();
    void prikaz_data();
    void prikaz();
    void klavesou();
    void strazOdmita();
    void kopirovani();
    void bezZmeny_data();
    void bezZmeny();
    void zalamovani();
    void nepridavat();
    void bezDokumentu();
    void kontextAAlternativy();
};

void EditPrikazyTest::init()
{
    NastavPlatformuKlavesnice(&m_klav);
    m_klav.cislo = QStringLiteral("0405");
    Priprav();
    Ukaz();   // opens the empty start document
    m_m = m_fh->DejActMemo();
    QVERIFY(m_m);
    QApplication::clipboard()->clear();
}

void EditPrikazyTest::cleanup()
{
    m_m = nullptr;
    Zrus();
    NastavNepridavatDoSchranky(false);
}

// Each command on a marked text: the result with its selection, one undo step
// back to the original and one redo forward again.
void EditPrikazyTest::prikaz_data()
{
    QTest::addColumn<QString>("prikaz");
    QTest::addColumn<QString>("pred");
    QTest::addColumn<QString>("po");
    QTest::newRow("vpravo radky 3 az 5")
        << "MEVpravo" << u"1\n2\ntře[tí\nčtvrtý\npá]tý\n6"_qs << u"1\n2\n tře[tí\n čtvrtý\n pá]tý\n6"_qs;
    QTest::newRow("vpravo vyber konci zlomem")
        << "MEVpravo" << u"[ab\ncd\n]ef"_qs << u" [ab\n cd\n]ef"_qs;
    QTest::newRow("vlevo mezera a tabulator")
        << "MEVlevo" << u" 1\n 2\n tře[tí\n\tčtvrtý\n pá]tý\n 6"_qs << u" 1\n 2\ntře[tí\n\tčtvrtý\npá]tý\n 6"_qs;
    QTest::newRow("vlevo od zacatku radku") << "MEVlevo" << u"[ ab\n c]d"_qs << u"[ab\nc]d"_qs;
    QTest::newRow("velka") << "MEPVseVel" << u"x [žluťoučký kůň] y"_qs << u"x ŽLUŤOUČKÝ KŮŇ[] y"_qs;
    QTest::newRow("mala") << "MEPVseMal" << u"[ŁÓDŹ]"_qs << u"ŁódŹ[]"_qs;
    QTest::newRow("bez diakritiky") << "MeBezdia" << u"[Příliš žluťoučký kůň úpěl ďábelské ódy « ß °]"_qs
                                    << u"Prilis zlutoucky kun upel dabelske ody « ß °[]"_qs;
    QTest::newRow("vyjmout") << "MECut" << u"ab[c\nd]ef"_qs << u"ab[]ef"_qs;
    QTest::newRow("odstranit vyber") << "MEDelete" << u"ab[cd]ef"_qs << u"ab[]ef"_qs;
    QTest::newRow("odstranit znak") << "MEDelete" << u"ab[]čdef"_qs << u"ab[]def"_qs;
    QTest::newRow("odstranit znak mimo BMP") << "MEDelete" << u"a[]\U0001D11Eb"_qs << u"a[]b"_qs;
    QTest::newRow("vlozit") << "MEInsert" << u"ab[cd]ef"_qs << u"abX\nY[]ef"_qs;
    QTest::newRow("vymazat radek") << "MERadkapryc" << u"a\nb[b\nc]c\nd"_qs << u"a\n[]cc\nd"_qs;
    QTest::newRow("vymazat posledni radek") << "MERadkapryc" << u"a\nb[]b"_qs << u"a\n[]"_qs;
    QTest::newRow("prazdne radky od radku 1")
        << "MEPrazdnRadkPryc" << u"[]prvni\n\ndruhy\n\n\ntreti\n"_qs << u"prvni\ndruhy\n[]treti\n"_qs;
    QTest::newRow("prazdne radky od kurzoru")
        << "MEPrazdnRadkPryc" << u"a\n\nb[b]\n\n\nc\n"_qs << u"a\n\nbb\n[]c\n"_qs;
    QTest::newRow("datum") << "MIDatum" << u"a[b]c"_qs << u"a{D}[]c"_qs;
}

void EditPrikazyTest::prikaz()
{
    QFETCH(QString, prikaz);
    QFETCH(QString, pred);
    QFETCH(QString, po);
    QApplication::clipboard()->setText(QStringLiteral("X\nY"));
    po.replace(QLatin1String("{D}"), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    const Oznaceny p = rozloz(pred);
    const Oznaceny o = rozloz(po);
    nastav(*m_m, p);
    m_m->emptyUndo();
    m_m->DocState = 2;

    QVERIFY(m_fh->Spust(prikaz));
    QCOMPARE(m_m->text(), o.text);
    QCOMPARE(m_m->selStart(), o.start);
    QCOMPARE(m_m->selLength(), o.delka);
    QCOMPARE(m_m->DocState, 3);

    QVERIFY(m_fh->Spust(QStringLiteral("MEUndo")));
    QCOMPARE(m_m->text(), p.text);
    QVERIFY(!m_m->canUndo());
    QVERIFY(m_fh->Spust(QStringLiteral("MERedo")));
    QCOMPARE(m_m->text(), o.text);
}

void EditPrikazyTest::klavesou()
{
    // The shortcuts reach the commands through the main window, not Scintilla's own keys.
    nastav(*m_m, rozloz(u"[žluť]\nkůň"_qs));
    QTest::keyClick(m_m->sciWidget(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_m->text(), cr(u"ŽLUŤ\nkůň"_qs));
    QTest::keyClick(m_m->sciWidget(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(m_m->text(), cr(u"kůň"_qs));
    QTest::keyClick(m_m->sciWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_m->sciWidget(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_m->text(), cr(u" kůň"_qs));
    QTest::keyClick(m_m->sciWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_m->text(), cr(u"kůň"_qs));
}

void EditPrikazyTest::strazOdmita()
{
    // Warning mode with another layout active; the user answers No every time.
    PisIniText(m_prost->ini(), Ini::Nastaveni, Ini::UlozCZCislo, QStringLiteral("0405"));
    PisIniLog(m_prost->ini(), Ini::Nastaveni, Ini::UlozCZ, false);
    m_klav.cislo = QStringLiteral("0409");
    const Oznaceny p = rozloz(u"a\n[bc\nd]e\nf"_qs);
    QApplication::clipboard()->setText(QStringLiteral("puvodni"));
    for (const char* prikaz : {"MECopy", "MECut", "MEVpravo", "MEVlevo", "MEPVseVel", "MEPVseMal", "MeBezdia"}) {
        ZpravaSeam::Skriptuj({TlNe});
        nastav(*m_m, p);
        m_fh->Spust(QString::fromLatin1(prikaz));
        QCOMPARE(ZpravaSeam::Zaznamy().size(), 1);
        QCOMPARE(m_m->text(), p.text);
        QCOMPARE(m_m->selStart(), p.start);
        QCOMPARE(m_m->selLength(), p.delka);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("puvodni"));
    }
    // Yes lets the copy through.
    ZpravaSeam::Skriptuj({TlAno});
    m_fh->Spust(QStringLiteral("MECopy"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("bc\nd"));
}

void EditPrikazyTest::kopirovani()
{
    // The clipboard gets the platform's line breaks; the document stays as it was.
    const Oznaceny p = rozloz(u"a[č\nř]b"_qs);
    nastav(*m_m, p);
    m_m->DocState = 0;
    QVERIFY(m_fh->Spust(QStringLiteral("MECopy")));
    QCOMPARE(QApplication::clipboard()->text(), u"č\nř"_qs);
    QCOMPARE(m_m->text(), p.text);
    QCOMPARE(m_m->DocState, 0);
    // Pasting puts the caret after the text, with nothing selected.
    m_m->setSel(m_m->length(), 0);
    QVERIFY(m_fh->Spust(QStringLiteral("MEInsert")));
    QCOMPARE(m_m->text(), cr(u"ač\nřbč\nř"_qs));
    QCOMPARE(m_m->selStart(), m_m->length());
    QCOMPARE(m_m->selLength(), 0);
}

// Commands with nothing to do leave the document unmodified, with no undo step.
void EditPrikazyTest::bezZmeny_data()
{
    QTest::addColumn<QString>("prikaz");
    QTest::addColumn<QString>("text");
    QTest::newRow("odstranit na konci") << "MEDelete" << u"abc[]"_qs;
    QTest::newRow("velka uz velka") << "MEPVseVel" << u"[ŽLUŤ 1 ł]"_qs;
    QTest::newRow("bez diakritiky bez ni") << "MeBezdia" << u"[abc « ß °]"_qs;
    QTest::newRow("vlevo bez mezer") << "MEVlevo" << u"[a\n\tb]"_qs;
    QTest::newRow("prazdne radky zadne") << "MEPrazdnRadkPryc" << u"[]a\n \nb\n"_qs;
    QTest::newRow("vymazat prazdny posledni radek") << "MERadkapryc" << u"a\n[]"_qs;
}

void EditPrikazyTest::bezZmeny()
{
    QFETCH(QString, prikaz);
    QFETCH(QString, text);
    const Oznaceny p = rozloz(text);
    nastav(*m_m, p);
    m_m->emptyUndo();
    m_m->DocState = 0;
    m_fh->Spust(prikaz);
    QCOMPARE(m_m->text(), p.text);
    QCOMPARE(m_m->DocState, 0);
    QVERIFY(!m_m->canUndo());
}

void EditPrikazyTest::zalamovani()
{
    // Wrapping belongs to each document and never marks it modified.
    m_m->setText(QStringLiteral("abc def"));
    m_m->DocState = 0;
    m_m->setSel(4, 2);
    const bool puvodni = m_m->wrap();
    QAction* a = m_fh->akce(QStringLiteral("MVZalom"));
    QVERIFY(m_fh->Spust(QStringLiteral("MVZalom")));
    QCOMPARE(m_m->wrap(), !puvodni);
    QCOMPARE(a->isChecked(), !puvodni);
    QCOMPARE(m_m->DocState, 0);
    QCOMPARE(m_m->selStart(), 4);
    QCOMPARE(m_m->selLength(), 2);

    TMEdit* druhy = m_fh->NewMemo(QStringLiteral("new1.txt"));
    QCOMPARE(druhy->wrap(), puvodni);
    m_fh->ObnovMenu(QStringLiteral("MVzhled"));
    QCOMPARE(a->isChecked(), puvodni);
    QVERIFY(m_fh->Spust(QStringLiteral("MVZalom")));
    QCOMPARE(druhy->wrap(), !puvodni);
    QCOMPARE(druhy->DocState, 2);
    QVERIFY(m_fh->Spust(QStringLiteral("MVZalom")));
    QCOMPARE(druhy->wrap(), puvodni);
    QCOMPARE(m_m->wrap(), !puvodni);
}

void EditPrikazyTest::nepridavat()
{
    QAction* a = m_fh->akce(QStringLiteral("MINSNe"));
    QVERIFY(!a->isChecked());
    QVERIFY(m_fh->Spust(QStringLiteral("MINSNe")));
    QVERIFY(a->isChecked());
    QVERIFY(NepridavatDoSchranky());
    // The clipboard itself still works.
    nastav(*m_m, rozloz(u"[ab]"_qs));
    QVERIFY(m_fh->Spust(QStringLiteral("MECopy")));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ab"));
    QVERIFY(m_fh->Spust(QStringLiteral("MINSNe")));
    QVERIFY(!a->isChecked());
    QVERIFY(!NepridavatDoSchranky());
}

void EditPrikazyTest::bezDokumentu()
{
    while (TMEdit* m = m_fh->DejActMemo())
        m_fh->ZrusMemo(m);
    m_m = nullptr;
    QApplication::processEvents();
    QVERIFY(!m_fh->DejActMemo());
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QAction* zalom = m_fh->akce(QStringLiteral("MVZalom"));
    const bool zaskrt = zalom->isChecked();
    for (const char* j : {"MEUndo", "MERedo", "MEVpravo", "MEVlevo", "MEPVseVel", "MEPVseMal", "MeBezdia", "MECopy",
                          "MECut", "MEDelete", "MEInsert", "MEselAll", "MERadkapryc", "MEPrazdnRadkPryc", "MIDatum",
                          "MICas", "MVZalom"}) {
        m_fh->Spust(QString::fromLatin1(j));
        // Also run directly, as a toolbar button or a stale menu would.
        m_fh->akce(QString::fromLatin1(j))->trigger();
    }
    QVERIFY(!m_fh->DejActMemo());
    QCOMPARE(zalom->isChecked(), zaskrt);
    QCOMPARE(ZpravaSeam::Zaznamy().size(), 0);
}

void EditPrikazyTest::kontextAAlternativy()
{
    // The editor's context menu holds the Edit items in their state: copy needs a selection.
    nastav(*m_m, rozloz(u"a[]bc"_qs));
    QMenu menu;
    for (const KontextAkce& k : m_fh->prikazy().kontextMenu())
        k(*m_fh, menu, QPoint());
    QStringList jmena;
    for (QAction* a : menu.actions())
        if (a->objectName().startsWith(u"ME"))
            jmena << a->objectName();
    QCOMPARE(jmena, QStringList({QStringLiteral("MEUndo"), QStringLiteral("MERedo"), QStringLiteral("MECut"),
                                 QStringLiteral("MECopy"), QStringLiteral("MEInsert"), QStringLiteral("MEDelete"),
                                 QStringLiteral("MEselAll")}));
    QVERIFY(!m_fh->akce(QStringLiteral("MECopy"))->isEnabled());
    QVERIFY(m_fh->akce(QStringLiteral("MEselAll"))->isEnabled());
    // Shift+Delete is the cut command with its layout guard, not Scintilla's own binding.
    PisIniText(m_prost->ini(), Ini::Nastaveni, Ini::UlozCZCislo, QStringLiteral("0405"));
    PisIniLog(m_prost->ini(), Ini::Nastaveni, Ini::UlozCZ, false);
    m_klav.cislo = QStringLiteral("0409");
    const Oznaceny p = rozloz(u"a[bc]d"_qs);
    nastav(*m_m, p);
    ZpravaSeam::Skriptuj({TlNe});
    QTest::keyClick(m_m->sciWidget(), Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(ZpravaSeam::Zaznamy().size(), 1);
    QCOMPARE(m_m->text(), p.text);
    ZpravaSeam::Skriptuj({TlAno});
    QTest::keyClick(m_m->sciWidget(), Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(m_m->text(), QStringLiteral("ad"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("bc"));
}

QTEST_MAIN(EditPrikazyTest)
#include "test_edit_prikazy.moc"
