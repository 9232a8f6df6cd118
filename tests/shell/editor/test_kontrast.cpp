// Every colour the colouring shows reads on its paper, on a light desktop and a dark one.
#include "shell/editor/kontrast.h"
#include "shell/editor/tmedit.h"

#include <QApplication>
#include <QPalette>
#include <QtTest>

using Ob = TMEdit::Obarveni;
Q_DECLARE_METATYPE(TMEdit::Obarveni)

class TestKontrast : public QObject {
    Q_OBJECT
private slots:
    void pomer_data();
    void pomer();
    void citelna_data();
    void citelna();
    void styly_data();
    void styly();
};

void TestKontrast::pomer_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("pomer");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("alike") << QColor(0x60, 0x60, 0x60) << QColor(0x60, 0x60, 0x60) << 1.0;
    // Figures the guidelines' own examples give.
    QTest::newRow("#777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
    QTest::newRow("purple on dark grey") << QColor(0x7f, 0x00, 0x7f) << QColor(0x60, 0x60, 0x60) << 1.51;
}

void TestKontrast::pomer()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, pomer);
    QVERIFY2(qAbs(Kontrast(a, b) - pomer) < 0.01, qPrintable(QString::number(Kontrast(a, b))));
}

void TestKontrast::citelna_data()
{
    QTest::addColumn<QColor>("barva");
    QTest::addColumn<QColor>("pozadi");
    QTest::newRow("purple on dark grey") << QColor(0x7f, 0x00, 0x7f) << QColor(0x60, 0x60, 0x60);
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white);
    QTest::newRow("navy on a dark paper") << QColor(0x00, 0x00, 0x80) << QColor(0x23, 0x26, 0x29);
    QTest::newRow("black on black") << QColor(Qt::black) << QColor(Qt::black);
    QTest::newRow("grey on mid grey") << QColor(0x80, 0x80, 0x80) << QColor(0x77, 0x77, 0x77);
    QTest::newRow("already readable") << QColor(0x00, 0x00, 0x80) << QColor(Qt::white);
}

void TestKontrast::citelna()
{
    QFETCH(QColor, barva);
    QFETCH(QColor, pozadi);
    const QColor c = CitelnaBarva(barva, pozadi);
    QVERIFY2(Kontrast(c, pozadi) >= NejmensiKontrast, qPrintable(c.name()));
    if (Kontrast(barva, pozadi) >= NejmensiKontrast)
        QCOMPARE(c, barva);
    // A colour keeps its hue: the strongest of its channels stays the strongest.
    const auto nejsilnejsi = [](const QColor& x) {
        return x.red() >= x.green() && x.red() >= x.blue() ? 0 : x.green() >= x.blue() ? 1 : 2;
    };
    if (barva.hsvSaturation() > 0 && c != QColor(Qt::white) && c != QColor(Qt::black))
        QCOMPARE(nejsilnejsi(c), nejsilnejsi(barva));
}

void TestKontrast::styly_data()
{
    QTest::addColumn<Ob>("obarveni");
    QTest::addColumn<bool>("tmava");
    for (const auto& [jmeno, o] : {std::pair{"page", Ob::Html}, {"batch", Ob::Davka}, {"settings", Ob::Nastaveni}}) {
        QTest::addRow("%s, light desktop", jmeno) << o << false;
        QTest::addRow("%s, dark desktop", jmeno) << o << true;
    }
}

void TestKontrast::styly()
{
    // Each style as Scintilla draws it: the lexer's colour on the paper behind it.
    QFETCH(Ob, obarveni);
    QFETCH(bool, tmava);
    const QPalette puvodni = QApplication::palette();
    if (tmava) {
        QPalette p = puvodni;
        p.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
        p.setColor(QPalette::Text, QColor(0xef, 0xf0, 0xf1));
        p.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3b));
        p.setColor(QPalette::WindowText, QColor(0xef, 0xf0, 0xf1));
        QApplication::setPalette(p);
    }
    QStringList spatne;
    {
        TMEdit m;
        m.nastavObarveni(obarveni);
        for (int s = 0; s <= 127; ++s) {
            // Scintilla's own styles for matched braces, guides and tips: never shown here.
            if (s > 33 && s < 40)
                continue;
            const double k = Kontrast(m.styleFore(s), m.styleBack(s));
            if (k < NejmensiKontrast)
                spatne << QStringLiteral("%1: %2 on %3 (%4)").arg(s).arg(m.styleFore(s).name(), m.styleBack(s).name())
                                                               .arg(k, 0, 'f', 2);
        }
        if (tmava)
            QVERIFY(Kontrast(m.styleBack(0), Qt::black) < Kontrast(m.styleBack(0), Qt::white));
    }
    QApplication::setPalette(puvodni);
    QVERIFY2(spatne.isEmpty(), qPrintable(spatne.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestKontrast)
#include "test_kontrast.moc"
