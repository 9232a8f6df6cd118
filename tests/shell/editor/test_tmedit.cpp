// Position operations of the editor control, in QString positions with one '\r' per line break.
#include "shell/editor/tmedit.h"
#include "shell/editor/nacitany_dokument.h"

#include <Qsci/qsciscintillabase.h>
#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QFontMetrics>
#include <QRandomGenerator>
#include <QtTest>
#include <thread>

namespace {
// 20 000 bytes of Czech words, far wider than a view.
QByteArray DlouhyRadek()
{
    QByteArray radek;
    while (radek.size() < 20000)
        radek += "Příliš žluťoučký kůň úpěl ďábelské ódy, ";
    return radek;
}
}  // namespace

class TestTMEdit : public QObject {
    Q_OBJECT
    QString m_dlouhy = QString(100000, QLatin1Char('a'));
    // Line 0: Czech letters; 1: empty; 2: 100 000 characters; 3: a character outside the BMP.
    QString text() const
    {
        return QStringLiteral("Žluťoučký kůň\r\r") + m_dlouhy + QStringLiteral("\rč\U0001D11Ex");
    }

private slots:
    void pozice_data();
    void pozice();
    void vyber();
    void hledani_data();
    void hledani();
    void zlomyANul();
    void nacteniPoKusech();
    void nacitanyDokument_data();
    void nacitanyDokument();
    void poziceZaUprav();
    void hledaniPresOkna();
    void hledaniNaHraniciOken_data();
    void hledaniNaHraniciOken();
    void dlouhyRadekVypadaStejne();
    void dlouheRadkyBezZalomeni();
    void posunPredOkrajem();
    void hackyVelkychPismen();
    void tabulatorVProhlizeci();
};

void TestTMEdit::pozice_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("radek");
    QTest::addColumn<int>("zacatek");
    QTest::addColumn<int>("delka");
    const int l2 = 15, l3 = 15 + 100001;
    QTest::newRow("start") << 0 << 0 << 0 << 13;
    QTest::newRow("after ň") << 13 << 0 << 0 << 13;
    QTest::newRow("empty line") << 14 << 1 << 14 << 0;
    QTest::newRow("long line start") << l2 << 2 << l2 << 100000;
    QTest::newRow("long line middle") << l2 + 54321 << 2 << l2 << 100000;
    QTest::newRow("long line end") << l2 + 100000 << 2 << l2 << 100000;
    QTest::newRow("last line") << l3 + 1 << 3 << l3 << 4;
    QTest::newRow("text end") << l3 + 4 << 3 << l3 << 4;
}

void TestTMEdit::pozice()
{
    QFETCH(int, p);
    QFETCH(int, radek);
    QFETCH(int, zacatek);
    QFETCH(int, delka);
    TMEdit m;
    m.setText(text());
    QCOMPARE(m.length(), text().size());
    QCOMPARE(m.lineCount(), 4);
    QCOMPARE(m.lineFromPos(p), radek);
    QCOMPARE(m.lineStart(radek), zacatek);
    QCOMPARE(m.lineLength(radek), delka);
    QCOMPARE(m.line(radek), text().mid(zacatek, delka));
    QCOMPARE(m.textRange(zacatek, p), text().mid(zacatek, p - zacatek));
}

void TestTMEdit::vyber()
{
    TMEdit m;
    m.setText(text());
    const int l3 = 15 + 100001;
    // A selection across the 100 000-character line, ending inside the surrogate pair's line.
    m.setSel(10, l3 + 3 - 10);
    QCOMPARE(m.selStart(), 10);
    QCOMPARE(m.selLength(), l3 + 3 - 10);
    QCOMPARE(m.selText(), text().mid(10, l3 + 3 - 10));
    m.replaceSel(QStringLiteral("Ř\nŠ"));   // a pasted LF becomes the editor's one line break
    QCOMPARE(m.text(), QStringLiteral("Žluťoučký Ř\rŠx"));
    QCOMPARE(m.selStart(), 13);             // caret after the inserted text
    QCOMPARE(m.selLength(), 0);
    m.replaceLine(1, QStringLiteral("a\rb"));
    QCOMPARE(m.text(), QStringLiteral("Žluťoučký Ř\ra\rb"));
    m.selectAll();
    QCOMPARE(m.selLength(), m.length());
}

void TestTMEdit::hledani_data()
{
    QTest::addColumn<QString>("co");
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("po");
    QTest::addColumn<bool>("cela");
    QTest::addColumn<bool>("velikost");
    QTest::addColumn<int>("vysledek");
    // "kůň Kůň kůňa\rkůň"
    QTest::newRow("forward") << "kůň" << 1 << 20 << false << true << 8;
    QTest::newRow("forward any case") << "kůň" << 1 << 20 << false << false << 4;
    QTest::newRow("backward") << "kůň" << 16 << 0 << false << true << 13;
    QTest::newRow("whole word skips kůňa") << "kůň" << 5 << 20 << true << false << 13;
    QTest::newRow("line break") << "\r" << 0 << 17 << false << false << 12;
    QTest::newRow("outside range") << "kůň" << 1 << 7 << false << true << -1;
    QTest::newRow("empty text") << "" << 0 << 17 << false << false << -1;
    QTest::newRow("Czech any case") << "KŮŇ" << 1 << 20 << false << false << 4;
    QTest::newRow("Czech any case backward") << "KŮŇ" << 16 << 0 << false << false << 13;
    QTest::newRow("Czech whole word any case") << "KŮŇ" << 5 << 20 << true << false << 13;
    QTest::newRow("Czech case kept") << "KŮŇ" << 0 << 16 << false << true << -1;
    // The neighbours of a whole word count outside the range too.
    QTest::newRow("Czech whole word, letter past the range") << "KŮŇ" << 8 << 11 << true << false << -1;
    QTest::newRow("Czech whole word, letter past the range back") << "KŮŇ" << 11 << 8 << true << false << -1;
    QTest::newRow("Czech whole word, blanks past the range") << "KŮŇ" << 4 << 7 << true << false << 4;
}

void TestTMEdit::hledani()
{
    QFETCH(QString, co);
    QFETCH(int, od);
    QFETCH(int, po);
    QFETCH(bool, cela);
    QFETCH(bool, velikost);
    QFETCH(int, vysledek);
    TMEdit m;
    m.setText(QStringLiteral("kůň Kůň kůňa\rkůň"));
    m.setSel(2, 3);
    QCOMPARE(m.find(co, od, po, cela, velikost), vysledek);
    QCOMPARE(m.selStart(), 2);   // the search leaves the selection alone
    QCOMPARE(m.selLength(), 3);
}

void TestTMEdit::zlomyANul()
{
    TMEdit m;
    m.setText(QStringLiteral("a\r\nb\nc"));
    QCOMPARE(m.text(), QStringLiteral("a\rb\rc"));
    // The control's own storage keeps a NUL and what follows it.
    m.setUtf8(QByteArray("x\0y\rz", 5));
    QCOMPARE(m.length(), 5);
    QCOMPARE(m.utf8(), QByteArray("x\0y\rz", 5));
    QCOMPARE(m.line(0), QString::fromLatin1("x\0y", 3));
    QVERIFY(!m.canUndo());   // a load is not an edit the user can undo
}

void TestTMEdit::nacteniPoKusech()
{
    TMEdit m;
    m.setUtf8("p\xC5\xAFvodn\xC3\xAD\rtext");
    // A failed load brings the old text back.
    m.ZacniNacteni();
    m.PripojNacteni("nov\xC3\xA9", 100);
    m.DokonciNacteni(false);
    QCOMPARE(m.text(), QStringLiteral("původní\rtext"));
    QCOMPARE(m.lineFromPos(9), 1);
    // Pieces (a guess of the whole too small) make the text of one load, positions in
    // UTF-16 units; a line long enough for word styles only across pieces gets them.
    const QByteArray pul(200, 'x');
    m.ZacniNacteni();
    for (const QByteArray& kus : {QByteArray("\xC4\x8D\r") + pul, pul, QByteArray("\r\xF0\x9F\x98\x80z")})
        m.PripojNacteni(kus, 10);
    m.DokonciNacteni(true);
    QCOMPARE(m.text(), u"č\r"_qs + QString(400, u'x') + u"\r😀z"_qs);
    QCOMPARE(m.lineStart(2), 403);
    QCOMPARE(m.lineFromPos(405), 2);
    QVERIFY(m.maStyly());
    QVERIFY(!m.canUndo());
    m.setUtf8(pul + "\r" + pul);
    QVERIFY(!m.maStyly());
}

void TestTMEdit::nacitanyDokument_data()
{
    QTest::addColumn<QByteArray>("radek");
    QTest::addColumn<bool>("zalomeni");
    // Short lines keep no styles; lines of word styles move into a document that has them.
    QTest::newRow("short lines") << QByteArray("\xC4\x8D\xF0\x9F\x98\x80 ab") << false;
    QTest::newRow("long lines, wrapped") << QByteArray(400, 'x') << true;
}

void TestTMEdit::nacitanyDokument()
{
    QFETCH(QByteArray, radek);
    QFETCH(bool, zalomeni);
    TMEdit m;
    m.setWrap(zalomeni);
    m.setText(QStringLiteral("star\u00FD"));
    m.setSel(4, 0);
    m.replaceSel(QStringLiteral("!"));
    QVERIFY(m.canUndo());
    // Filled on a thread of its own, a guess of the whole too small; what came before a
    // restart is void.
    NacitanyDokument d;
    QByteArray cely;
    std::thread([&] {
        d.Pripoj("zahozeno\r", 4);
        d.Znovu();
        for (int i = 0; i < 3000; ++i) {
            const QByteArray kus = radek + "\r";
            d.Pripoj(kus, 10);
            cely += kus;
        }
    }).join();
    QCOMPARE(d.bajtu(), cely.size());
    m.PrevezmiDokument(d);
    QCOMPARE(d.bajtu(), 0);
    QCOMPARE(m.utf8(), cely);
    const QString text = QString::fromUtf8(cely);
    QCOMPARE(m.text(), text);
    QCOMPARE(m.length(), text.size());
    QCOMPARE(m.lineCount(), 3001);
    QCOMPARE(m.lineStart(1234), 1234 * int(QString::fromUtf8(radek).size() + 1));
    QCOMPARE(m.lineFromPos(text.size() - 2), 2999);
    QCOMPARE(m.maStyly(), radek.size() > 300);
    QCOMPARE(m.wrap(), zalomeni);
    // A load, not an edit: nothing to undo, the caret at the start; edits are undone again.
    QVERIFY(!m.canUndo());
    QCOMPARE(m.selStart(), 0);
    m.replaceSel(QStringLiteral("\u017E"));
    QCOMPARE(m.length(), text.size() + 1);
    QVERIFY(m.canUndo());
    m.undo();
    QCOMPARE(m.utf8(), cely);
    QVERIFY(!m.canUndo());
    // One filled and never taken goes with its text.
    NacitanyDokument nevzaty;
    nevzaty.Pripoj(cely, cely.size());
}

void TestTMEdit::poziceZaUprav()
{
    // Edits of the program, Scintilla's own keys, undo and redo: every position the control
    // answers agrees with the text it holds, also after pastes bigger than its counting pieces.
    QRandomGenerator g(77);
    const QString znaky[] = {u"a"_qs, u"\r"_qs, u"ž"_qs, u"€"_qs, u"😀"_qs, u"Ů"_qs, u" "_qs};
    auto nahodny = [&](int n) {
        QString r;
        for (int i = 0; i < n; ++i)
            r += znaky[g.bounded(int(std::size(znaky)))];
        return r;
    };
    auto naZnak = [](const QString& t, int p) { return p < t.size() && t[p].isLowSurrogate() ? p - 1 : p; };
    TMEdit m;
    m.setText(nahodny(20000));
    for (int krok = 0; krok < 300; ++krok) {
        QString t = m.text();
        switch (g.bounded(5)) {
        case 0:
        case 1: {
            const int p = naZnak(t, g.bounded(int(t.size()) + 1));
            const int q = naZnak(t, qMin(int(t.size()), p + g.bounded(g.bounded(10) == 0 ? 30000 : 5)));
            m.setSel(p, q - p);
            m.replaceSel(nahodny(g.bounded(10) == 0 ? 20000 : g.bounded(4)));
            break;
        }
        case 2:
            m.setSel(naZnak(t, g.bounded(int(t.size()) + 1)), 0);
            QTest::keyClick(m.sciWidget(), g.bounded(2) ? Qt::Key_Backspace : Qt::Key_Delete);
            break;
        case 3: m.undo(); break;
        case 4: m.redo(); break;
        }
        t = m.text();
        QCOMPARE(m.length(), t.size());
        const QStringList radky = t.split(u'\r');
        QCOMPARE(m.lineCount(), radky.size());
        for (int i = 0; i < 20; ++i) {
            const int p = g.bounded(int(t.size()) + 1);
            const int radek = int(t.left(p).count(u'\r'));
            QCOMPARE(m.lineFromPos(p), radek);
            QCOMPARE(m.lineStart(radek), p == 0 ? 0 : int(t.lastIndexOf(u'\r', p - 1)) + 1);
            QCOMPARE(m.lineLength(radek), radky[radek].size());
            const int q = naZnak(t, qMin(int(t.size()), p + g.bounded(50)));
            const int a = naZnak(t, p);
            QCOMPARE(m.textRange(a, q), t.mid(a, q - a));
            m.setSel(a, q - a);
            QCOMPARE(m.selStart(), a);
            QCOMPARE(m.selLength(), q - a);
        }
    }
}

void TestTMEdit::hledaniPresOkna()
{
    // Matches far from the start and across the windows the case-folding search reads.
    TMEdit m;
    const QString vypln(200000, QLatin1Char('x'));
    m.setText(vypln + QStringLiteral(" Žluť ") + vypln + QStringLiteral(" žluťa"));
    const int prvni = int(vypln.size()) + 1;
    QCOMPARE(m.find(QStringLiteral("žLUŤ"), 0, m.length(), false, false), prvni);
    QCOMPARE(m.find(QStringLiteral("žLUŤ"), prvni + 1, m.length(), false, false), m.length() - 5);
    QCOMPARE(m.find(QStringLiteral("žLUŤ"), prvni + 1, m.length(), true, false), -1);
    QCOMPARE(m.find(QStringLiteral("žLUŤ"), m.length(), 0, false, false), m.length() - 5);
    QCOMPARE(m.find(QStringLiteral("žLUŤ"), m.length() - 6, 0, true, false), prvni);
    // A match straddling the first window's end (65 536 characters after the start).
    m.setText(QString(65534, QLatin1Char('x')) + QStringLiteral(" čáp "));
    QCOMPARE(m.find(QStringLiteral("ČÁP"), 0, m.length(), true, false), 65535);
    QCOMPARE(m.find(QStringLiteral("ČÁP"), m.length(), 0, true, false), 65535);
}

void TestTMEdit::hledaniNaHraniciOken_data()
{
    // "Žluť" with `pred` before it and `za` after it amid a filler; `zde`: whether the
    // search finds it.
    QTest::addColumn<QString>("vypln");
    QTest::addColumn<QString>("pred");
    QTest::addColumn<QString>("za");
    QTest::addColumn<bool>("cela");
    QTest::addColumn<bool>("zde");
    QTest::newRow("any word") << "x" << "" << "" << false << true;
    QTest::newRow("any word, Czech letters around") << "x" << "č" << "ř" << false << true;
    QTest::newRow("whole word among blanks") << " " << "" << "" << true << true;
    QTest::newRow("whole word among dashes") << "–" << "" << "" << true << true;
    QTest::newRow("whole word among emoji") << "😀" << "" << "" << true << true;
    QTest::newRow("emoji before a whole word") << " " << "😀" << "" << true << true;
    QTest::newRow("letter after") << " " << "" << "x" << true << false;
    QTest::newRow("letter before") << " " << "x" << "" << true << false;
    QTest::newRow("Czech letter after") << "–" << "" << "ř" << true << false;
    QTest::newRow("Czech letter before") << "–" << "č" << "" << true << false;
    QTest::newRow("digit after") << "😀" << "" << "5" << true << false;
    QTest::newRow("underscore before") << "–" << "_" << "" << true << false;
}

void TestTMEdit::hledaniNaHraniciOken()
{
    // The case-folding search reads growing windows of UTF-8 from where it starts; started
    // unit by unit further from the match, forward and backward, it meets the match and
    // its neighbours over every border, however many bytes the characters take.
    QFETCH(QString, vypln);
    QFETCH(QString, pred);
    QFETCH(QString, za);
    QFETCH(bool, cela);
    QFETCH(bool, zde);
    const int kolik = 2100 / int(vypln.toUtf8().size());
    const QString okoli = vypln.repeated(kolik);
    TMEdit m;
    m.setText(okoli + pred + QStringLiteral("Žluť") + za + okoli);
    const int p = int(okoli.size() + pred.size());
    const int konec = p + 4 + int(za.size());
    for (int k = 0; k <= kolik; ++k) {
        const int d = k * int(vypln.size());
        QCOMPARE(m.find(QStringLiteral("žLUŤ"), p - int(pred.size()) - d, m.length(), cela, false), zde ? p : -1);
        QCOMPARE(m.find(QStringLiteral("žLUŤ"), konec + d, 0, cela, false), zde ? p : -1);
    }
}

void TestTMEdit::dlouhyRadekVypadaStejne()
{
    // A long line without lexer is styled word by word for speed; on screen it must be the
    // same as the line in one style, whatever the font, and wrapped at the same places.
    TMEdit m;
    m.resize(500, 300);
    m.setWrap(true);
    m.show();
    QByteArray radek;
    while (radek.size() < 2000)
        radek += "Příliš žluťoučký kůň\túpěl  ďábelské ódy, ";
    m.setUtf8(radek + "\rkonec");
    m.setEditorFont(QStringLiteral("DejaVu Serif"), 13);
    QTest::qWait(50);
    QVERIFY(m.stylZnaku(0) != m.stylZnaku(7));   // cut into words
    QCOMPARE(m.stylZnaku(7), m.stylZnaku(11));
    const QImage slova = m.grab().toImage();
    auto* sci = static_cast<QsciScintillaBase*>(m.sciWidget());
    sci->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, 0L, 0L);
    sci->SendScintilla(QsciScintillaBase::SCI_SETSTYLING, sci->SendScintilla(QsciScintillaBase::SCI_GETLENGTH), 0L);
    QCOMPARE(m.stylZnaku(7), 0);
    QTest::qWait(50);
    QCOMPARE(m.grab().toImage(), slova);
}

void TestTMEdit::dlouheRadkyBezZalomeni()
{
    // Without wrapping, the long lines on screen keep their layout after a load and after
    // wrapping went on and off; End, typing and Home keep the caret in view, typing scrolls
    // sideways by a good part of the view, and the view scrolls as far as the end of the
    // longest line.
    TMEdit m;
    m.resize(400, 300);
    m.setWrap(true);
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    const QByteArray radek = DlouhyRadek();
    QByteArray t;
    for (int i = 0; i < 12; ++i)
        t += radek + (i == 5 ? "a ještě delší konec" : "") + "\r";
    m.setUtf8(t);
    m.setWrap(false);
    auto* sci = static_cast<QsciScintillaBase*>(m.sciWidget());
    using B = QsciScintillaBase;
    // A small text keeps the layouts of all its lines, a big one those on screen.
    QCOMPARE(sci->SendScintilla(B::SCI_GETLAYOUTCACHE), long(B::SC_CACHE_DOCUMENT));
    QByteArray velky;
    while (velky.size() <= (16 << 20))
        velky += radek + "\r";
    m.setUtf8(velky);
    QCOMPARE(sci->SendScintilla(B::SCI_GETLAYOUTCACHE), long(B::SC_CACHE_PAGE));
    m.setUtf8(t);
    QCOMPARE(sci->SendScintilla(B::SCI_GETLAYOUTCACHE), long(B::SC_CACHE_DOCUMENT));
    QTest::qWait(20);
    const int sirka = sci->viewport()->width();
    auto caretVidet = [&] {
        const long p = sci->SendScintilla(B::SCI_GETCURRENTPOS);
        const long x = sci->SendScintilla(B::SCI_POINTXFROMPOSITION, 0UL, p);
        return x >= 0 && x < sirka;
    };
    m.setSel(m.lineStart(5), 0);
    sci->setFocus();
    QTest::keyClick(sci, Qt::Key_End);
    QTest::qWait(20);
    QCOMPARE(m.selStart(), m.lineStart(5) + m.lineLength(5));
    QVERIFY(caretVidet());
    // End leaves room to type on as well: at the edge, the first key would scroll.
    const long poEnd = sci->SendScintilla(B::SCI_POINTXFROMPOSITION, 0UL, sci->SendScintilla(B::SCI_GETCURRENTPOS));
    QVERIFY2(poEnd >= sirka / 4 && poEnd <= sirka * 3 / 4, qPrintable(QStringLiteral("%1 of %2").arg(poEnd).arg(sirka)));
    // A long line's break is styled as its last character: a kept layout is checked
    // against that, and laid out whole again when they differ.
    for (int i = 0; i < m.lineCount() - 1; ++i) {
        const int zlom = m.lineStart(i) + m.lineLength(i);
        QCOMPARE(m.stylZnaku(zlom), m.stylZnaku(zlom - 1));
    }
    // A sideways scroll while typing leaves room to type on, so the next keys do not scroll.
    int posunu = 0;
    for (const char c : QByteArray("pokus pokus pokus pokus pokus pokus pokus pokus")) {
        const long pred = sci->SendScintilla(B::SCI_GETXOFFSET);
        if (c)
            QTest::keyClick(sci, c);
        QVERIFY(caretVidet());
        if (sci->SendScintilla(B::SCI_GETXOFFSET) != pred) {
            ++posunu;
            const long x = sci->SendScintilla(B::SCI_POINTXFROMPOSITION, 0UL, sci->SendScintilla(B::SCI_GETCURRENTPOS));
            QVERIFY2(x <= sirka * 3 / 4, qPrintable(QStringLiteral("%1 of %2").arg(x).arg(sirka)));
        }
    }
    QVERIFY(posunu > 0);
    QTest::qWait(20);
    QVERIFY(m.line(5).endsWith(QStringLiteral("konecpokus pokus pokus pokus pokus pokus pokus pokus")));
    // The scroll range holds the longest line with the caret at its end.
    const long konec = sci->SendScintilla(B::SCI_POINTXFROMPOSITION, 0UL, sci->SendScintilla(B::SCI_GETCURRENTPOS));
    const long posun = sci->SendScintilla(B::SCI_GETXOFFSET);
    QVERIFY(posun > 0);
    QVERIFY2(sci->SendScintilla(B::SCI_GETSCROLLWIDTH) >= posun + konec,
             qPrintable(QStringLiteral("%1 < %2").arg(sci->SendScintilla(B::SCI_GETSCROLLWIDTH)).arg(posun + konec)));
    QTest::keyClick(sci, Qt::Key_Home);
    QTest::qWait(20);
    QCOMPARE(sci->SendScintilla(B::SCI_GETXOFFSET), 0L);
    QVERIFY(caretVidet());
}

void TestTMEdit::posunPredOkrajem()
{
    // An edit that leaves the caret near an edge of a view of long lines scrolls the view
    // in idle time, caret to the middle, before a key takes the caret past the edge; a
    // caret that only moved there stays where it is.
    TMEdit m;
    m.resize(400, 300);
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    const QByteArray radek = DlouhyRadek();
    QByteArray t;
    for (int i = 0; i < 12; ++i)
        t += radek + "\r";
    m.setUtf8(t);
    auto* sci = static_cast<QsciScintillaBase*>(m.sciWidget());
    using B = QsciScintillaBase;
    const long sirka = sci->viewport()->width();
    auto x = [&] { return sci->SendScintilla(B::SCI_POINTXFROMPOSITION, 0UL, sci->SendScintilla(B::SCI_GETCURRENTPOS)); };
    auto posun = [&] { return sci->SendScintilla(B::SCI_GETXOFFSET); };
    m.setSel(m.lineStart(3) + m.lineLength(3) / 2, 0);
    sci->setFocus();
    QTest::qWait(50);
    // A caret moved near the right edge without an edit.
    while (x() < sirka * 9 / 10)
        QTest::keyClick(sci, Qt::Key_Right);
    const long predtim = posun();
    QTest::qWait(200);
    QCOMPARE(posun(), predtim);
    // A key typed there.
    QTest::keyClick(sci, 'x');
    QVERIFY(x() < sirka);
    QTest::qWait(200);
    QVERIFY2(posun() > predtim && x() > sirka / 3 && x() < sirka * 2 / 3,
             qPrintable(QStringLiteral("%1 -> %2, caret at %3 of %4").arg(predtim).arg(posun()).arg(x()).arg(sirka)));
    // And near the left edge, a character deleted.
    while (x() > sirka / 10)
        QTest::keyClick(sci, Qt::Key_Left);
    const long vlevo = posun();
    QVERIFY(vlevo > 0);
    QTest::keyClick(sci, Qt::Key_Backspace);
    QTest::qWait(200);
    QVERIFY2(posun() < vlevo && x() > sirka / 3 && x() < sirka * 2 / 3,
             qPrintable(QStringLiteral("%1 -> %2, caret at %3 of %4").arg(vlevo).arg(posun()).arg(x()).arg(sirka)));
    QCOMPARE(m.lineLength(3), int(QString::fromUtf8(radek).size()));
}

void TestTMEdit::hackyVelkychPismen()
{
    // A line is tall enough for the caron of Ř above the font's ascent.
    TMEdit m;
    m.setEditorFont(QStringLiteral("Courier New"), 10);
    m.resize(300, 200);
    m.show();
    m.setText(QStringLiteral("Ř\rŘ"));
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QFont f(QStringLiteral("Courier New"), 10);
    f.setStyleHint(QFont::TypeWriter);
    const QFontMetrics fm(f);
    const int radek = m.posToGlobal(2).y() - m.posToGlobal(0).y();
    QVERIFY2(radek >= -fm.boundingRect(QChar(u'Ř')).top() + fm.descent(), qPrintable(QString::number(radek)));
}

void TestTMEdit::tabulatorVProhlizeci()
{
    // Tab in a read-only viewer moves on to the next control; in an editor it is a character.
    QWidget okno;
    auto* l = new QVBoxLayout(&okno);
    auto* m = new TMEdit;
    auto* dalsi = new QPushButton(QStringLiteral("OK"));
    l->addWidget(m);
    l->addWidget(dalsi);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    m->setText(QStringLiteral("abc"));
    m->setReadOnly(true);
    m->sciWidget()->setFocus();
    QTest::keyClick(m->sciWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dalsi);
    QCOMPARE(m->text(), QStringLiteral("abc"));
    m->setReadOnly(false);
    m->sciWidget()->setFocus();
    m->setSel(3, 0);
    QTest::keyClick(m->sciWidget(), Qt::Key_Tab);
    QCOMPARE(m->text(), QStringLiteral("abc\t"));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestTMEdit t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_tmedit.moc"
