// A crash in the middle of adding to a full clipboard history: the adding process is
// killed before each of its renames in turn. No entry that was there before is lost
// (but the oldest, which the addition drops), and the entries still form one
// sequence from entry 1 that the dialog can page through.
#include "zaznamy_pomoc.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Adjacent repeats once: a killed rotation may leave one entry under two numbers.
QStringList bezOpakovani(const QStringList& v)
{
    QStringList r;
    for (const QString& s : v)
        if (r.isEmpty() || r.last() != s)
            r << s;
    return r;
}
}  // namespace

class TestRotacePad : public QObject {
    Q_OBJECT
private slots:
    void zabitiMeziPrejmenovanim()
    {
#ifdef KALVO_SANITIZE
        QSKIP("AddressSanitizer must be the first library loaded: the preloaded library that kills the child "
              "cannot come before it");
#endif
        const QStringList pred = Cisla(1, 50);
        const QList<QStringList> dovolene = {pred, Cisla(1, 49), QStringList{QStringLiteral("nový")} + Cisla(1, 49)};
        int zabito = 0;
        for (int k = 1;; ++k) {
            QTemporaryDir dir;
            QVERIFY(NaplnHistorii(dir.path(), pred));
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KALVO_ZABIJ_LIB));
            env.insert(QStringLiteral("KALVO_ZABIJ_PRI_RENAME"), QString::number(k));
            p.setProcessEnvironment(env);
            p.start(QStringLiteral(KALVO_PRIDEJ), {dir.path(), QStringLiteral("nový")});
            QVERIFY(p.waitForFinished(30000));
            const QStringList po = Historie(dir.path());
            QVERIFY2(!po.contains(QStringLiteral("-")), qPrintable(QStringLiteral("gap after kill %1: ").arg(k) + po.join(u' ')));
            QVERIFY2(dovolene.contains(bezOpakovani(po)), qPrintable(QStringLiteral("kill %1: ").arg(k) + po.join(u' ')));
            QVERIFY(po.size() <= 51);
            if (p.exitStatus() == QProcess::NormalExit) {
                QCOMPARE(p.exitCode(), 0);
                QCOMPARE(po, dovolene.last());
                break;
            }
            ++zabito;
        }
        // The new text's own write, 49 moves and its rename into place.
        QCOMPARE(zabito, 51);
    }
};

QTEST_GUILESS_MAIN(TestRotacePad)
#include "test_rotace_pad.moc"
