#include "otevreni.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

constexpr qint64 KlidOkno = 300'000'000;   // idle: a window of 300 ms ...
constexpr qint64 KlidCpu = 3'000'000;      // ... in which the program ran under 3 ms
constexpr int ObrazMs = 4000;              // the screen watched this long after the window is mapped

qint64 MonotonniNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

// CPU time of a process in ns, including its ended threads, at clock-tick
// resolution; -1 once it is gone.
qint64 cpuCelkem(qint64 pid)
{
    QFile f(QString(QStringLiteral("/proc/%1/stat")).arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = f.readAll();
    const QList<QByteArray> pole = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (pole.size() <= 12)
        return -1;
    return (pole[11].toLongLong() + pole[12].toLongLong()) * (1'000'000'000 / sysconf(_SC_CLK_TCK));
}

// CPU time of a process's live threads in ns, exact; it drops when a thread ends.
qint64 cpuVlakna(qint64 pid)
{
    const QDir d(QString(QStringLiteral("/proc/%1/task")).arg(pid));
    if (!d.exists())
        return -1;
    qint64 s = 0;
    for (const QString& t : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(d.filePath(t + QStringLiteral("/schedstat")));
        if (f.open(QIODevice::ReadOnly))
            s += f.readAll().split(' ').value(0).toLongLong();
    }
    return s;
}

void ukonci(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished();
    }
}

} // namespace

long VmHwmMiB(qint64 pid)
{
    QFile f(QString(QStringLiteral("/proc/%1/status")).arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& r : f.readAll().split('\n'))
        if (r.startsWith("VmHWM:"))
            return r.mid(6).trimmed().split(' ').first().toLong() / 1024;
    return -1;
}


bool CtiOtevreni(const QStringList& a, Otevreni& o)
{
    int i = 0;
    for (; i < a.size() && a[i].startsWith(QStringLiteral("--")); ++i) {
        if (a[i] == QStringLiteral("--zalomeni"))
            o.zalomeni = true;
        else if (a[i] == QStringLiteral("--soubor") && i + 2 < a.size()) {
            o.soubory.append({a[i + 1], a[i + 2].toUtf8()});
            i += 2;
        } else if (a[i] == QStringLiteral("--prostredi") && i + 1 < a.size() && a[i + 1].contains(u'='))
            o.prostredi << a[++i];
        else if (a[i] == QStringLiteral("--klid") && i + 1 < a.size() && a[i + 1].toInt() > 0)
            o.klid = a[++i].toInt();
        else if (a[i] == QStringLiteral("--klavesy") && i + 1 < a.size() && a[i + 1].toInt() > 0)
            o.klavesy = a[++i].toInt();
        else if (a[i] == QStringLiteral("--obraz"))
            o.obraz = true;
        else if (a[i] == QStringLiteral("--podlaha"))
            o.podlaha = true;
        else
            return false;
    }
    if (i + 2 > a.size())
        return false;
    o.soubor = a[i] == QStringLiteral("-") ? QString() : a[i];
    o.prikaz = a.mid(i + 1);
    return true;
}

int Otevri(const Otevreni& o, double* klidV)
{
    QTemporaryDir domov;   // 0700, so it also serves as XDG_RUNTIME_DIR
    const QString nazev = QFileInfo(o.prikaz.first()).fileName();
    const QString popis = o.soubor.isEmpty() ? QStringLiteral("(no file)") : QFileInfo(o.soubor).fileName();

    // -displayfd picks a free display, so runs beside other Xvfb users never clash.
    QProcess x;
    x.setStandardErrorFile(QProcess::nullDevice());
    x.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1600x1000x24")});
    QByteArray cislo;
    while (!cislo.contains('\n') && x.waitForReadyRead(10000))
        cislo += x.readAllStandardOutput();
    if (cislo.trimmed().isEmpty())
        return std::printf("Xvfb cannot start\n"), 2;
    const QString displej = QStringLiteral(":") + QString::fromLatin1(cislo.trimmed());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"WAYLAND_DISPLAY", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS", "XAUTHORITY"})
        env.remove(QLatin1String(v));
    env.insert(QStringLiteral("DISPLAY"), displej);
    env.insert(QStringLiteral("HOME"), domov.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), domov.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), domov.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), domov.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), domov.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), domov.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("x11"));

    // A private session bus: single-instance programs find no other copy of
    // themselves, and nothing a run starts on the bus outlives it.
    QProcess sbernice;
    const QString dbus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (!dbus.isEmpty()) {
        sbernice.setStandardErrorFile(QProcess::nullDevice());
        sbernice.start(dbus, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--address=unix:path=") + domov.filePath(QStringLiteral("bus")), QStringLiteral("--print-address=1")});
        QByteArray adresa;
        while (!adresa.contains('\n') && sbernice.waitForReadyRead(5000))
            adresa += sbernice.readAllStandardOutput();
        if (!adresa.trimmed().isEmpty())
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(adresa.trimmed()));
    }
    for (const QString& v : o.prostredi)
        env.insert(v.section(u'=', 0, 0), v.section(u'=', 1));

    // A program given by path runs as a copy in the private folder, so that one
    // which keeps its data beside itself starts clean and leaves its build alone.
    QStringList spust = o.prikaz;
    if (spust.first().contains(u'/')) {
        const QString kopie = domov.filePath(QFileInfo(spust.first()).fileName());
        if (!QFile::copy(spust.first(), kopie))
            return std::printf("%s cannot be copied\n", qPrintable(spust.first())), 2;
        spust.first() = kopie;
    }
    QList<QPair<QString, QByteArray>> soubory = o.soubory;
    if (o.zalomeni)
        soubory.append({QStringLiteral("kalvo.ini"), QByteArray("[Nastaveni]\r\nZalomeni=1\r\n")});
    for (const auto& [jmeno, obsah] : soubory) {
        const QString cesta = domov.filePath(jmeno);
        QDir().mkpath(QFileInfo(cesta).path());
        QFile f(cesta);
        if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size())
            return std::printf("%s cannot be written\n", qPrintable(jmeno)), 2;
    }

    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(domov.path());
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    QProcess hledani;
    hledani.setProcessEnvironment(env);
    // The screen is watched from before the start, on the same clock.
    QProcess obraz;
    if (o.obraz) {
        QProcessEnvironment oe = QProcessEnvironment::systemEnvironment();
        oe.insert(QStringLiteral("DISPLAY"), displej);
        obraz.setProcessEnvironment(oe);
        const QString nastroj = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../pravopis/bench_obraz"));
        obraz.start(nastroj, {QString::number(ObrazMs)});
        if (!obraz.waitForReadyRead(10000) || !obraz.readLine().startsWith("ready"))
            return std::printf("%s cannot watch the screen\n", qPrintable(nastroj)), 2;
    }
    QElapsedTimer t;
    t.start();
    const qint64 start = MonotonniNs();
    program.start(spust.first(), o.soubor.isEmpty() ? spust.mid(1) : spust.mid(1) << o.soubor);
    if (!program.waitForStarted())
        return std::printf("%s cannot start\n", qPrintable(o.prikaz.first())), 2;
    const qint64 pid = program.processId();

    // xdotool's own --sync polls only twice a second: ask every 20 ms instead.
    const QStringList hledej = o.soubor.isEmpty()
        ? QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)}
        : QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QRegularExpression::escape(QFileInfo(o.soubor).fileName())};
    QString okno;
    while (okno.isEmpty() && t.elapsed() < 120000 && program.state() == QProcess::Running) {
        hledani.start(QStringLiteral("xdotool"), hledej);
        if (hledani.waitForFinished() && hledani.exitCode() == 0)
            okno = QString::fromUtf8(hledani.readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
        if (okno.isEmpty())
            QThread::msleep(20);
    }
    const double zobrazeno = t.nsecsElapsed() / 1e9;

    // Idle from the first moment after which the program ran under KlidCpu in KlidOkno.
    struct Vzorek { qint64 t, cpu; };
    QList<Vzorek> vzorky;
    double klid = -1;
    for (qsizetype zacatek = 0; !okno.isEmpty() && klid < 0 && t.elapsed() < 120000;) {
        const qint64 cpu = cpuVlakna(pid);
        if (cpu < 0)
            break;
        vzorky.append({t.nsecsElapsed(), cpu});
        const Vzorek& ted = vzorky.last();
        while (klid < 0 && ted.t - vzorky[zacatek].t >= KlidOkno) {
            const qint64 d = ted.cpu - vzorky[zacatek].cpu;
            if (d >= 0 && d < KlidCpu)
                klid = vzorky[zacatek].t / 1e9;
            else
                ++zacatek;
        }
        if (klid < 0)
            QThread::msleep(10);
    }
    const long hwm = VmHwmMiB(pid);
    if (klidV)
        *klidV = klid;
    std::printf("%-10s %s: window %s at %.2f s, ", qPrintable(nazev), qPrintable(popis),
                okno.isEmpty() ? "NOT FOUND" : "mapped", zobrazeno);
    if (klid >= 0)
        std::printf("idle at %.2f s, peak RSS %ld MiB", klid, hwm);
    else
        std::printf("NOT IDLE by %.0f s, peak RSS %ld MiB", t.elapsed() / 1e3, hwm);

    if (o.obraz) {
        // mapped T0 text T1 underlined T2 ...: monotonic ns, -1 when never.
        obraz.waitForFinished(ObrazMs + 10000);
        const QList<QByteArray> p = obraz.readAll().trimmed().split(' ');
        auto s = [&](int i) { const qint64 v = p.value(i).toLongLong(); return v < 0 ? -1.0 : (v - start) / 1e9; };
        if (p.size() < 6 || p[0] != "mapped")
            std::printf(", screen NOT WATCHED");
        else if (s(3) < 0)
            std::printf(", text NOT SEEN on screen");
        else if (s(5) < 0)
            std::printf(", text on screen at %.3f s, NOT UNDERLINED", s(3));
        else
            std::printf(", text on screen at %.3f s, underlined at %.3f s (%.3f s after the text)", s(3), s(5),
                        s(5) - s(3));
    }
    if (klid >= 0 && o.klid > 0) {
        const qint64 v0 = cpuVlakna(pid), c0 = cpuCelkem(pid);
        QThread::sleep(o.klid);
        qint64 d = cpuVlakna(pid) - v0;
        if (d < 0)   // a thread ended meanwhile: its time is only in the coarse total
            d = cpuCelkem(pid) - c0;
        std::printf(", idle CPU %.1f ms in %d s", d / 1e6, o.klid);
    }
    std::printf("\n");
    std::fflush(stdout);

    int vysledek = okno.isEmpty() || klid < 0 ? 1 : 0;
    if (vysledek == 0 && o.klavesy > 0) {
        QProcess klavesy;
        QProcessEnvironment ke = QProcessEnvironment::systemEnvironment();
        ke.insert(QStringLiteral("DISPLAY"), displej);
        klavesy.setProcessEnvironment(ke);
        klavesy.setProcessChannelMode(QProcess::MergedChannels);
        const QString nastroj = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../klavesa/bench_klavesa"));
        klavesy.start(nastroj, {QStringLiteral("--pocet"), QString::number(o.klavesy), okno});
        if (!klavesy.waitForStarted())
            std::printf("  %s cannot start\n", qPrintable(nastroj));
        else if (!klavesy.waitForFinished(600000))
            klavesy.kill();
        for (const QByteArray& r : klavesy.readAll().trimmed().split('\n'))
            std::printf("  %s\n", r.constData());
        std::fflush(stdout);
        if (klavesy.exitStatus() != QProcess::NormalExit || klavesy.exitCode() != 0)
            vysledek = 1;
    }
    ukonci(program);
    ukonci(sbernice);
    ukonci(x);
    return vysledek;
}
