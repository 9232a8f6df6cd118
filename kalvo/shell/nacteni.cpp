#include "shell/nacteni.h"

#include "shell/kodovani.h"

#include <QFile>
#include <QtEndian>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Per code page: the UTF-8 bytes of each file byte, their count, and whether a
// save in the same code page gives the byte back.
struct Dekoder {
    std::array<std::uint32_t, 256> utf8{};
    std::array<std::uint8_t, 256> delka{};
    std::array<std::uint8_t, 256> ztrata{};
    explicit Dekoder(int sloupec)
    {
        for (int b = 0; b < 256; ++b) {
            const auto bajt = static_cast<std::uint8_t>(b);
            const std::uint8_t w = PrevedBajt(bajt, sloupec, KolWin1250);
            ztrata[b] = PrevedBajt(w, KolWin1250, sloupec) != bajt;
            const char16_t u = Win1250NaUnicode(w);
            char s[4] = {};
            if (u < 0x80) {
                s[0] = char(u);
                delka[b] = 1;
            } else if (u < 0x800) {
                s[0] = char(0xC0 | (u >> 6));
                s[1] = char(0x80 | (u & 0x3F));
                delka[b] = 2;
            } else {
                s[0] = char(0xE0 | (u >> 12));
                s[1] = char(0x80 | ((u >> 6) & 0x3F));
                s[2] = char(0x80 | (u & 0x3F));
                delka[b] = 3;
            }
            std::memcpy(&utf8[b], s, 4);
        }
    }
};

const Dekoder& dekoder(int kod)
{
    static const Dekoder d[] = {Dekoder(KolWin1250), Dekoder(KolKamenicky), Dekoder(KolLatin2)};
    return d[kod];
}

// The line-break treatment alone, on raw bytes: CR LF -> CR, a lone LF -> CR.
QByteArray jenZlomy(QByteArrayView b)
{
    QByteArray v;
    v.reserve(b.size());
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i] != '\n')
            v += b[i];
        else if ((i ? b[i - 1] : ' ') != '\r')
            v += '\r';
    }
    return v;
}

constexpr quint64 kJednicky = 0x0101010101010101ULL;
constexpr quint64 kHorni = 0x8080808080808080ULL;

} // namespace

Nacteni PrevedNacteni(QByteArrayView bajty, int kod)
{
    Nacteni v;
    if (kod == KodRozpoznat)
        kod = RozpoznejKod(jenZlomy(bajty.first(qMin<qsizetype>(bajty.size(), NacteniBlok))));
    if (!KodovaStrankaCislo(kod))
        kod = KodWin1250;
    v.kod = kod;
    const Dekoder& d = dekoder(kod);

    const auto* const zacatek = reinterpret_cast<const std::uint8_t*>(bajty.data());
    const auto* p = zacatek;
    const auto* const konec = zacatek + bajty.size();
    // At most three UTF-8 bytes per file byte; the slack lets whole words be stored.
    v.text = QByteArray(bajty.size() * 3 + 8, Qt::Uninitialized);
    char* const vystup = v.text.data();
    char* o = vystup;
    qint64 zmeneno = 0;

    auto jeden = [&](std::uint8_t b) {
        if (b == '\n') {
            if ((p > zacatek ? p[-1] : ' ') != '\r')
                *o++ = '\r';
        } else if (b < 0x80) {
            *o++ = char(b);
        } else {
            std::memcpy(o, &d.utf8[b], 4);
            o += d.delka[b];
            zmeneno += d.ztrata[b];
        }
    };
    // Eight bytes at a time: plain ASCII is copied as it is, and only the first byte
    // that is >= 0x80 or LF is handled on its own.
    while (konec - p >= 8) {
        const quint64 w = qFromLittleEndian<quint64>(p);
        const quint64 lf = w ^ (kJednicky * '\n');
        const quint64 m = (w & kHorni) | ((lf - kJednicky) & ~lf & kHorni);
        std::memcpy(o, p, 8);
        if (!m) {
            o += 8;
            p += 8;
            continue;
        }
        const int k = __builtin_ctzll(m) >> 3;
        o += k;
        p += k;
        jeden(*p);
        ++p;
    }
    for (; p < konec; ++p)
        jeden(*p);
    v.text.resize(o - vystup);
    v.zmeneno = zmeneno;
    return v;
}

int NactiSouborText(const QString& cesta, int kod, Nacteni& vysledek)
{
    const int fd = ::open(QFile::encodeName(cesta).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno;
    int chyba = 0;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        chyba = errno;
    } else if (S_ISDIR(st.st_mode)) {
        chyba = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
        chyba = EINVAL;   // a device or pipe is no text file and may never end
    } else {
        try {
            QByteArray b(qsizetype(st.st_size), Qt::Uninitialized);
            qsizetype n = 0;
            for (;;) {
                if (n == b.size())
                    b.resize(b.size() + 65536);   // the file grew while we read it
                const ssize_t r = ::read(fd, b.data() + n, size_t(b.size() - n));
                if (r < 0) {
                    if (errno == EINTR)
                        continue;
                    chyba = errno;
                    break;
                }
                if (r == 0)
                    break;
                n += r;
            }
            if (!chyba) {
                b.resize(n);
                vysledek = PrevedNacteni(b, kod);
            }
        } catch (const std::bad_alloc&) {
            chyba = ENOMEM;
        }
    }
    ::close(fd);
    return chyba;
}
