// The browser preview against a real desktop handler: a private X server, xdg-open
// and a handler script registered for text/html and text/plain in private XDG folders.
#include "common/dejadresar.h"
#include "kalvotest.h"
#include "hostitel/soubor_dlg.h"
#include "shell/okno/tfh.h"
#include "shell/editor/tmedit.h"
#include "common/zpravadlg.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
QTemporaryDir* g_xdg = nullptr;
QString g_bezDispleje;   // why the test cannot run here

QString zaznam() { return g_xdg->filePath(QStringLiteral("spusteno.txt")); }

void zapis(const QString& cesta, const QByteArray& obsah, bool spustitelny = false)
{
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size())
        qFatal("cannot write %s", qPrintable(cesta));
    if (spustitelny)
        f.setPermissions(f.permissions() | QFile::ExeOwner);
}

// The handler appends each argument it gets as one line.
void pripravXdg()
{
    const QString d = g_xdg->path();
    QDir().mkpath(d + QStringLiteral("/data/applications"));
    QDir().mkpath(d + QStringLiteral("/config"));
    QDir().mkpath(d + QStringLiteral("/run"));
    QFile::setPermissions(d + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    zapis(d + QStringLiteral("/handler.sh"), "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" + zaznam().toUtf8() + "'\n",
          true);
    zapis(d + QStringLiteral("/data/applications/kalvotest.desktop"),
          "[Desktop Entry]\nType=Application\nName=Test\nExec=" + d.toUtf8() + "/handler.sh %f\n"
          "MimeType=text/html;text/plain;\n");
    zapis(d + QStringLiteral("/data/applications/mimeapps.list"),
          "[Default Applications]\ntext/html=kalvotest.desktop\ntext/plain=kalvotest.desktop\n");
    qputenv("HOME", d.toUtf8());
    qputenv("XDG_DATA_HOME", (d + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (d + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_DIRS", (d + QStringLiteral("/zadne")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", (d + QStringLiteral("/zadne")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (d + QStringLiteral("/run")).toUtf8());
    for (const char* v : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                          "BROWSER", "DEFAULT_BROWSER"})
        qunsetenv(v);
}

// Starts Xvfb on a display it chooses itself; returns its pid or 0.
pid_t spustXvfb()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        g_bezDispleje = QStringLiteral("Xvfb is not installed");
        return 0;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
        g_bezDispleje = QStringLiteral("xdg-open is not installed");
        return 0;
    }
    int p[2];
    if (pipe(p) != 0) {
        g_bezDispleje = QStringLiteral("no pipe for Xvfb");
        return 0;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(p[0]);
        const QByteArray fd = QByteArray::number(p[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-nolisten", "tcp", "-noreset", "-screen", "0",
               "1024x768x24", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(p[1]);
    QByteArray cislo;
    pollfd pf{p[0], POLLIN, 0};
    char c;
    while (poll(&pf, 1, 10000) > 0 && read(p[0], &c, 1) == 1 && c != '\n')
        cislo += c;
    close(p[0]);
    if (pid < 0 || cislo.isEmpty()) {
        g_bezDispleje = QStringLiteral("Xvfb did not start");
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        return 0;
    }
    qputenv("DISPLAY", ":" + cislo);
    qputenv("QT_QPA_PLATFORM", "xcb");
    return pid;
}

QStringList spustene()
{
    QFile f(zaznam());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
}  // namespace

class HtmlNahledTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void otevre_data();
    void otevre();
    void neotevre();

private:
    TMEdit* ulozena(const QString& jmeno, int stav);
    void f9();

    QTemporaryDir m_dir;
    std::unique_ptr<TFH> m_fh;
};

void HtmlNahledTest::init()
{
    if (!g_bezDispleje.isEmpty())
        QSKIP(qPrintable(g_bezDispleje));
    QFile::remove(zaznam());
    NastavAdresar(m_dir.path());
    ZpravaSeam::Skriptuj({});
    SouborDlgSeam::Skriptuj({});
    m_fh = std::make_unique<TFH>();
    QVERIFY(UkazOkno(*m_fh));
    QVERIFY(QTest::qWaitForWindowExposed(m_fh.get()));
    while (TMEdit* m = m_fh->DejMEdit(0))
        m_fh->ZrusMemo(m);
}

void HtmlNahledTest::cleanup()
{
    if (m_fh)
        while (TMEdit* m = m_fh->DejMEdit(0)) {
            m->DocState = 4;
            m_fh->ZrusMemo(m);
        }
    m_fh.reset();
    SouborDlgSeam::Konec();
    ZpravaSeam::Konec();
}

const char* const stranka = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Final//CZ\">\r<HTML>\r</HTML>\r";

// A document whose file exists; state 0 as loaded, 1 as changed since.
TMEdit* HtmlNahledTest::ulozena(const QString& jmeno, int stav)
{
    const QString cesta = m_dir.filePath(jmeno);
    zapis(cesta, QByteArray(stranka).replace("\r", "\r\n"));
    TMEdit* m = m_fh->NewMemo(cesta);
    m->setText(QString::fromUtf8(stranka));
    m->DocState = stav;
    m_fh->NastavTitulek(m);
    return m;
}

void HtmlNahledTest::f9()
{
    QTest::keyClick(m_fh.get(), Qt::Key_F9);
}

void HtmlNahledTest::otevre_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<int>("stav");
    QTest::newRow("saved, mixed-case extension") << "stránka.Html" << 0;
    QTest::newRow("upper-case .HTM") << "INDEX.HTM" << 0;
    QTest::newRow("name like an option, with quotes and spaces") << "-x \"a\" 'b' c.html" << 0;
    QTest::newRow("changed: saved first") << "zmena.htm" << 1;
}

void HtmlNahledTest::otevre()
{
    QFETCH(QString, jmeno);
    QFETCH(int, stav);
    TMEdit* m = ulozena(jmeno, stav);
    if (stav == 1)
        m->setText(QString::fromUtf8(stranka) + QStringLiteral("<P>nový</P>"));
    f9();
    QCOMPARE(m->DocState, 0);
    QTRY_COMPARE_WITH_TIMEOUT(spustene(), QStringList{m_dir.filePath(jmeno)}, 10000);
    if (stav == 1) {
        QFile f(m_dir.filePath(jmeno));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().endsWith("<P>nov\xfd</P>"));   // saved in Windows-1250
    }
}

// Only the last page below may reach the handler: what the earlier ones would have
// started would be recorded before it.
void HtmlNahledTest::neotevre()
{
    ulozena(QStringLiteral("text.txt"), 0);
    f9();
    ulozena(QStringLiteral("bez_pripony"), 0);
    f9();

    m_fh->Spust(QStringLiteral("MTNovy"));   // untouched: neither saved nor opened
    f9();
    QVERIFY(SouborDlgSeam::Zaznamy().isEmpty());

    TMEdit* nova = m_fh->DejActMemo();
    nova->setText(nova->text() + QStringLiteral("x"));
    SouborDlgSeam::Skriptuj({{QString(), -1}});   // save-as cancelled
    f9();
    QCOMPARE(SouborDlgSeam::Zaznamy().size(), 1);
    QCOMPARE(nova->DocState, 3);

    const QString cesta = m_dir.filePath(QStringLiteral("nova.htm"));
    SouborDlgSeam::Skriptuj({{cesta, -1}});
    f9();
    QCOMPARE(nova->DocState, 0);
    QTRY_COMPARE_WITH_TIMEOUT(spustene(), QStringList{cesta}, 10000);
    QTest::qWait(500);
    QCOMPARE(spustene(), QStringList{cesta});
}

int main(int argc, char** argv)
{
    QTemporaryDir xdg;
    g_xdg = &xdg;
    pripravXdg();
    const pid_t xvfb = spustXvfb();
    int rc;
    {
        QApplication app(argc, argv);
        HtmlNahledTest t;
        rc = QTest::qExec(&t, argc, argv);
    }
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return rc;
}

#include "test_nahled.moc"
