#include "shell/ulozeni.h"

#include "shell/kodovani.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QtEndian>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr quint64 kJednicky = 0x0101010101010101ULL;
constexpr quint64 kHorni = 0x8080808080808080ULL;

// Windows-1250 byte -> byte of the code page.
std::array<std::uint8_t, 256> kodovaciTabulka(int kod)
{
    std::array<std::uint8_t, 256> t{};
    const int sloupec = KodovaStrankaCislo(kod)->sloupec;
    for (int b = 0; b < 256; ++b)
        t[b] = PrevedBajt(std::uint8_t(b), KolWin1250, sloupec);
    return t;
}

// One UTF-8 sequence at p (p < e); returns the code point and advances p, or
// U+FFFD for a malformed sequence (one byte consumed).
char32_t dalsiZnak(const std::uint8_t*& p, const std::uint8_t* e)
{
    const std::uint8_t b = *p;
    int n = 0;
    char32_t c = 0, min = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 1; c = b & 0x1F; min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 2; c = b & 0x0F; min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 3; c = b & 0x07; min = 0x10000;
    }
    if (n == 0 || e - p <= n) {
        ++p;
        return 0xFFFD;
    }
    for (int i = 1; i <= n; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            ++p;
            return 0xFFFD;
        }
        c = (c << 6) | (p[i] & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++p;
        return 0xFFFD;
    }
    p += n + 1;
    return c;
}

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

Ulozeni PrevedUlozeni(QByteArrayView utf8, int kod)
{
    if (!KodovaStrankaCislo(kod))
        kod = KodWin1250;
    const std::array<std::uint8_t, 256> tab = kodovaciTabulka(kod);
    Ulozeni v;
    QSet<char32_t> chybejici;
    const auto* p = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto* const e = p + utf8.size();
    // CR LF doubles a line break; every other character takes at most its UTF-8 size.
    v.bajty = QByteArray(utf8.size() * 2 + 8, Qt::Uninitialized);
    char* const zacatek = v.bajty.data();
    char* o = zacatek;

    auto jeden = [&]() {
        const std::uint8_t b = *p;
        if (b == '\r') {
            *o++ = '\r';
            *o++ = '\n';
            ++p;
        } else if (b < 0x80) {
            *o++ = char(b);
            ++p;
        } else {
            const char32_t c = dalsiZnak(p, e);
            const int w = UnicodeNaWin1250(c);
            if (w >= 0) {
                *o++ = char(tab[w]);
            } else {
                *o++ = '?';
                if (!chybejici.contains(c)) {
                    chybejici.insert(c);
                    v.chybi += QString::fromUcs4(&c, 1);
                }
            }
        }
    };
    // Eight bytes at a time while they are ASCII without CR.
    while (e - p >= 8) {
        const quint64 w = qFromLittleEndian<quint64>(p);
        const quint64 cr = w ^ (kJednicky * '\r');
        const quint64 m = (w & kHorni) | ((cr - kJednicky) & ~cr & kHorni);
        std::memcpy(o, p, 8);
        if (!m) {
            o += 8;
            p += 8;
            continue;
        }
        const int k = __builtin_ctzll(m) >> 3;
        o += k;
        p += k;
        jeden();
    }
    while (p < e)
        jeden();
    v.bajty.resize(o - zacatek);
    return v;
}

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
