#include "common/posix_io.h"

#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray slozkaZ(const QByteArray& cesta)
{
    const qsizetype lomitko = cesta.lastIndexOf('/');
    return lomitko > 0 ? cesta.left(lomitko) : QByteArray(lomitko == 0 ? "/" : ".");
}

// "." + name + "." : every temporary of cesta starts so (names cut to fit 255 bytes).
QByteArray predpona(const QByteArray& cesta)
{
    return '.' + cesta.mid(cesta.lastIndexOf('/') + 1).left(180) + '.';
}

// The host part of a temporary's name: on a shared folder a process id means
// nothing for another machine's files.
const QByteArray& uzel()
{
    static const QByteArray u = [] {
        char jmeno[256] = {};
        ::gethostname(jmeno, sizeof jmeno - 1);
        return QCryptographicHash::hash(jmeno, QCryptographicHash::Sha1).toHex().left(8);
    }();
    return u;
}

// mkdir -p, each folder it makes 0700; existing ones stay as they are.
int vytvorCestu(const QByteArray& slozka)
{
    if (slozka.isEmpty())
        return ENOENT;
    if (::mkdir(slozka.constData(), 0700) == 0) {
        SynchronizujSlozku(slozka);
        return 0;
    }
    if (errno == EEXIST)
        return 0;
    if (errno != ENOENT)
        return errno;
    const QByteArray nad = slozkaZ(slozka);
    if (nad == slozka || nad == ".")
        return ENOENT;
    if (const int chyba = vytvorCestu(nad))
        return chyba;
    return ::mkdir(slozka.constData(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

bool ziva(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

int OtevriCteni(const QByteArray& cesta, int& fd, struct stat* st, bool bezOdkazu)
{
    fd = -1;
    struct stat pred, po;
    if ((bezOdkazu ? ::lstat(cesta.constData(), &pred) : ::stat(cesta.constData(), &pred)) != 0)
        return errno;
    auto druh = [](const struct stat& s) { return S_ISREG(s.st_mode) ? 0 : S_ISDIR(s.st_mode) ? EISDIR : EINVAL; };
    if (const int chyba = druh(pred))
        return chyba;
    const int f = ::open(cesta.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (bezOdkazu ? O_NOFOLLOW : 0));
    if (f < 0)
        return errno == ELOOP && bezOdkazu ? EINVAL : errno;
    int chyba = ::fstat(f, &po) != 0 ? errno : druh(po);
    if (chyba) {
        ::close(f);
        return chyba;
    }
    fd = f;
    if (st)
        *st = po;
    return 0;
}

int VytvorSoukromouSlozku(const QByteArray& slozka)
{
    if (const int chyba = vytvorCestu(slozka))
        return chyba;
    struct stat st;
    if (::lstat(slozka.constData(), &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    if (st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)))
        return EPERM;
    if ((st.st_mode & 077) && ::chmod(slozka.constData(), st.st_mode & 07700) != 0)
        return errno;
    return 0;
}

QByteArray SlozkaDocasnaUzivatele()
{
    QByteArray tmp = qgetenv("TMPDIR");
    while (tmp.size() > 1 && tmp.endsWith('/'))
        tmp.chop(1);
    if (!tmp.startsWith('/'))
        tmp = "/tmp";
    return tmp + "/kalvo-" + QByteArray::number(::getuid());
}

int ZapisVse(int fd, QByteArrayView d, off_t od, const PoZapisu& po)
{
    const char* p = d.data();
    qsizetype n = d.size();
    while (n > 0) {
        const ssize_t r = ::pwrite(fd, p, size_t(qMin<qsizetype>(n, 1 << 30)), od);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (r == 0)
            return ENOSPC;
        if (po)
            po();
        p += r;
        n -= r;
        od += r;
    }
    return 0;
}

int PrectiRozsah(int fd, qint64 od, qint64 n, QByteArray& obsah)
{
    obsah = QByteArray(qsizetype(n), Qt::Uninitialized);
    qsizetype hotovo = 0;
    while (hotovo < obsah.size()) {
        const ssize_t r = ::pread(fd, obsah.data() + hotovo, size_t(obsah.size() - hotovo), off_t(od + hotovo));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (r == 0)
            break;
        hotovo += r;
    }
    obsah.resize(hotovo);
    return 0;
}

int PrectiVse(int fd, QByteArray& obsah)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return errno;
    return PrectiRozsah(fd, 0, st.st_size, obsah);
}

int Synchronizuj(int fd)
{
    return ::fsync(fd) == 0 ? 0 : errno;
}

int PrectiPoKusech(int fd, qint64 od, qint64 n, const ZapisKusu& prijmi)
{
    QByteArray kus;
    for (qint64 hotovo = 0; hotovo < n;) {
        if (const int chyba = PrectiRozsah(fd, od + hotovo, qMin(n - hotovo, KusCteni), kus))
            return chyba;
        if (kus.isEmpty())
            return ENODATA;
        if (const int chyba = prijmi(kus))
            return chyba;
        hotovo += kus.size();
    }
    return 0;
}

int Prepis(int fd, const ZdrojZapisu& zdroj, const PoZapisu& po)
{
    off_t od = 0;
    int chyba = zdroj([&](QByteArrayView kus) {
        const int c = ZapisVse(fd, kus, od, po);
        od += off_t(kus.size());
        return c;
    });
    if (!chyba && ::ftruncate(fd, od) != 0)
        chyba = errno;
    if (!chyba && po)
        po();
    if (!chyba)
        chyba = Synchronizuj(fd);
    return chyba;
}

int Prepis(int fd, QByteArrayView bajty, const PoZapisu& po)
{
    return Prepis(fd, [bajty](const ZapisKusu& zapis) { return zapis(bajty); }, po);
}

void SynchronizujSlozku(const QByteArray& cesta)
{
    const int fd = ::open(slozkaZ(cesta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

int NovyDocasny(const QByteArray& cesta, mode_t mode, QByteArray& jmeno)
{
    const QByteArray zaklad = cesta.left(cesta.lastIndexOf('/') + 1) + predpona(cesta)
                              + QByteArray::number(::getpid()) + '.' + uzel() + '.';
    for (int pokus = 0; pokus < 100; ++pokus) {
        jmeno = zaklad + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        const int fd = ::open(jmeno.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void UklidDocasne(const QByteArray& cesta)
{
    const QByteArray slozka = slozkaZ(cesta);
    DIR* d = ::opendir(slozka.constData());
    if (!d)
        return;
    const QByteArray pred = predpona(cesta);
    QList<QByteArray> mrtve;
    while (const dirent* e = ::readdir(d)) {
        const QByteArrayView jmeno(e->d_name);
        if (!jmeno.startsWith(pred) || !jmeno.endsWith(".tmp"))
            continue;
        // pid . host . random . tmp
        const QList<QByteArray> casti = jmeno.sliced(pred.size()).toByteArray().split('.');
        if (casti.size() != 4 || casti.at(1) != uzel())
            continue;
        const QByteArray& cislo = casti.at(0);
        if (cislo.isEmpty() || cislo.size() > 9
            || !std::all_of(cislo.begin(), cislo.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const long pid = cislo.toLong();
        if (pid <= 0 || ziva(pid_t(pid)))
            continue;
        mrtve.append(slozka + '/' + jmeno.toByteArray());
    }
    ::closedir(d);
    bool smazano = false;
    for (const QByteArray& m : mrtve) {
        struct stat st;
        if (::lstat(m.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(m.constData()) == 0)
            smazano = true;
    }
    if (smazano)
        SynchronizujSlozku(cesta);
}
