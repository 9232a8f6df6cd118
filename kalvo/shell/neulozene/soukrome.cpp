#include "shell/neulozene/soukrome.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int vytvor(const QByteArray& slozka)
{
    if (::mkdir(slozka.constData(), 0700) == 0 || errno == EEXIST)
        return 0;
    if (errno != ENOENT)
        return errno;
    const qsizetype lomitko = slozka.lastIndexOf('/');
    if (lomitko <= 0)
        return ENOENT;
    const int chyba = vytvor(slozka.left(lomitko));
    if (chyba)
        return chyba;
    return ::mkdir(slozka.constData(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}
}  // namespace

int SoukromaSlozka(const QByteArray& cesta)
{
    if (const int chyba = vytvor(cesta))
        return chyba;
    struct stat st;
    if (::lstat(cesta.constData(), &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return EPERM;
    if ((st.st_mode & 07777) != 0700 && ::chmod(cesta.constData(), 0700) != 0)
        return errno;
    return 0;
}

int SoukromySoubor(const QByteArray& cesta)
{
    const int fd = ::open(cesta.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? 0 : errno;
    ::close(fd);
    return 0;
}
