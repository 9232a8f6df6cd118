// The user texts on the real main window: "Vlož&it" with its shortcuts, Html ›
// "Vlastní", the Ctrl+Space pop-up, and what an insertion does to the document.
#include "kalvotest.h"
#include "shell/editor/tmedit.h"
#include "shell/okno/tfh.h"
#include "usertexts/vlastni_menu.h"
#include "html/strom.h"
#include "vlastni_pomoc.h"
#include "obrazovky.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {
QKeySequence ctrl(int cislice, bool shift = false)
{
    return QKeySequence(QKeyCombination(shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier,
                                        Qt::Key(Qt::Key_0 + cislice)));
}

// The visible text items after the first `ponechat`, in order, with those of the submenus.
QList<QAction*> vlastniPolozky(QMenu* m, int ponechat)
{
    QList<QAction*> v;
    for (QAction* a : m->actions().mid(ponechat)) {
        if (!a->isVisible())
            continue;
        if (a->menu())
            v << vlastniPolozky(a->menu(), 0);
        else
            v << a;
    }
    return v;
}

// The menu and every submenu in it.
QList<QMenu*> menuASubmenu(QMenu* m)
{
    QList<QMenu*> v{m};
    for (QAction* a : m->actions())
        if (a->menu())
            v << menuASubmenu(a->menu());
    return v;
}
}  // namespace

class TestVlastniMenu : public QObject, OknoTest {
    Q_OBJECT
    TMEdit* m_m = nullptr;

    QString pu() const { return m_prost->dir.path() + QStringLiteral("/kalvo_pu.dtn"); }
    QString hu() const { return m_prost->dir.path() + QStringLiteral("/kalvo_hu.dtn"); }
    QMenu* vlozit() const { return m_fh->menu(QStringLiteral("MVlozit")); }

    void okno()
    {
        Ukaz();
        m_m = m_fh->DejActMemo();
        QVERIFY(m_m);
    }
    void klavesa(QKeySequence k)
    {
        QTest::keyClick(m_m->sciWidget(), k[0].key(), k[0].keyboardModifiers());
    }

private slots:
    void init() { Priprav(); }
    void cleanup()
    {
        if (m_m)
            m_m->DocState = 0;
        m_m = nullptr;
        Zrus();
    }

    void pevnePolozkyAZkratky()
    {
        QStringList p;
        for (int i = 1; i <= 25; ++i)
            p << QStringLiteral("T%1").arg(i);
        zapisPopisy(pu(), p);
        okno();
        // The shortcuts work before the menu was ever opened.
        nastavText(*m_m, QString());
        klavesa(ctrl(5));
        QCOMPARE(m_m->text(), QStringLiteral("<T5></T5>"));
        nastavText(*m_m, QString());
        klavesa(ctrl(0, true));
        QCOMPARE(m_m->text(), QStringLiteral("<T10></T10>"));
        nastavText(*m_m, QString());
        klavesa(ctrl(9, true));
        QCOMPARE(m_m->text(), QStringLiteral("<T19></T19>"));

        m_fh->ObnovMenu(QStringLiteral("MVlozit"));
        QStringList pevne;
        for (QAction* a : vlozit()->actions().mid(0, 7))
            pevne << a->objectName();
        QCOMPARE(pevne, QStringList({QStringLiteral("MIDatum"), QStringLiteral("MICas"), QStringLiteral(""), QStringLiteral("MINSchr"), QStringLiteral("MINSNe"), QStringLiteral(""), QStringLiteral("MIUser")}));
        // The separators that followed the editor item are gone: the texts follow it.
        const QList<QAction*> v = vlastniPolozky(vlozit(), 7);
        QCOMPARE(v.size(), 25);
        for (int k = 1; k <= 25; ++k) {
            QAction* a = v[k - 1];
            QCOMPARE(a->text(), QStringLiteral("T%1").arg(k));
            QCOMPARE(a->data().toInt(), -(1000 + k));
            QCOMPARE(a->isEnabled(), true);
            const QKeySequence cekana = k <= 9 ? ctrl(k) : k <= 19 ? ctrl(k - 10, true) : QKeySequence();
            QCOMPARE(a->shortcut(), cekana);
        }
        // Ctrl+0 stays the dialog's.
        QCOMPARE(m_fh->akce(QStringLiteral("MIUser"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
    }

    void klavesaBezTextu_data()
    {
        QTest::addColumn<int>("textu");
        QTest::addColumn<QKeySequence>("klavesa");
        QTest::addColumn<QString>("vysledek");
        QTest::newRow("no file, Ctrl+1") << -1 << ctrl(1) << "ab|";
        QTest::newRow("empty file, Ctrl+1") << 0 << ctrl(1) << "ab|";
        QTest::newRow("two texts, Ctrl+3") << 2 << ctrl(3) << "ab|";
        QTest::newRow("two texts, Shift+Ctrl+5") << 2 << ctrl(5, true) << "ab|";
        QTest::newRow("two texts, Ctrl+2") << 2 << ctrl(2) << "ab<T2>|</T2>";
    }
    void klavesaBezTextu()
    {
        QFETCH(int, textu);
        QFETCH(QKeySequence, klavesa);
        QFETCH(QString, vysledek);
        QStringList p;
        for (int i = 1; i <= textu; ++i)
            p << QStringLiteral("T%1").arg(i);
        if (textu >= 0) {
            zapisPopisy(pu(), p);
            QFile f(pu());
            QVERIFY(f.open(QIODevice::Append));
        }
        okno();
        nastavText(*m_m, QStringLiteral("ab"));
        this->klavesa(klavesa);
        QCOMPARE(oznacenyText(*m_m), vysledek);
        QCOMPARE(vlastniPolozky(vlozit(), 7).size(), qMax(0, textu));
    }

    void vlozeni_data()
    {
        QTest::addColumn<QString>("pred");
        QTest::addColumn<QString>("za");
        QTest::addColumn<bool>("prepsat");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("vysledek");
        QTest::newRow("wraps the selected word, keeps it selected")
            << "<B>" << "</B>" << false << "a [slovo] b" << "a <B>[slovo]</B> b";
        QTest::newRow("no selection: caret between")
            << "<B>" << "</B>" << false << "a |b" << "a <B>|</B>b";
        QTest::newRow("overwrite replaces, caret after")
            << "<B>" << "</B>" << true << "a [slovo] b" << "a <B></B>| b";
        QTest::newRow("CR LF is one break, LF dropped")
            << "<P>\r\n\n" << "\r\n</P>" << false << "[x]" << "<P>\n[x]\n</P>";
    }
    void vlozeni()
    {
        QFETCH(QString, pred);
        QFETCH(QString, za);
        QFETCH(bool, prepsat);
        QFETCH(QString, text);
        QFETCH(QString, vysledek);
        int p = 1;
        QVERIFY(VlozZaznam(p, pu(), zaznam(QStringLiteral("X"), pred, za, prepsat)));
        okno();
        nastavText(*m_m, text);
        const QString puvodni = m_m->text();
        m_fh->ObnovMenu(QStringLiteral("MVlozit"));
        vlastniPolozky(vlozit(), 7).value(0)->trigger();
        QCOMPARE(oznacenyText(*m_m), vysledek);
        // One undo step takes it all back.
        m_m->undo();
        QCOMPARE(m_m->text(), puvodni);
    }

    void dlouhyTextJednou()
    {
        // 7300 characters: 29 full chunks and a part; each chunk its own letter.
        QString pred;
        for (int i = 0; i < 7300; ++i)
            pred += QChar(u'a' + (i / 250) % 26);
        int p = 1;
        QVERIFY(VlozZaznam(p, hu(), zaznam(QStringLiteral("dlouhý"), pred, QStringLiteral("</X>"))));
        okno();
        nastavText(*m_m, QStringLiteral("[w]"));
        m_fh->ObnovMenu(QStringLiteral("MHtml"));
        m_fh->ObnovMenu(QStringLiteral("MTVlastni"));
        const QList<QAction*> v = vlastniPolozky(m_fh->menu(QStringLiteral("MTVlastni")), 1);
        QCOMPARE(v.size(), 1);
        v[0]->trigger();
        QCOMPARE(m_m->text(), pred + QStringLiteral("w</X>"));
        QCOMPARE(m_m->selStart(), 7300);
        QCOMPARE(m_m->selLength(), 1);
    }

    void htmlPodmenuAZmizelyZaznam()
    {
        zapisPopisy(hu(), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        okno();
        QMenu* sub = m_fh->menu(QStringLiteral("MTVlastni"));
        // Stale from the start, built when opened; its invisible first item stays.
        QVERIFY(m_fh->stav<VlastniStav>().ObnovVlastni);
        QCOMPARE(sub->actions().size(), 1);
        m_fh->ObnovMenu(QStringLiteral("MTVlastni"));
        QVERIFY(!m_fh->stav<VlastniStav>().ObnovVlastni);
        QCOMPARE(sub->actions().value(0)->objectName(), QStringLiteral("MTVlastniSep"));
        QList<QAction*> v = vlastniPolozky(sub, 1);
        QCOMPARE(v.size(), 3);
        QCOMPARE(v[2]->data().toInt(), -1003);
        // The file loses its last record behind the menu's back: its item inserts the last one.
        int p = 3;
        QVERIFY(SmazZaznam(p, hu()));
        nastavText(*m_m, QStringLiteral("|"));
        v[2]->trigger();
        QCOMPARE(m_m->text(), QStringLiteral("<B></B>"));
        // An emptied file inserts nothing.
        QVERIFY(QFile::resize(hu(), 0));
        nastavText(*m_m, QStringLiteral("x|"));
        v[0]->trigger();
        QCOMPARE(m_m->text(), QStringLiteral("x"));
        // Unmarked, the submenu is not read again; marked, it is.
        zapisPopisy(hu(), {QStringLiteral("N")});
        m_fh->ObnovMenu(QStringLiteral("MTVlastni"));
        QCOMPARE(vlastniPolozky(sub, 1).size(), 3);
        ZmenaVlastnich(*m_fh);
        m_fh->ObnovMenu(QStringLiteral("MTVlastni"));
        v = vlastniPolozky(sub, 1);
        QCOMPARE(v.size(), 1);
        QCOMPARE(v[0]->text(), QStringLiteral("N"));
    }

    void popupHtmlTextu()
    {
        zapisPopisy(hu(), {QStringLiteral("A"), QStringLiteral("B")});
        okno();
        nastavText(*m_m, QStringLiteral("[w]"));
        for (int kolikrat = 0; kolikrat < 2; ++kolikrat) {
            klavesa(QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_Space)));
            QMenu* popup = DejVlastniPopup(*m_fh);
            QVERIFY(popup);
            QTRY_VERIFY(popup->isVisible());
            QStringList t;
            for (QAction* a : popup->actions())
                t << a->text();
            QCOMPARE(t, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
            popup->close();
        }
        DejVlastniPopup(*m_fh)->actions().value(1)->trigger();
        QCOMPARE(oznacenyText(*m_m), QStringLiteral("<B>[w]</B>"));
        // The Html submenu was never opened.
        QCOMPARE(m_fh->menu(QStringLiteral("MTVlastni"))->actions().size(), 1);
    }

    void bezDokumentu()
    {
        zapisPopisy(pu(), {QStringLiteral("A")});
        zapisPopisy(hu(), {QStringLiteral("H")});
        m_prost->bezPrazdneho();
        Ukaz();
        QVERIFY(!m_fh->DejActMemo());
        m_fh->ObnovMenu(QStringLiteral("MVlozit"));
        const QList<QAction*> v = vlastniPolozky(vlozit(), 7);
        QCOMPARE(v.size(), 1);
        QVERIFY(!v[0]->isEnabled());
        QVERIFY(m_fh->akce(QStringLiteral("MIUser"))->isEnabled());
        m_fh->ObnovMenu(QStringLiteral("MHtml"));
        QVERIFY(!m_fh->menu(QStringLiteral("MTVlastni"))->menuAction()->isEnabled());
        // A document opened later enables them again.
        m_m = m_fh->NewMemo(QStringLiteral("a.txt"));
        m_fh->ObnovMenu(QStringLiteral("MVlozit"));
        QVERIFY(v[0]->isEnabled());
        m_fh->ObnovMenu(QStringLiteral("MHtml"));
        QVERIFY(m_fh->menu(QStringLiteral("MTVlastni"))->menuAction()->isEnabled());
    }

    // However many texts, every menu that holds them fits on the window's screen, holds
    // them in order, and says in its title which it holds; the shortcuts stay.
    void naObrazovce_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QSize>("obrazovka");
        QTest::addColumn<int>("textu");
        QTest::addColumn<int>("delka");
        const QString vl = QStringLiteral("MVlozit"), ht = QStringLiteral("MTVlastni"), po = QStringLiteral("popup");
        QTest::newRow("Vložit, 260 texts, 1280x1024") << vl << QSize(1280, 1024) << 260 << 4;
        QTest::newRow("Vložit, 150 of 30 characters, 1280x1024") << vl << QSize(1280, 1024) << 150 << 30;
        QTest::newRow("Vložit, 150 of 30 characters, 1024x768") << vl << QSize(1024, 768) << 150 << 30;
        QTest::newRow("Vložit, 30 of 30 characters, 640x480: keys in submenus too") << vl << QSize(640, 480) << 30 << 30;
        QTest::newRow("Vložit, 500 of 30 characters, 640x480: nested") << vl << QSize(640, 480) << 500 << 30;
        QTest::newRow("Vložit, 25 texts, 800x600") << vl << QSize(800, 600) << 25 << 30;
        QTest::newRow("Html Vlastní, 260 of 30 characters, 1280x1024") << ht << QSize(1280, 1024) << 260 << 30;
        QTest::newRow("Html Vlastní, 100 texts, 800x600") << ht << QSize(800, 600) << 100 << 8;
        QTest::newRow("Ctrl+Space, 260 of 30 characters, 1280x1024") << po << QSize(1280, 1024) << 260 << 30;
        QTest::newRow("Ctrl+Space, 60 texts, 640x480") << po << QSize(640, 480) << 60 << 30;
    }
    void naObrazovce()
    {
        QFETCH(QString, menu);
        QFETCH(QSize, obrazovka);
        QFETCH(int, textu);
        QFETCH(int, delka);
        const bool vlozitMenu = menu == QLatin1String("MVlozit");
        QStringList p;
        for (int i = 1; i <= textu; ++i)
            p << QStringLiteral("T%1 ").arg(i).leftJustified(delka, u'W', true);
        zapisPopisy(vlozitMenu ? pu() : hu(), p);
        okno();
        if (!NaObrazovku(*m_fh, obrazovka))
            QSKIP("the platform has no screens of the test's sizes");
        const QRect plocha = m_fh->screen()->availableGeometry();
        QMenu* m = nullptr;
        int ponechat = 0;
        if (vlozitMenu) {
            m_fh->ObnovMenu(menu);
            m = vlozit();
            ponechat = 7;
        } else if (menu == QLatin1String("MTVlastni")) {
            m_fh->ObnovMenu(QStringLiteral("MHtml"));
            m_fh->ObnovMenu(menu);
            m = m_fh->menu(menu);
            ponechat = 1;
        } else {
            klavesa(QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_Space)));
            m = DejVlastniPopup(*m_fh);
            QVERIFY(m);
            m->close();
        }
        for (QMenu* x : menuASubmenu(m)) {
            const QSize s = x->sizeHint();
            QVERIFY2(s.width() <= plocha.width() && s.height() <= plocha.height(),
                     qPrintable(QStringLiteral("\"%1\" is %2x%3 on %4x%5").arg(x->title()).arg(s.width())
                                    .arg(s.height()).arg(plocha.width()).arg(plocha.height())));
            // A submenu of texts names the first and the last it holds.
            if (x != m) {
                const QList<QAction*> v = vlastniPolozky(x, 0);
                QVERIFY(!v.isEmpty());
                QCOMPARE(x->title(), QStringLiteral("Texty %1–%2").arg(-v.first()->data().toInt() - 1000)
                                         .arg(-v.last()->data().toInt() - 1000));
            }
        }
        const QList<QAction*> v = vlastniPolozky(m, ponechat);
        QCOMPARE(v.size(), textu);
        for (int k = 1; k <= textu; ++k) {
            QCOMPARE(v[k - 1]->text(), p[k - 1]);
            QCOMPARE(v[k - 1]->data().toInt(), -(1000 + k));
            if (vlozitMenu)
                QCOMPARE(v[k - 1]->shortcut(), k <= 9 ? ctrl(k) : k <= 19 ? ctrl(k - 10, true) : QKeySequence());
        }
        if (vlozitMenu) {
            nastavText(*m_m, QString());
            klavesa(ctrl(9, true));
            QCOMPARE(m_m->text(), u'<' + p[18] + u'>' + u"</"_qs + p[18] + u'>');
        }
        // The last one is as reachable as the first.
        nastavText(*m_m, QString());
        v.last()->trigger();
        QCOMPARE(m_m->text(), u'<' + p.last() + u'>' + u"</"_qs + p.last() + u'>');
    }

    void zmenaSouboruVTeZeSekunde()
    {
        zapisPopisy(pu(), {QStringLiteral("A"), QStringLiteral("B")});
        okno();
        m_fh->ObnovMenu(QStringLiteral("MVlozit"));
        const QList<QAction*> pred = vlastniPolozky(vlozit(), 7);
        pred[0]->setProperty("stare", true);
        // Typing keeps the items: nothing was read again.
        QTest::keyClicks(m_m->sciWidget(), QStringLiteral("abc"));
        QCOMPARE(m_m->text(), QStringLiteral("abc"));
        QTest::qWait(50);   // the command state follows once the change has settled
        QVERIFY(vlastniPolozky(vlozit(), 7).value(0)->property("stare").toBool());
        // Rewritten in place with the same size and modification time, as another
        // program may do within one second: still seen.
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(pu()).constData(), &st) == 0);
        QByteArray b;
        {
            QFile f(pu());
            QVERIFY(f.open(QIODevice::ReadWrite));
            b = f.readAll();
            b[1 + 1] = 'Z';   // first letter of the first description
            QVERIFY(f.seek(0));
            QCOMPARE(f.write(b), b.size());
        }
        const timespec casy[2] = {st.st_atim, st.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(pu()).constData(), casy, 0) == 0);
        QTest::keyClick(m_m->sciWidget(), Qt::Key_D);
        QTRY_COMPARE(vlastniPolozky(vlozit(), 7).value(0)->text(), QStringLiteral("Z"));
    }
};

KALVO_TEST_OBRAZOVKY(TestVlastniMenu)
#include "test_vlastni_menu.moc"
