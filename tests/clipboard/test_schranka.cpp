// The clipboard history on the real main window: what copy, cut and paste add, and
// the dialog "Kalvo - schránka" driven through its keys and buttons.
#include "clipboard/schranka.h"
#include "clipboard/tfschranka.h"
#include "dialogtest.h"
#include "kalvotest.h"
#include "shell/okno/tfh.h"
#include "shell/editor/tmedit.h"
#include "zaznamy_pomoc.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <sys/stat.h>

namespace {
// '\n' in a test text stands for the editor's '\r'; [ and ] mark a selection.
QString cr(QString s) { return s.replace(QLatin1Char('\n'), QLatin1Char('\r')); }

void nastav(TMEdit& m, const QString& s)
{
    QString t = cr(s);
    const int a = int(t.indexOf(QLatin1Char('[')));
    const int b = int(t.indexOf(QLatin1Char(']')));
    t.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    m.setText(t);
    if (a >= 0)
        m.setSel(a, b - a - 1);
}

QStringList cr(QStringList v)
{
    for (QString& s : v)
        s = cr(s);
    return v;
}
}  // namespace

class TestSchranka : public QObject, OknoTest {
    Q_OBJECT
    SkriptKlavesnice m_klav;
    TMEdit* m_m = nullptr;

    QString d() const { return m_prost->dir.path(); }

    // Opens the dialog and runs f inside it.
    void vDialogu(const std::function<void(TFSchranka&)>& f)
    {
        Obsluha<TFSchranka> o(f);
        QVERIFY(m_fh->Spust(QStringLiteral("MINSchr")));
        QCOMPARE(o.pocet, 1);
    }

private slots:
    void init()
    {
        NastavPlatformuKlavesnice(&m_klav);
        Priprav();
        Ukaz();   // opens the empty start document
        m_m = m_fh->DejActMemo();
        QVERIFY(m_m);
        QApplication::clipboard()->clear();
    }
    void cleanup()
    {
        m_m = nullptr;
        Zrus();
        NastavNepridavatDoSchranky(false);
    }

    void prikazy_data()
    {
        QTest::addColumn<QString>("prikaz");
        QTest::addColumn<QString>("text");        // editor text with its selection
        QTest::addColumn<QString>("schranka");    // clipboard before, for paste
        QTest::addColumn<bool>("vypnuto");        // "Nepřidávat do k.schr." on
        QTest::addColumn<QStringList>("historie");
        QTest::newRow("copy") << "MECopy" << "x[ab]y" << "" << false << QStringList{QStringLiteral("ab")};
        QTest::newRow("copy lines") << "MECopy" << "[ř1\nř2\n]" << "" << false << QStringList{QStringLiteral("ř1\nř2\n")};
        QTest::newRow("cut") << "MECut" << "x[ab]y" << "" << false << QStringList{QStringLiteral("ab")};
        QTest::newRow("paste") << "MEInsert" << "x[ab]y" << "p\nq" << false << QStringList{QStringLiteral("p\nq")};
        QTest::newRow("copy, switch on") << "MECopy" << "x[ab]y" << "" << true << QStringList{};
        QTest::newRow("cut, switch on") << "MECut" << "x[ab]y" << "" << true << QStringList{};
        QTest::newRow("paste, switch on") << "MEInsert" << "x[ab]y" << "pq" << true << QStringList{};
    }
    void prikazy()
    {
        QFETCH(QString, prikaz);
        QFETCH(QString, text);
        QFETCH(QString, schranka);
        QFETCH(bool, vypnuto);
        QFETCH(QStringList, historie);
        if (!schranka.isEmpty())
            QApplication::clipboard()->setText(schranka);
        if (vypnuto)
            QVERIFY(m_fh->Spust(QStringLiteral("MINSNe")));
        nastav(*m_m, text);
        const QString vyber = m_m->selText();
        QVERIFY(m_fh->Spust(prikaz));
        QCOMPARE(Historie(d()), cr(historie));
        if (vypnuto)
            QCOMPARE(SouboryHistorie(d()), QStringList{});
        // The clipboard works either way.
        if (prikaz != QLatin1String("MEInsert"))
            QCOMPARE(cr(QApplication::clipboard()->text()), vyber);
        else
            QCOMPARE(m_m->text(), QStringLiteral("x") + cr(schranka) + QStringLiteral("y"));
    }

    // An entry 1 that cannot be read (a FIFO) is reported and the text still added; a failed
    // write is reported and changes nothing.
    void chybySouboru_data()
    {
        QTest::addColumn<QString>("jmeno");   // a FIFO or folder where the store expects a file
        QTest::addColumn<QString>("zprava");
        QTest::addColumn<QStringList>("pred");
        QTest::addColumn<QStringList>("historie");   // the folder reads as "-"
        QTest::newRow("entry 1 unreadable")
            << "kalvo_su.01" << "Soubor nelze otevřít" << QStringList{} << QStringList{QStringLiteral("ab"), QStringLiteral("-"), QStringLiteral("c")};
        QTest::newRow("write fails") << "kalvo_su.0nova" << QStringLiteral("I/O error 21\r@/kalvo_su.01\rJe to složka, ne soubor.") << QStringList{QStringLiteral("starý")}
                                     << QStringList{QStringLiteral("starý")};
    }
    void chybySouboru()
    {
        QFETCH(QString, jmeno);
        QFETCH(QString, zprava);
        QFETCH(QStringList, pred);
        QFETCH(QStringList, historie);
        if (jmeno == QLatin1String("kalvo_su.01"))
            QCOMPARE(::mkfifo(QFile::encodeName(d() + QLatin1Char('/') + jmeno).constData(), 0644), 0);
        else
            QVERIFY(QDir(d()).mkdir(jmeno));
        QVERIFY(NaplnHistorii(d(), pred));
        if (pred.isEmpty())
            QVERIFY(NaplnHistorii(d(), {QStringLiteral("-"), QStringLiteral("c")}));
        ZpravaSeam::Skriptuj({TlOK});
        nastav(*m_m, QStringLiteral("[ab]"));
        QVERIFY(m_fh->Spust(QStringLiteral("MECopy")));
        QCOMPARE(ZpravaSeam::Zaznamy().size(), 1);
        QCOMPARE(ZpravaSeam::Zaznamy().first().text, QString(zprava).replace(QLatin1Char('@'), d()));
        QCOMPARE(Historie(d()), historie);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ab"));
    }

    // A multi-line text goes to disk with CR LF and comes back the same through the dialog.
    void radkyTam_a_zpet()
    {
        const QString t = cr(u"první řádek\n\tdruhý\n\nkonec"_qs);
        m_m->setText(t);
        m_m->selectAll();
        QVERIFY(m_fh->Spust(QStringLiteral("MECopy")));
        QFile f(SouborSchranky(d(), 1));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("prvn\xED \xF8\xE1" "dek\r\n\tdruh\xFD\r\n\r\nkonec"));
        m_m->setText(QString());
        vDialogu([&](TFSchranka& s) {
            QCOMPARE(s.MSchrMEdit->text(), t);
            s.BV->click();
        });
        QCOMPARE(m_m->text(), t);
    }

    // Right, Right, Right, Left over entries 1 to 3; the text shown is selected whole.
    void krokovani()
    {
        QVERIFY(NaplnHistorii(d(), {QStringLiteral("jedna"), QStringLiteral("dva\ndva"), QStringLiteral("tři")}));
        QStringList videno;
        vDialogu([&](TFSchranka& s) {
            QCOMPARE(s.windowTitle(), QStringLiteral("Kalvo - schránka"));
            auto zaznam = [&] {
                QCOMPARE(s.MSchrMEdit->selLength(), s.MSchrMEdit->length());
                videno << s.ECislo->text() + QLatin1Char(':') + s.MSchrMEdit->text();
            };
            zaznam();
            QWidget* w = s.focusWidget();
            QVERIFY(w);
            for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}) {
                QTest::keyClick(w, k);
                zaznam();
            }
            s.SBPred->click();
            zaznam();
            s.SBPred->click();
            zaznam();
            s.SBDal->click();
            zaznam();
            // The viewer cannot be typed into.
            QTest::keyClick(w, Qt::Key_X);
            QCOMPARE(s.MSchrMEdit->text(), QStringLiteral("dva\rdva"));
            QTest::keyClick(w, Qt::Key_Escape);
            QVERIFY(!s.isVisible());
        });
        QCOMPARE(videno, cr({QStringLiteral("1:jedna"), QStringLiteral("2:dva\ndva"), QStringLiteral("3:tři"), QStringLiteral("3:tři"), QStringLiteral("2:dva\ndva"), QStringLiteral("1:jedna"), QStringLiteral("1:jedna"),
                             QStringLiteral("2:dva\ndva")}));
        QCOMPARE(m_m->text(), QString());
        QCOMPARE(Historie(d()), cr({QStringLiteral("jedna"), QStringLiteral("dva\ndva"), QStringLiteral("tři")}));
    }

    void mezera()
    {
        QVERIFY(NaplnHistorii(d(), {QStringLiteral("a"), QStringLiteral("-"), QStringLiteral("c")}));
        vDialogu([&](TFSchranka& s) {
            s.SBDal->click();
            QCOMPARE(s.cislo(), 1);
            QCOMPARE(s.ECislo->text(), QStringLiteral("1"));
            QCOMPARE(s.MSchrMEdit->text(), QStringLiteral("a"));
        });
    }

    void prazdna()
    {
        vDialogu([&](TFSchranka& s) {
            QCOMPARE(s.cislo(), 0);
            QCOMPARE(s.MSchrMEdit->text(), QString());
            for (QWidget* w : QList<QWidget*>{s.SBPred, s.SBDal, s.ECislo, s.BV, s.BVS})
                QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
            QVERIFY(s.BCancel->isVisible());
            QTest::keyClick(s.focusWidget(), Qt::Key_Return);
            QVERIFY(s.isVisible());
            s.BCancel->click();
        });
        QCOMPARE(m_m->text(), QString());
        QCOMPARE(SouboryHistorie(d()), QStringList{});
    }

    // Inserting: the text (a part selected in the viewer, else all of it) replaces the
    // document's selection, the whole entry moves to the top, nothing new is added.
    void vlozeni_data()
    {
        QTest::addColumn<int>("kroku");          // Right presses from entry 1
        QTest::addColumn<int>("od");             // viewer selection, -1 none
        QTest::addColumn<int>("delka");
        QTest::addColumn<bool>("sSchrankou");
        QTest::addColumn<QString>("dokument");   // after, with the caret as []
        QTest::addColumn<QStringList>("historie");
        const QStringList h{QStringLiteral("alfa"), QStringLiteral("beta gama delta"), QStringLiteral("omega")};
        QTest::newRow("entry 3") << 2 << -1 << 0 << false << "<omega[]>" << QStringList{QStringLiteral("omega"), QStringLiteral("alfa"), QStringLiteral("beta gama delta")};
        QTest::newRow("entry 1") << 0 << -1 << 0 << false << "<alfa[]>" << h;
        QTest::newRow("part of entry 2")
            << 1 << 5 << 4 << false << "<gama[]>" << QStringList{QStringLiteral("beta gama delta"), QStringLiteral("alfa"), QStringLiteral("omega")};
        QTest::newRow("nothing selected, entry 2")
            << 1 << 3 << 0 << false << "<beta gama delta[]>" << QStringList{QStringLiteral("beta gama delta"), QStringLiteral("alfa"), QStringLiteral("omega")};
        QTest::newRow("with the clipboard")
            << 1 << 5 << 4 << true << "<gama[]>" << QStringList{QStringLiteral("beta gama delta"), QStringLiteral("alfa"), QStringLiteral("omega")};
    }
    void vlozeni()
    {
        QFETCH(int, kroku);
        QFETCH(int, od);
        QFETCH(int, delka);
        QFETCH(bool, sSchrankou);
        QFETCH(QString, dokument);
        QFETCH(QStringList, historie);
        QVERIFY(NaplnHistorii(d(), {QStringLiteral("alfa"), QStringLiteral("beta gama delta"), QStringLiteral("omega")}));
        QApplication::clipboard()->setText(QStringLiteral("předtím"));
        nastav(*m_m, QStringLiteral("<[vybráno]>"));
        vDialogu([&](TFSchranka& s) {
            for (int i = 0; i < kroku; ++i)
                s.SBDal->click();
            if (od >= 0)
                s.MSchrMEdit->setSel(od, delka);
            (sSchrankou ? s.BVS : s.BV)->click();
            QVERIFY(!s.isVisible());
        });
        QString bez = dokument;
        bez.remove(QStringLiteral("[]"));
        QCOMPARE(m_m->text(), bez);
        QCOMPARE(m_m->selStart(), int(dokument.indexOf(QStringLiteral("[]"))));
        QCOMPARE(m_m->selLength(), 0);
        QCOMPARE(m_m->DocState, 3);
        QCOMPARE(Historie(d()), historie);
        QCOMPARE(SouboryHistorie(d()), (QStringList{QStringLiteral("kalvo_su.01"), QStringLiteral("kalvo_su.02"), QStringLiteral("kalvo_su.03")}));
        QCOMPARE(QApplication::clipboard()->text(), sSchrankou ? bez.mid(1, bez.size() - 2) : u"předtím"_qs);
        QCOMPARE(m_fh->focusWidget(), m_m->sciWidget());
    }

    // The paging buttons are bordered buttons with the theme's arrows and a tooltip, which
    // the keyboard reaches and Space presses; from entry 2 they show 1 and 3.
    void sipky_data()
    {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QString>("ikona");
        QTest::addColumn<int>("potom");
        QTest::newRow("previous") << "SBPred" << "go-previous" << 1;
        QTest::newRow("next") << "SBDal" << "go-next" << 3;
    }
    void sipky()
    {
        QFETCH(QString, jmeno);
        QFETCH(QString, ikona);
        QFETCH(int, potom);
        QVERIFY(NaplnHistorii(d(), {QStringLiteral("jedna"), QStringLiteral("dva"), QStringLiteral("tři")}));
        vDialogu([&](TFSchranka& s) {
            auto* b = s.findChild<QToolButton*>(jmeno);
            QVERIFY(b);
            QCOMPARE(b->arrowType(), Qt::NoArrow);
            QVERIFY(!b->autoRaise());
            QVERIFY(!b->icon().isNull());
            QCOMPARE(b->icon().name(), ikona);
            QVERIFY(!b->toolTip().isEmpty());
            QVERIFY(!b->accessibleName().isEmpty());
            QVERIFY(b->focusPolicy() & Qt::TabFocus);
            QTest::keyClick(s.focusWidget(), Qt::Key_Right);
            QCOMPARE(s.cislo(), 2);
            b->setFocus(Qt::TabFocusReason);
            QTest::keyClick(b, Qt::Key_Space);
            QCOMPARE(s.cislo(), potom);
            QCOMPARE(s.ECislo->text(), QString::number(potom));
            s.BCancel->click();
        });
    }

    // Enter in the viewer, where the focus is, presses "&Vložit" like the button does.
    void enterVlozi()
    {
        QVERIFY(NaplnHistorii(d(), {QStringLiteral("alfa"), QStringLiteral("beta")}));
        vDialogu([&](TFSchranka& s) {
            QWidget* w = s.focusWidget();
            QVERIFY(w);
            QTest::keyClick(w, Qt::Key_Right);
            QTest::keyClick(w, Qt::Key_Return);
            QVERIFY(!s.isVisible());
        });
        QCOMPARE(m_m->text(), QStringLiteral("beta"));
        QCOMPARE(Historie(d()), (QStringList{QStringLiteral("beta"), QStringLiteral("alfa")}));
    }

    // Without a document the dialog still opens; inserting changes nothing at all.
    void bezDokumentu()
    {
        m_fh->ZrusMemo(m_m);
        m_m = nullptr;
        QVERIFY(NaplnHistorii(d(), {QStringLiteral("a"), QStringLiteral("b")}));
        QApplication::clipboard()->setText(QStringLiteral("předtím"));
        // Like the other items of "Vlož&it" but the user texts' dialog: not without a document.
        Obsluha<TFSchranka> o([](TFSchranka&) {});
        QVERIFY(!m_fh->Spust(QStringLiteral("MINSchr")));
        QCOMPARE(o.pocet, 0);
        QVERIFY(!m_fh->akce(QStringLiteral("MINSchr"))->isEnabled());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("předtím"));
        QCOMPARE(Historie(d()), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }

    // The viewer: the document font at 0.8 of its size, cut to a whole number.
    void pismo_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<int>("velikost");
        QTest::newRow("defaults") << QByteArray() << "Courier New" << 8;
        QTest::newRow("14") << QByteArray("[Font]\nName=Arial\nSize=14\n") << "Arial" << 11;
        QTest::newRow("15") << QByteArray("[Font]\nSize=15\n") << "Courier New" << 12;
    }
    void pismo()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, jmeno);
        QFETCH(int, velikost);
        QFile f(m_prost->ini());
        QVERIFY(f.open(QIODevice::Append));
        f.write(ini);
        f.close();
        QVERIFY(NaplnHistorii(d(), {QStringLiteral("a")}));
        vDialogu([&](TFSchranka& s) {
            QCOMPARE(s.MSchrMEdit->fontName(), jmeno);
            QCOMPARE(s.MSchrMEdit->fontSize(), velikost);
            QCOMPARE(s.height(), 179);
            QVERIFY(s.width() >= 272);
            // No caption is cut, whatever the system font.
            for (QPushButton* b : {s.BV, s.BVS, s.BCancel})
                QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
        });
    }
};

QTEST_MAIN(TestSchranka)
#include "test_schranka.moc"
