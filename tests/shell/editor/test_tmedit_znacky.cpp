// What the editor reports as shown: the view's cut of each long line follows the
// scroll, edits of that line or of the lines above, and the font, though it is kept
// between two questions.
#include "shell/editor/tmedit.h"

#include <Qsci/qsciscintillabase.h>
#include <QAbstractScrollArea>
#include <QtTest>
#include <functional>

namespace {
using Sci = QsciScintillaBase;

// A long line of numbered words, so that every cut is at another place; all as long,
// so that a line moved into another's place is not told apart by its length.
constexpr int Delka = 6000;
QString Radek(int cislo, const QString& predtim = QString())
{
    QString r = predtim;
    for (int i = 0; r.size() < Delka; ++i)
        r += QStringLiteral("slovo%1x%2 ").arg(cislo).arg(i);
    return r.left(Delka);
}

// Where Scintilla itself cuts each displayed line now, in characters; the lines of
// the view that are long (the short ones are shown whole).
QVector<QPair<int, int>> Rezy(TMEdit& m)
{
    auto* s = static_cast<Sci*>(m.sciWidget());
    const QWidget* v = static_cast<QAbstractScrollArea*>(m.sciWidget())->viewport();
    const long vyska = s->SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL);
    const long prvni = s->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    QVector<QPair<int, int>> r;
    for (long i = 0; i * vyska < v->height(); ++i) {
        const int radek = int(prvni + i);
        if (radek >= m.lineCount() || m.lineLength(radek) < 3000)
            continue;
        const long y = i * vyska + vyska / 2;
        const long a = s->SendScintilla(Sci::SCI_POSITIONFROMPOINT, 0UL, y);
        const long b = s->SendScintilla(Sci::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(v->width()), y);
        // Byte positions to characters through the line's own bytes: a joined line holds
        // a word that is not ASCII.
        const long zacatek = s->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(radek));
        const QByteArray bajty = m.line(radek).toUtf8();
        auto znak = [&](long p) { return m.lineStart(radek) + int(QString::fromUtf8(bajty.left(p - zacatek)).size()); };
        r.append({znak(a), znak(b)});
    }
    return r;
}

bool Pokryto(const QVector<QPair<int, int>>& ukazane, const QPair<int, int>& rez)
{
    for (const auto& [od, po] : ukazane)
        if (od <= rez.first && rez.second <= po)
            return true;
    return false;
}
}  // namespace

class TestTMEditZnacky : public QObject {
    Q_OBJECT
private slots:
    void ukazaneSledujiPohled_data();
    void ukazaneSledujiPohled();
};

void TestTMEditZnacky::ukazaneSledujiPohled_data()
{
    // Each change shows more of some long line than before: a cut kept too long falls short.
    using Zmena = std::function<void(TMEdit&)>;
    QTest::addColumn<Zmena>("zmena");
    QTest::newRow("sideways scroll") << Zmena([](TMEdit& m) {
        static_cast<Sci*>(m.sciWidget())->SendScintilla(Sci::SCI_SETXOFFSET, 700UL);
    });
    // Tabs are wide: without them the same view shows more of the line.
    QTest::newRow("tabs deleted at the start of a long line") << Zmena([](TMEdit& m) {
        m.setSel(m.lineStart(2), 6);
        m.replaceSel(QString());
    });
    QTest::newRow("the same length, narrower") << Zmena([](TMEdit& m) {
        m.setSel(m.lineStart(2), 6);
        m.replaceSel(QStringLiteral("abcdef"));
    });
    QTest::newRow("a line above deleted") << Zmena([](TMEdit& m) {
        m.setSel(0, m.lineStart(1));
        m.replaceSel(QString());
    });
    QTest::newRow("a line above joined") << Zmena([](TMEdit& m) {
        m.setSel(m.lineStart(1) - 1, 1);
        m.replaceSel(QString());
    });
    QTest::newRow("undo") << Zmena([](TMEdit& m) {
        m.setSel(m.lineStart(3), 6);
        m.replaceSel(QStringLiteral("\t\t\t\t\t\t"));
        m.visibleRanges();
        m.undo();
    });
    QTest::newRow("a smaller font") << Zmena([](TMEdit& m) { m.setEditorFont(QStringLiteral("Courier New"), 7); });
    QTest::newRow("zoom") << Zmena([](TMEdit& m) {
        static_cast<Sci*>(m.sciWidget())->SendScintilla(Sci::SCI_ZOOMOUT);
    });
}

void TestTMEditZnacky::ukazaneSledujiPohled()
{
    QFETCH(std::function<void(TMEdit&)>, zmena);
    TMEdit m;
    m.setEditorFont(QStringLiteral("Courier New"), 10);
    m.resize(500, 300);
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    // Long lines with and without wide tabs, a short one among them.
    const QString tabulatory(6, u'\t');
    m.setText(Radek(0) + u'\r' + QStringLiteral("krátký") + u'\r' + Radek(2, tabulatory) + u'\r' + Radek(3) + u'\r'
              + Radek(4, tabulatory) + u'\r' + Radek(5));
    m.setSel(0, 0);
    QCoreApplication::processEvents();
    const auto pred = m.visibleRanges();
    for (const auto& rez : Rezy(m))
        QVERIFY(Pokryto(pred, rez));
    zmena(m);
    QCoreApplication::processEvents();
    const auto rezy = Rezy(m);
    QVERIFY(rezy.size() >= 4);
    const auto ukazane = m.visibleRanges();
    for (const auto& rez : rezy)
        QVERIFY2(Pokryto(ukazane, rez), qPrintable(QStringLiteral("%1-%2").arg(rez.first).arg(rez.second)));
}

QTEST_MAIN(TestTMEditZnacky)
#include "test_tmedit_znacky.moc"
