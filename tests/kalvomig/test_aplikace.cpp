// The converter shows itself as the editor does: the editor's icon on its boxes.
#include "aplikace.h"
#include "common/ikony.h"

#include <QApplication>
#include <QIcon>
#include <QtTest>

class TestAplikace : public QObject {
    Q_OBJECT
private slots:
    void ikona();
};

void TestAplikace::ikona()
{
    NastavAplikaci();
    const QIcon ikona = QApplication::windowIcon();
    QVERIFY(!ikona.isNull());
    const QImage editor = IkonaProgramu().pixmap(48).toImage();
    QVERIFY(!editor.isNull());
    QCOMPARE(ikona.pixmap(48).toImage(), editor);
}

QTEST_MAIN(TestAplikace)
#include "test_aplikace.moc"
