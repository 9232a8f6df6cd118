// Safe writing: the old file stays whole until the new one is complete.
#include "common/zapis.h"

#include "common/obnova.h"
#include "common/posix_io.h"

#include <QFile>
#include <QList>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// A renamed copy cannot keep what the file is (its owner, group, attributes or
// links) or cannot be made at all: the file is written in place instead.
constexpr int NaMiste = -1;

// Lists attribute names through seznam (a listxattr of a path or a descriptor).
template <typename Seznam>
int nazvyXattr(Seznam seznam, QList<QByteArray>& nazvy)
{
    nazvy.clear();
    for (int pokus = 0; pokus < 5; ++pokus) {
        const ssize_t n = seznam(nullptr, 0);
        if (n <= 0)
            return n == 0 || errno == ENOTSUP ? 0 : errno;
        QByteArray b(n, Qt::Uninitialized);
        const ssize_t m = seznam(b.data(), size_t(n));
        if (m < 0 && errno == ERANGE)
            continue;   // grew in between
        if (m < 0)
            return errno;
        for (const QByteArray& j : b.left(m).split('\0'))
            if (!j.isEmpty())
                nazvy.append(j);
        return 0;
    }
    return ERANGE;
}

int hodnotaXattr(const QByteArray& cesta, const QByteArray& nazev, QByteArray& h)
{
    for (int pokus = 0; pokus < 5; ++pokus) {
        const ssize_t n = ::getxattr(cesta.constData(), nazev.constData(), nullptr, 0);
        if (n < 0)
            return errno;
        h = QByteArray(n, Qt::Uninitialized);
        const ssize_t m = ::getxattr(cesta.constData(), nazev.constData(), h.data(), size_t(n));
        if (m >= 0) {
            h.truncate(m);
            return 0;
        }
        if (errno != ERANGE)
            return errno;
    }
    return ERANGE;
}

// Gives the new file exactly the extended attributes of the old one, its ACL
// (system.posix_acl_access) among them; inherited ones the old file lacks go.
bool kopirujXattr(const QByteArray& z, int na)
{
    QList<QByteArray> stare, nove;
    if (nazvyXattr([&](char* b, size_t n) { return ::listxattr(z.constData(), b, n); }, stare) != 0)
        return false;
    for (const QByteArray& nazev : stare) {
        QByteArray h;
        const int chyba = hodnotaXattr(z, nazev, h);
        if (chyba == ENODATA)
            continue;   // removed meanwhile
        if (chyba || ::fsetxattr(na, nazev.constData(), h.constData(), size_t(h.size()), 0) != 0)
            return false;
    }
    if (nazvyXattr([&](char* b, size_t n) { return ::flistxattr(na, b, n); }, nove) != 0)
        return false;
    for (const QByteArray& nazev : nove)
        if (!stare.contains(nazev) && ::fremovexattr(na, nazev.constData()) != 0 && errno != ENODATA)
            return false;
    return true;
}

// Temporary file, sync, rename over cil. `st` is the old file's, or null for a new
// one. The owner and group are set on the empty file, so that a file whose owner
// cannot be kept costs no copy; the mode and attributes after the data, which a
// write could clear.
int zapisPrejmenovanim(const QByteArray& cil, const ZdrojZapisu& zdroj, const struct stat* st, mode_t novy)
{
    QByteArray docasny;
    const int fd = NovyDocasny(cil, st ? 0600 : novy, docasny);
    if (fd < 0)
        return st && (errno == EACCES || errno == EPERM) ? NaMiste : errno;
    int chyba = 0;
    if (st && ::fchown(fd, st->st_uid, st->st_gid) != 0)
        chyba = NaMiste;
    if (!chyba) {
        off_t od = 0;
        chyba = zdroj([&](QByteArrayView kus) {
            const int c = ZapisVse(fd, kus, od);
            od += off_t(kus.size());
            return c;
        });
    }
    if (!chyba && st && ::fchmod(fd, st->st_mode & 07777) != 0)
        chyba = errno;
    if (!chyba && st && !kopirujXattr(cil, fd))
        chyba = NaMiste;
    if (!chyba)
        chyba = Synchronizuj(fd);
    if (::close(fd) != 0 && !chyba)
        chyba = errno;
    if (!chyba && ::rename(docasny.constData(), cil.constData()) != 0)
        chyba = st && (errno == EPERM || errno == EACCES || errno == EBUSY) ? NaMiste : errno;
    if (chyba) {
        ::unlink(docasny.constData());
        return chyba;
    }
    SynchronizujSlozku(cil);
    return 0;
}

// The file itself is overwritten (without truncating first, so the old blocks stay
// allocated for a restore) after its old contents are in the journal; on a failed
// write the old contents go back from there. Owner, group, links and attributes stay
// as they are. Neither the old nor the new contents are held whole, but without a
// journal (bezDeniku: the user chose to write without one, there being no place for
// one) the old contents are kept in memory for going back.
int zapisNaMiste(const QByteArray& cil, const ZdrojZapisu& zdroj, const struct stat& st, bool presOchranu,
                 bool bezDeniku, const OtiskObsahu* novy)
{
    // The journal records the new contents' size and digest before the file is touched.
    OtiskObsahu spocteny;
    if (!bezDeniku && !novy) {
        if (const int chyba = zdroj(spocteny.Zapis()))
            return chyba;
        novy = &spocteny;
    }
    bool odemceno = false;
    int fd = ::open(cil.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == EACCES && presOchranu && ::chmod(cil.constData(), (st.st_mode & 07777) | S_IWUSR) == 0) {
        odemceno = true;
        fd = ::open(cil.constData(), O_RDWR | O_CLOEXEC);
    }
    auto zamkni = [&] {
        if (odemceno)
            ::chmod(cil.constData(), st.st_mode & 07777);
        odemceno = false;
    };
    if (fd < 0) {
        const int chyba = errno;
        zamkni();
        return chyba;
    }
    QByteArray stary;
    QByteArray denik;
    int chyba = bezDeniku ? PrectiVse(fd, stary) : ZalozDenik(cil, st, fd, *novy, denik);
    if (chyba) {
        ::close(fd);
        zamkni();
        return chyba;
    }
    // The journal knows the file as each write leaves it.
    const PoZapisu zaznamenej = [&] {
        if (!denik.isEmpty())
            ZaznamenejStav(denik, fd);
    };
    chyba = Prepis(fd, zdroj, zaznamenej);
    const bool cely = !chyba || (denik.isEmpty() ? Prepis(fd, stary) : VratZDeniku(denik, fd, zaznamenej)) == 0;
    ::close(fd);
    zamkni();
    // The journal goes only once the file holds either the new or the old text.
    if (cely && !denik.isEmpty())
        ZrusDenik(denik);
    return chyba;
}

// Hard links would be split and another user's file would become ours; a folder
// that cannot be written takes no renamed copy.
bool naMiste(const QByteArray& cil, const struct stat& st)
{
    if (st.st_nlink > 1 || (::geteuid() != 0 && st.st_uid != ::geteuid()))
        return true;
    const qsizetype lomitko = cil.lastIndexOf('/');
    const QByteArray slozka = lomitko > 0 ? cil.left(lomitko) : QByteArray("/");
    return ::access(slozka.constData(), W_OK | X_OK) != 0 && errno == EACCES;
}

// The regular file a path names, its links resolved.
bool skutecnySoubor(const QString& cesta, QByteArray& cil, struct stat& st)
{
    char skutecna[PATH_MAX];
    if (!::realpath(QFile::encodeName(cesta).constData(), skutecna) || ::stat(skutecna, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    cil = skutecna;
    return true;
}

ZdrojZapisu zBajtu(QByteArrayView bajty)
{
    return [bajty](const ZapisKusu& pis) { return pis(bajty); };
}

int zapis(const QString& cesta, const ZdrojZapisu& zdroj, bool presOchranu, bool bezDeniku, mode_t novy,
          const OtiskObsahu* otisk = nullptr)
{
    QByteArray cil = QFile::encodeName(cesta);
    if (cil.isEmpty())
        return ENOENT;
    struct stat st;
    if (::lstat(cil.constData(), &st) != 0) {
        if (errno != ENOENT)
            return errno;
        UklidDocasne(cil);
        return zapisPrejmenovanim(cil, zdroj, nullptr, novy);
    }
    // The real path: a symbolic link stays a link and its final target is written,
    // and the journal knows the file by this name.
    char skutecna[PATH_MAX];
    if (!::realpath(cil.constData(), skutecna))
        return errno;
    cil = skutecna;
    if (::stat(cil.constData(), &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (!S_ISREG(st.st_mode))
        return EINVAL;
    if (!presOchranu && ::access(cil.constData(), W_OK) != 0)
        return errno;
    UklidDocasne(cil);
    int chyba = naMiste(cil, st) ? NaMiste : zapisPrejmenovanim(cil, zdroj, &st, novy);
    if (chyba == NaMiste)
        return zapisNaMiste(cil, zdroj, st, presOchranu, bezDeniku, otisk);
    if (!chyba)
        ZrusStaryDenik(cil);
    return chyba;
}

} // namespace

int ZapisBezpecne(const QString& cesta, QByteArrayView bajty, bool presOchranu, bool bezDeniku)
{
    return zapis(cesta, zBajtu(bajty), presOchranu, bezDeniku, 0666);
}

int ZapisBezpecne(const QString& cesta, const ZdrojZapisu& zdroj, bool presOchranu, bool bezDeniku,
                  const OtiskObsahu* novy)
{
    return zapis(cesta, zdroj, presOchranu, bezDeniku, 0666, novy);
}

bool ZapisujeNaMiste(const QString& cesta)
{
    QByteArray cil;
    struct stat st;
    return skutecnySoubor(cesta, cil, st) && naMiste(cil, st);
}

int ZapisSoukrome(const QString& cesta, QByteArrayView bajty)
{
    return zapis(cesta, zBajtu(bajty), false, false, 0600);
}

void UklidPoPadu(const QString& cesta)
{
    QByteArray cil;
    struct stat st;
    if (skutecnySoubor(cesta, cil, st))
        UklidDocasne(cil);
}
