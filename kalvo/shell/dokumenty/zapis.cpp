// Safe writing: the old file stays whole until the new one is complete.
#include "shell/dokumenty/zapis.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int zapisVse(int fd, const char* d, qsizetype n, off_t od)
{
    while (n > 0) {
        const ssize_t r = ::pwrite(fd, d, size_t(qMin<qsizetype>(n, 1 << 30)), od);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (r == 0)
            return ENOSPC;
        d += r;
        n -= r;
        od += r;
    }
    return 0;
}

int synchronizuj(int fd)
{
    return ::fsync(fd) == 0 ? 0 : errno;
}

// A new file beside cil, named so that it is unlikely to collide and never replaces
// anything (O_EXCL). Returns the descriptor or -1 with errno set.
int novyVedle(const QByteArray& cil, mode_t mode, QByteArray& jmeno)
{
    const qsizetype lomitko = cil.lastIndexOf('/');
    const QByteArray slozka = cil.left(lomitko + 1);
    const QByteArray zaklad = cil.mid(lomitko + 1).left(200);
    for (int pokus = 0; pokus < 100; ++pokus) {
        jmeno = slozka + '.' + zaklad + '.'
                + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        const int fd = ::open(jmeno.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void synchronizujSlozku(const QByteArray& cil)
{
    const qsizetype lomitko = cil.lastIndexOf('/');
    const QByteArray slozka = lomitko > 0 ? cil.left(lomitko) : QByteArray(lomitko == 0 ? "/" : ".");
    const int fd = ::open(slozka.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Temporary file, sync, rename over cil. `st` is the old file's, or null for a new one.
int zapisPrejmenovanim(const QByteArray& cil, QByteArrayView bajty, const struct stat* st)
{
    QByteArray docasny;
    const int fd = novyVedle(cil, st ? 0600 : 0666, docasny);
    if (fd < 0)
        return errno;
    int chyba = zapisVse(fd, bajty.data(), bajty.size(), 0);
    if (!chyba && st) {
        if (::fchown(fd, st->st_uid, st->st_gid) != 0)
            (void)::fchown(fd, uid_t(-1), st->st_gid);   // the group alone, where allowed
        if (::fchmod(fd, st->st_mode & 07777) != 0)
            chyba = errno;
    }
    if (!chyba)
        chyba = synchronizuj(fd);
    if (::close(fd) != 0 && !chyba)
        chyba = errno;
    if (!chyba && ::rename(docasny.constData(), cil.constData()) != 0)
        chyba = errno;
    if (chyba) {
        ::unlink(docasny.constData());
        return chyba;
    }
    synchronizujSlozku(cil);
    return 0;
}

int prectiVse(int fd, QByteArray& obsah)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return errno;
    obsah = QByteArray(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype n = 0;
    while (n < obsah.size()) {
        const ssize_t r = ::pread(fd, obsah.data() + n, size_t(obsah.size() - n), off_t(n));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (r == 0)
            break;
        n += r;
    }
    obsah.resize(n);
    return 0;
}

int prepis(int fd, QByteArrayView bajty)
{
    int chyba = zapisVse(fd, bajty.data(), bajty.size(), 0);
    if (!chyba && ::ftruncate(fd, off_t(bajty.size())) != 0)
        chyba = errno;
    if (!chyba)
        chyba = synchronizuj(fd);
    return chyba;
}

// A file with several hard links: a backup copy beside it, then the file itself is
// overwritten (without truncating first, so the old blocks stay allocated for a
// restore), and restored from the copy if that fails.
int zapisNaMiste(const QByteArray& cil, QByteArrayView bajty, const struct stat& st, bool presOchranu)
{
    bool odemceno = false;
    int fd = ::open(cil.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == EACCES && presOchranu && ::chmod(cil.constData(), (st.st_mode & 07777) | S_IWUSR) == 0) {
        odemceno = true;
        fd = ::open(cil.constData(), O_RDWR | O_CLOEXEC);
    }
    if (fd < 0) {
        const int chyba = errno;
        if (odemceno)
            ::chmod(cil.constData(), st.st_mode & 07777);
        return chyba;
    }
    QByteArray stary;
    int chyba = prectiVse(fd, stary);
    QByteArray zaloha;
    if (!chyba) {
        const int z = novyVedle(cil, 0600, zaloha);
        if (z < 0) {
            chyba = errno;
        } else {
            chyba = zapisVse(z, stary.constData(), stary.size(), 0);
            if (!chyba)
                chyba = synchronizuj(z);
            ::close(z);
            if (chyba)
                ::unlink(zaloha.constData());
        }
    }
    if (!chyba) {
        chyba = prepis(fd, bajty);
        // The copy is only removed once the file holds either the new or the old text.
        if (!chyba || prepis(fd, stary) == 0)
            ::unlink(zaloha.constData());
    }
    ::close(fd);
    if (odemceno)
        ::chmod(cil.constData(), st.st_mode & 07777);
    return chyba;
}

} // namespace

int ZapisBezpecne(const QString& cesta, QByteArrayView bajty, bool presOchranu)
{
    QByteArray cil = QFile::encodeName(cesta);
    if (cil.isEmpty())
        return ENOENT;
    struct stat st;
    if (::lstat(cil.constData(), &st) != 0) {
        if (errno != ENOENT)
            return errno;
        return zapisPrejmenovanim(cil, bajty, nullptr);
    }
    if (S_ISLNK(st.st_mode)) {
        // Write the link's final target; the link itself stays.
        char skutecna[PATH_MAX];
        if (!::realpath(cil.constData(), skutecna))
            return errno;
        cil = skutecna;
        if (::stat(cil.constData(), &st) != 0)
            return errno;
    }
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (!S_ISREG(st.st_mode))
        return EINVAL;
    if (!presOchranu && ::access(cil.constData(), W_OK) != 0)
        return errno;
    if (st.st_nlink > 1)
        return zapisNaMiste(cil, bajty, st, presOchranu);
    return zapisPrejmenovanim(cil, bajty, &st);
}
