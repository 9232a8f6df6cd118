#pragma once
// Screens of several sizes side by side on the offscreen platform, for tests of what must
// fit on the screen. KALVO_TEST_OBRAZOVKY(Trida) stands for QTEST_MAIN.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QWidget>
#include <QtTest>

inline const QList<QSize>& TestObrazovky()
{
    static const QList<QSize> v{{1280, 1024}, {1024, 768}, {800, 600}, {640, 480}};
    return v;
}

// Before the application: the offscreen platform gets the screens of TestObrazovky.
inline void NastavObrazovky()
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    QString dir = qEnvironmentVariable("KALVO_TEST_TMP");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    QByteArray json = "{\"screens\":[";
    int x = 0;
    for (const QSize& s : TestObrazovky()) {
        json += QStringLiteral("%1{\"name\":\"%2x%3\",\"x\":%4,\"y\":0,\"width\":%2,\"height\":%3,\"logicalDpi\":96}")
                    .arg(x ? QStringLiteral(",") : QString())
                    .arg(s.width())
                    .arg(s.height())
                    .arg(x)
                    .toUtf8();
        x += s.width();
    }
    json += "]}";
    const QString cesta = dir + QStringLiteral("/obrazovky.json");
    QFile f(cesta);
    if (f.open(QIODevice::WriteOnly) && f.write(json) == json.size())
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(cesta));
}

inline QScreen* TestObrazovka(QSize velikost)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry().size() == velikost)
            return s;
    return nullptr;
}

// Moves a shown window onto the screen; false when the platform has no such screen.
inline bool NaObrazovku(QWidget& w, QSize velikost)
{
    QScreen* s = TestObrazovka(velikost);
    if (!s)
        return false;
    w.move(s->geometry().topLeft() + QPoint(10, 10));
    return QTest::qWaitFor([&] { return w.screen() == s; }, 2000);
}

#define KALVO_TEST_OBRAZOVKY(Trida)             \
    int main(int argc, char** argv)             \
    {                                           \
        NastavObrazovky();                      \
        QApplication app(argc, argv);           \
        Trida t;                                \
        QTEST_SET_MAIN_SOURCE_PATH              \
        return QTest::qExec(&t, argc, argv);    \
    }
