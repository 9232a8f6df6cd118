#include "shell/dokumenty/nacteni.h"

#include "common/kodovani.h"
#include "common/po_kusech.h"
#include "common/predani.h"
#include "common/posix_io.h"
#include "shell/dokumenty/rozpoznani.h"

#include <QFile>
#include <algorithm>
#include <QtEndian>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <numeric>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Per code page: for each file byte, and for each pair of bytes, its UTF-8 form
// packed into one word so that a byte or a pair costs one load. A byte's word:
// bits 0-31 the UTF-8 bytes (memory order), 32-39 their count, 40 set when a save
// in the same code page does not give the byte back. A pair's word: bits 0-47
// the UTF-8 bytes of both, 48-55 their count, 56-63 how many of the two are lost.
struct Dekoder {
    std::array<quint64, 256> znak{};
    std::vector<quint64> dvojice;
    explicit Dekoder(int kod) : dvojice(65536)
    {
        for (int b = 0; b < 256; ++b) {
            const auto bajt = static_cast<std::uint8_t>(b);
            const char16_t u = b == '\n' ? u'\r' : NactenyZnak(kod, bajt);   // an LF is written as a CR
            const QByteArray s = QString(QChar(u)).toUtf8();
            quint64 x = 0;
            for (int i = 0; i < s.size(); ++i)
                x |= quint64(std::uint8_t(s[i])) << (8 * i);
            x |= quint64(s.size()) << 32;
            x |= quint64(b != '\n' && BajtStranky(kod, u) != b) << 40;
            znak[b] = x;
        }
        // Little-endian order of the two bytes as they lie in the file.
        for (int k = 0; k < 65536; ++k) {
            const quint64 a = znak[k & 0xFF], c = znak[k >> 8];
            const int n = int((a >> 32) & 0xFF);
            dvojice[k] = (a & 0xFFFFFFFF) | ((c & 0xFFFFFFFF) << (8 * n))
                         | quint64(n + ((c >> 32) & 0xFF)) << 48 | ((a >> 40) + (c >> 40)) << 56;
        }
    }
};

// For the 8-bit pages (numbers up to KodIso88592).
const Dekoder& dekoder(int kod)
{
    static std::once_flag hotovo[KodIso88592 + 1];
    static std::unique_ptr<const Dekoder> d[KodIso88592 + 1];
    std::call_once(hotovo[kod], [kod] { d[kod] = std::make_unique<const Dekoder>(kod); });
    return *d[kod];
}

constexpr quint64 kJednicky = 0x0101010101010101ULL;
constexpr quint64 kHorni = 0x8080808080808080ULL;

// Sixteen bytes at a time: plain ASCII without LF is copied whole; otherwise the
// bytes up to the first LF go through the pair table (no branch per byte), and
// the LF becomes a CR unless a CR came just before it in the file. Converts
// [p, konec) into the mez bytes at vystup (whole words are stored only where they
// fit, so pieces written side by side never touch each other), or with Zapis
// false only counts; returns the length. pred: the byte before p in the file.
template <bool Zapis>
qsizetype prevedBajty(const Dekoder& d, const char pred, const std::uint8_t* p, const std::uint8_t* const konec,
                      char* const vystup, qsizetype mez, qint64& zmeneno)
{
    const std::uint8_t* const zacatek = p;
    const quint64* const znak = d.znak.data();
    const quint64* const dvojice = d.dvojice.data();
    qsizetype o = 0;
    qint64 z = 0;
    auto uloz = [&](quint64 x, int posun) {
        const int n = int((x >> posun) & 0xFF);
        if constexpr (Zapis) {
            const quint64 le = qToLittleEndian(x);
            if (Q_LIKELY(o + 8 <= mez))
                std::memcpy(vystup + o, &le, 8);
            else
                std::memcpy(vystup + o, &le, size_t(n));
        }
        o += n;
        z += x >> (posun + 8);
    };
    auto zlom = [&] {
        if ((p > zacatek ? char(p[-1]) : pred) != '\r') {
            if constexpr (Zapis)
                vystup[o] = '\r';
            ++o;
        }
        ++p;
    };
    while (konec - p >= 16) {
        quint64 w[2];
        std::memcpy(w, p, 16);
        w[0] = qFromLittleEndian(w[0]);
        w[1] = qFromLittleEndian(w[1]);
        const quint64 lf0 = w[0] ^ (kJednicky * '\n');
        const quint64 lf1 = w[1] ^ (kJednicky * '\n');
        const quint64 m0 = (lf0 - kJednicky) & ~lf0 & kHorni;   // lowest flag exact
        const quint64 m1 = (lf1 - kJednicky) & ~lf1 & kHorni;
        if (!(m0 | m1 | ((w[0] | w[1]) & kHorni))) {
            if constexpr (Zapis)
                std::memcpy(vystup + o, p, 16);
            o += 16;
            p += 16;
            continue;
        }
        const int k = m0 ? __builtin_ctzll(m0) >> 3 : m1 ? 8 + (__builtin_ctzll(m1) >> 3) : 16;
        const std::uint8_t* const lf = p + k;
        for (; lf - p >= 2; p += 2)
            uloz(dvojice[p[0] | p[1] << 8], 48);
        if (p < lf)
            uloz(znak[*p++], 32);
        if (k < 16)
            zlom();
    }
    while (p < konec) {
        if (*p == '\n')
            zlom();
        else
            uloz(znak[*p++], 32);
    }
    zmeneno += z;
    return o;
}

// The byte before offset od of bajty, whose own predecessor is pred.
char predchozi(QByteArrayView bajty, qsizetype od, char pred)
{
    return od > 0 ? bajty[od - 1] : pred;
}

// The most UTF-8 bytes a byte of an 8-bit page becomes.
constexpr qsizetype MaxBajtuZnaku = 3;

// Makes t n bytes long (what it holds is then undefined), in its own room when that
// is big enough: a piece's buffer serves the next. One that has served and is too
// small gets a little more room than asked: pieces differ by a few bytes, and a buffer
// made anew for each slightly longer one leaves the old ones in the heap.
void naDelku(QByteArray& t, qsizetype n)
{
    if (t.capacity() >= n) {
        t.resize(n);
        return;
    }
    const qsizetype navic = t.capacity() > 0 ? n / 64 : 0;
    t = QByteArray(n + navic, Qt::Uninitialized);
    t.resize(n);
}

// Big texts are converted in pieces on several threads: each piece is counted,
// then written straight to its place in the one output buffer.
void prevedVse(const Dekoder& d, QByteArrayView bajty, char pred, Nacteni& v)
{
    const auto* const soubor = reinterpret_cast<const std::uint8_t*>(bajty.data());
    const qsizetype n = bajty.size();
    const int vlaken = PocetKusu(n);
    if (vlaken == 1) {
        // One pass into room for the longest text the bytes can give.
        naDelku(v.text, MaxBajtuZnaku * n);
        v.text.resize(prevedBajty<true>(d, pred, soubor, soubor + n, v.text.data(), v.text.size(), v.zmeneno));
        return;
    }
    std::vector<qsizetype> od(vlaken + 1), delka(vlaken);
    std::vector<qint64> zmeneno(vlaken);
    for (int i = 0; i <= vlaken; ++i)
        od[i] = n * i / vlaken;
    PoKusech(vlaken, [&](int i) {
        qint64 nic = 0;
        delka[i] = prevedBajty<false>(d, predchozi(bajty, od[i], pred), soubor + od[i], soubor + od[i + 1], nullptr,
                                      0, nic);
    });
    qsizetype celkem = 0;
    std::vector<qsizetype> kam(vlaken);
    for (int i = 0; i < vlaken; ++i) {
        kam[i] = celkem;
        celkem += delka[i];
    }
    naDelku(v.text, celkem);
    char* const vystup = v.text.data();
    PoKusech(vlaken, [&](int i) {
        prevedBajty<true>(d, predchozi(bajty, od[i], pred), soubor + od[i], soubor + od[i + 1], vystup + kam[i],
                          delka[i], zmeneno[i]);
    });
    v.zmeneno += std::accumulate(zmeneno.begin(), zmeneno.end(), qint64(0));
}

// Valid UTF-8: the bytes stay, only the line breaks are treated. Converts
// [p, konec) into vystup; returns the length. pred: the byte before p. Counts
// the line breaks into k (every CR into k.cr, the pairs taken off at the end).
qsizetype zlomyUtf8(const char pred, const char* p, const char* const konec, char* vystup, Nacteni& k)
{
    qsizetype o = 0;
    const char* const zacatek = p;
    k.cr += std::count(p, konec, '\r');
    while (p < konec) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(konec - p)));
        const char* const kus = lf ? lf : konec;
        std::memcpy(vystup + o, p, size_t(kus - p));
        o += kus - p;
        p = kus;
        if (lf) {
            if ((lf > zacatek ? lf[-1] : pred) != '\r') {
                vystup[o++] = '\r';
                ++k.lf;
            } else {
                ++k.crlf;
            }
            ++p;
        }
    }
    return o;
}

// UTF-8 without its byte-order mark; overeno: recognition has found all of it valid.
void prevedUtf8(QByteArrayView bajty, char pred, Nacteni& v, bool overeno)
{
    if (overeno || JePlatneUtf8(bajty)) {
        const char* const soubor = bajty.data();
        const qsizetype n = bajty.size();
        const int kusu = PocetKusu(n);
        std::vector<qsizetype> od(kusu + 1), delka(kusu);
        std::vector<Nacteni> konce(kusu);
        for (int i = 0; i <= kusu; ++i)
            od[i] = n * i / kusu;
        // The text is never longer than the bytes: each piece is written at its
        // own place, then the pieces are moved together.
        naDelku(v.text, n);
        char* const t = v.text.data();
        PoKusech(kusu, [&](int i) {
            delka[i] = zlomyUtf8(predchozi(bajty, od[i], pred), soubor + od[i], soubor + od[i + 1], t + od[i],
                                 konce[i]);
        });
        qsizetype celkem = 0;
        for (int i = 0; i < kusu; ++i) {
            std::memmove(t + celkem, t + od[i], size_t(delka[i]));
            celkem += delka[i];
            v.crlf += konce[i].crlf;
            v.lf += konce[i].lf;
            v.cr += konce[i].cr;
        }
        v.text.resize(celkem);
        return;
    }
    // Not UTF-8 throughout (chosen by hand): well-formed sequences stay, every
    // other byte shows as its Windows-1250 character.
    const auto* const zacatek = reinterpret_cast<const std::uint8_t*>(bajty.data());
    const auto* const e = zacatek + bajty.size();
    QByteArray t;
    t.reserve(bajty.size() + bajty.size() / 2);
    for (const std::uint8_t* p = zacatek; p < e;) {
        if (*p < 0x80) {
            const bool poCr = (p > zacatek ? char(p[-1]) : pred) == '\r';
            if (*p != '\n')
                t += char(*p);
            else if (!poCr)
                t += '\r';
            v.cr += *p == '\r';
            v.crlf += *p == '\n' && poCr;
            v.lf += *p == '\n' && !poCr;
            ++p;
            continue;
        }
        const Utf8Znak z = DalsiUtf8Znak(p, e);
        if (z.c == 0xFFFD && z.delka == 1) {
            t += QString(QChar(Win1250NaUnicode(*p))).toUtf8();
            ++v.neplatne;
        } else {
            t.append(reinterpret_cast<const char*>(p), z.delka);
        }
        p += z.delka;
    }
    v.text = t;
}

// UTF-16 in the byte order of page kod, appended to v.text as UTF-8; pred: the
// code unit before p (a high surrogate waits there for its pair). Takes every
// whole unit; with posledni an odd last byte and a lone high surrogate too.
// Returns the bytes taken.
qsizetype prevedUtf16(const std::uint8_t* p, qsizetype n, int kod, bool posledni, char16_t& pred, Nacteni& v)
{
    const bool be = kod == KodUtf16BE;
    QByteArray& t = v.text;
    t.reserve(t.size() + n + n / 2);
    auto pis = [&](char32_t c) {
        char u[4];
        int k = 0;
        if (c < 0x80) {
            u[k++] = char(c);
        } else if (c < 0x800) {
            u[k++] = char(0xC0 | (c >> 6));
            u[k++] = char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            u[k++] = char(0xE0 | (c >> 12));
            u[k++] = char(0x80 | ((c >> 6) & 0x3F));
            u[k++] = char(0x80 | (c & 0x3F));
        } else {
            u[k++] = char(0xF0 | (c >> 18));
            u[k++] = char(0x80 | ((c >> 12) & 0x3F));
            u[k++] = char(0x80 | ((c >> 6) & 0x3F));
            u[k++] = char(0x80 | (c & 0x3F));
        }
        t.append(u, k);
    };
    auto spatne = [&] {
        pis(0xFFFD);
        v.neplatne += 2;
    };
    qsizetype i = 0;
    for (; i + 2 <= n; i += 2) {
        const char16_t c = be ? char16_t(p[i] << 8 | p[i + 1]) : char16_t(p[i + 1] << 8 | p[i]);
        const bool vysoka = QChar::isHighSurrogate(pred);
        if (QChar::isLowSurrogate(c) && vysoka) {
            pis(QChar::surrogateToUcs4(pred, c));
            pred = c;
            continue;
        }
        if (vysoka)
            spatne();
        if (QChar::isLowSurrogate(c))
            spatne();
        else if (c == u'\n') {
            if (pred == u'\r') {
                ++v.crlf;
            } else {
                t += '\r';
                ++v.lf;
            }
        } else if (!QChar::isHighSurrogate(c)) {
            v.cr += c == u'\r';
            pis(c);
        }
        pred = c;
    }
    if (posledni) {
        if (QChar::isHighSurrogate(pred))
            spatne();
        if (i < n) {
            pis(0xFFFD);
            ++v.neplatne;
            i = n;
        }
        pred = 0;
    }
    return i;
}

// Converts the bytes of a text in code page kod (one that KodovaStrankaCislo knows,
// UTF-8 without its mark, no UTF-16) into v.text; the counters add up.
void preved(QByteArrayView bajty, int kod, char pred, bool overeno, Nacteni& v)
{
    if (JeUtf8(kod))
        prevedUtf8(bajty, pred, v, overeno);
    else
        prevedVse(dekoder(kod), bajty, pred, v);
}

// The counts the passes leave, made final: every CR was counted, the pairs go.
void dokonci(Nacteni& v)
{
    v.cr -= v.crlf;
}

// UTF-8 asked for gives the page with the mark exactly when the file has it.
int sZnackou(int kod, QByteArrayView zacatek)
{
    if (JeUtf8(kod))
        return MaBomUtf8(zacatek) ? KodUtf8Bom : KodUtf8;
    return kod;
}

// Reads from offset od until buf is full or the file ends; the count read, or -errno.
qsizetype precti(int fd, qint64 od, char* buf, qsizetype n)
{
    qsizetype k = 0;
    while (k < n) {
        const ssize_t r = ::pread(fd, buf + k, size_t(n - k), off_t(od + k));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return -errno;
        }
        if (r == 0)
            break;
        k += r;
    }
    return k;
}

int otevriText(const QString& cesta, qint64& velikost)
{
    int fd = -1;
    struct stat st;
    if (const int chyba = OtevriCteni(QFile::encodeName(cesta), fd, &st))
        return -chyba;
    velikost = st.st_size;
    return fd;
}

// Adds what a piece counted; the text is the caller's.
void pridejPocty(Nacteni& v, const Nacteni& cast)
{
    v.zmeneno += cast.zmeneno;
    v.neplatne += cast.neplatne;
    v.crlf += cast.crlf;
    v.lf += cast.lf;
    v.cr += cast.cr;
    v.nuly = v.nuly || cast.text.contains('\0');
}

// A converted piece on its way to the receiver, with how many of the file's bytes
// are read by then.
struct HotovyKus {
    QByteArray text;
    qint64 precteno = 0;
    bool znovu = false;   // no text: the pieces before are void
};
// Gives a piece on; it then holds a buffer to convert the next into. False once the
// receiver takes no more.
using DejKus = std::function<bool(HotovyKus&)>;

// Gives what cast holds converted so far to dej, unless that is nothing; hotovy
// then holds the room for the next piece. False once the receiver takes no more.
bool odevzdej(const DejKus& dej, Nacteni& cast, qint64 precteno, HotovyKus& hotovy)
{
    hotovy.text = std::move(cast.text);
    hotovy.precteno = precteno;
    hotovy.znovu = false;
    return hotovy.text.isEmpty() || dej(hotovy);
}

// An empty text in the room of the piece given before.
Nacteni doMista(HotovyKus& hotovy)
{
    Nacteni cast;
    cast.text = std::move(hotovy.text);
    cast.text.resize(0);
    return cast;
}

// UTF-16 read in pieces: the unit cut at a piece's end, and a high surrogate
// there, wait for the next piece. A piece that reaches the size the file had
// when opened is taken as the last, so that an odd end comes with bytes read.
int ctiUtf16PoKusech(int fd, int kod, qsizetype kus, qint64 velikost, const DejKus& dej, Nacteni& v)
{
    QByteArray buf(kus + 1, Qt::Uninitialized);
    auto* const b = reinterpret_cast<std::uint8_t*>(buf.data());
    qsizetype zbytek = 0;
    char16_t pred = 0;
    qint64 od = 0;
    HotovyKus hotovy;
    for (bool prvni = true;; prvni = false) {
        const qsizetype n = precti(fd, od, buf.data() + zbytek, kus);
        if (n < 0)
            return int(-n);
        od += n;
        const bool posledni = n < kus || (velikost > 0 && od >= velikost);
        const qsizetype celkem = zbytek + n;
        qsizetype zac = 0;
        if (prvni && QByteArrayView(buf.constData(), celkem).startsWith(ZnackaStranky(kod)))
            zac = 2;
        Nacteni cast = doMista(hotovy);
        zac += prevedUtf16(b + zac, celkem - zac, kod, posledni, pred, cast);
        pridejPocty(v, cast);
        zbytek = celkem - zac;
        std::memmove(b, b + zac, size_t(zbytek));
        if (!odevzdej(dej, cast, od, hotovy))
            return ECANCELED;
        if (posledni)
            return 0;
    }
}

// Sees each piece's bytes as read, with how far the file is read by then and whether
// it has ended; false stops the reading before the piece is converted.
using NahledKusu = std::function<bool(QByteArrayView bajty, qint64 precteno, bool posledni)>;

// The file read in pieces: a piece lies in the buffer after room for the end of the
// previous one (an unfinished UTF-8 sequence, up to 3 bytes) and the byte before
// that, so that a CR LF or a character cut at a border reads as in the whole file.
int ctiPoKusech(int fd, int kod, bool overeno, qsizetype kus, const DejKus& dej, Nacteni& v,
                const NahledKusu& nahled = {})
{
    constexpr qsizetype Pred = 4;
    QByteArray buf(Pred + kus, Qt::Uninitialized);
    char* const b = buf.data();
    qsizetype zbytek = 0;   // bytes held back at b + Pred - zbytek
    b[Pred - 1] = ' ';
    qint64 od = 0;
    HotovyKus hotovy;
    for (bool prvni = true;; prvni = false) {
        const qsizetype n = precti(fd, od, b + Pred, kus);
        if (n < 0)
            return int(-n);
        od += n;
        const bool posledni = n < kus;
        if (nahled && !nahled(QByteArrayView(b + Pred, n), od, posledni))
            return 0;
        qsizetype zac = Pred - zbytek;
        char pred = b[zac - 1];
        if (prvni && kod == KodUtf8Bom) {
            zac += 3;
            pred = ' ';
        }
        const qsizetype konec = Pred + n;
        const qsizetype drzet = JeUtf8(kod) && !posledni ? NedokoncenyUtf8(QByteArrayView(b + zac, konec - zac)) : 0;
        Nacteni cast = doMista(hotovy);
        preved(QByteArrayView(b + zac, konec - zac - drzet), kod, pred, overeno, cast);
        pridejPocty(v, cast);
        const char posledniBajt = konec - drzet > zac ? b[konec - drzet - 1] : pred;
        // The piece goes before its converted text: the buffer is free for the next read.
        std::memmove(b + Pred - drzet, b + konec - drzet, size_t(drzet));
        zbytek = drzet;
        b[Pred - zbytek - 1] = posledniBajt;
        if (!odevzdej(dej, cast, od, hotovy))
            return ECANCELED;
        if (posledni)
            return 0;
    }
}

// How many pieces recognition reads at a time.
constexpr qsizetype KusuRozpoznani = 16;

// Reads a file whose page is to be recognised. Recognition reads ahead only as far
// as its answer needs: an 8-bit text is told by its first piece, UTF-8 only by the
// whole file. While all read is well-formed UTF-8 it cannot tell yet, and the pieces
// are given as UTF-8 meanwhile, so that a UTF-8 file is read once. kod gets the page
// found; dano is set when the pieces given are its text (UTF-8, or plain ASCII that
// every page reads alike). Otherwise a piece with znovu set has gone after any given,
// and overeno tells whether the whole file is well-formed UTF-8.
int ctiRozpoznane(int fd, qsizetype kus, const DejKus& dej, Nacteni& v, int& kod, bool& overeno, bool& dano)
{
    RozpoznaniSouboru r;
    bool cely = false, zastaveno = false, nejakyDan = false;
    int chybaRozpoznani = 0;
    // Past the UTF-8, recognition reads bigger pieces: each is held only for a moment,
    // and a big one is checked on several threads.
    const auto rozpoznejOd = [&](qint64 od) {
        const qsizetype cteni = kus * KusuRozpoznani;
        QByteArray b(cteni, Qt::Uninitialized);
        while (!r.hotovo()) {
            const qsizetype n = precti(fd, od, b.data(), cteni);
            if (n < 0)
                return int(-n);
            r.Pridej(QByteArrayView(b.constData(), n));
            od += n;
            if (n < cteni) {
                cely = true;
                break;
            }
        }
        return 0;
    };
    const auto dejUtf8 = [&](HotovyKus& k) {
        nejakyDan = true;
        return dej(k);
    };
    const int chyba = ctiPoKusech(fd, KodUtf8, true, kus, dejUtf8, v, [&](QByteArrayView bajty, qint64 od, bool posledni) {
        r.Pridej(bajty);
        cely = posledni;
        if (r.platneZatim() && !r.hotovo())
            return true;
        zastaveno = true;
        chybaRozpoznani = cely ? 0 : rozpoznejOd(od);
        return false;
    });
    if (chyba || chybaRozpoznani)
        return chyba ? chyba : chybaRozpoznani;
    kod = r.kod();
    overeno = cely && r.platneUtf8();
    dano = !zastaveno && (JeUtf8(kod) || r.jenAscii());
    if (dano && !JeUtf8(kod))
        v.crlf = v.lf = v.cr = 0;   // 8-bit pages count no line breaks
    if (dano)
        return 0;
    v = Nacteni();
    HotovyKus znovu;
    znovu.znovu = true;
    return nejakyDan && !dej(znovu) ? ECANCELED : 0;
}

// Recognises the page when kod asks for it and reads the file at fd through it.
int ctiSoubor(int fd, int kod, qsizetype kus, qint64 velikost, const DejKus& dej, Nacteni& v)
{
    bool overeno = false;
    if (kod == KodRozpoznat) {
        bool dano = false;
        if (const int chyba = ctiRozpoznane(fd, kus, dej, v, kod, overeno, dano))
            return chyba;
        if (dano) {
            v.kod = kod;
            dokonci(v);
            return 0;
        }
    }
    if (!KodovaStrankaCislo(kod))
        kod = KodWin1250;
    if (JeUtf8(kod)) {
        char zacatek[3];
        const qsizetype n = precti(fd, 0, zacatek, 3);
        if (n < 0)
            return int(-n);
        kod = sZnackou(kod, QByteArrayView(zacatek, n));
    }
    v.kod = kod;
    const int chyba = JeUtf16(kod) ? ctiUtf16PoKusech(fd, kod, kus, velikost, dej, v)
                                   : ctiPoKusech(fd, kod, overeno, kus, dej, v);
    dokonci(v);
    return chyba;
}

// Converted pieces waiting for the receiver; the next is converted meanwhile.
constexpr std::size_t Cekajicich = 1;

} // namespace

Nacteni PrevedNacteni(QByteArrayView bajty, int kod)
{
    Nacteni v;
    const bool rozpoznat = kod == KodRozpoznat;
    if (rozpoznat)
        kod = RozpoznejSoubor(bajty);
    if (!KodovaStrankaCislo(kod))
        kod = KodWin1250;
    kod = sZnackou(kod, bajty);
    v.kod = kod;
    if (bajty.startsWith(ZnackaStranky(kod)))
        bajty = bajty.sliced(ZnackaStranky(kod).size());
    if (JeUtf16(kod)) {
        char16_t pred = 0;
        prevedUtf16(reinterpret_cast<const std::uint8_t*>(bajty.data()), bajty.size(), kod, true, pred, v);
    } else {
        preved(bajty, kod, ' ', rozpoznat && kod == KodUtf8, v);
    }
    v.nuly = v.text.contains('\0');
    dokonci(v);
    return v;
}

int NactiSouborPoKusech(const QString& cesta, int kod, const KusNacteni& prijmi, const ZnovuNacteni& znovu,
                        Nacteni& vysledek, qsizetype kus)
{
    kus = qMax<qsizetype>(kus, 4);   // the byte-order mark lies in the first piece
    qint64 velikost = 0;
    const int fd = otevriText(cesta, velikost);
    if (fd < 0)
        return -fd;
    // Closed whatever happens, also when prijmi throws.
    const struct Zavri {
        int fd;
        ~Zavri() { ::close(fd); }
    } zavri{fd};
    vysledek = Nacteni();
    int chyba = 0;
    try {
        const auto cti = [&](const DejKus& dej) {
            return ctiSoubor(fd, kod, kus, velikost, dej, vysledek);
        };
        const auto vezmi = [&](HotovyKus& k) {
            if (k.znovu)
                znovu();
            else
                prijmi(k.text, k.precteno);
        };
        // A file of several pieces is read and converted on a thread of its own,
        // while the pieces before are taken here.
        if (velikost > kus)
            chyba = VyrobVeVlakne<HotovyKus>(Cekajicich, cti, vezmi);
        else
            chyba = cti([&](HotovyKus& k) {
                vezmi(k);
                return true;
            });
    } catch (const std::bad_alloc&) {
        chyba = ENOMEM;
    }
    return chyba;
}

int NactiSouborText(const QString& cesta, int kod, Nacteni& vysledek)
{
    QByteArray text;
    const int chyba = NactiSouborPoKusech(
        cesta, kod, [&](QByteArrayView kus, qint64) { text.append(kus); }, [&] { text.clear(); }, vysledek);
    vysledek.text = text;
    return chyba;
}
