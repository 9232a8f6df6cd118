// Saving: the editor's text into the bytes of a code page, with CR LF line ends.
#include "shell/dokumenty/ulozeni.h"

#include "shell/dokumenty/kodovani.h"
#include "shell/dokumenty/po_kusech.h"

#include <QList>
#include <QSet>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

constexpr quint64 kJednicky = 0x0101010101010101ULL;
constexpr quint64 kHorni = 0x8080808080808080ULL;

// Per code page: what each byte of the editor's UTF-8 text writes, decided from
// the byte before it and itself, so that a byte costs one load and no branch. A
// two-byte character is written at its second byte. Bits 0-15: up to two bytes
// to write, 24-26: their count; bit 27: left to the slow path (three or four byte
// characters, one the code page cannot hold, anything malformed).
constexpr std::uint32_t kPomalu = 1u << 27;
bool jeVedouci2(int b) { return b >= 0xC2 && b <= 0xDF; }

struct Kodovac {
    std::array<std::uint8_t, 256> bajt{};    // Windows-1250 byte -> code page byte
    // Only whether the byte before is a two-byte lead, and which, matters: row 0
    // for any other byte, rows 1-30 for the leads C2-DF, 256 entries each.
    std::array<std::uint16_t, 256> radek{};
    std::vector<std::uint32_t> dvojice;
    explicit Kodovac(int sloupec) : dvojice(31 * 256)
    {
        for (int b = 0; b < 256; ++b) {
            bajt[b] = PrevedBajt(std::uint8_t(b), KolWin1250, sloupec);
            radek[b] = std::uint16_t(jeVedouci2(b) ? (b - 0xC1) * 256 : 0);
        }
        for (int r = 0; r < 31; ++r)
            for (int b = 0; b < 256; ++b)
                dvojice[r * 256 + b] = hodnota(r ? 0xC1 + r : 0, b);
    }
    std::uint32_t hodnota(int pred, int b) const
    {
        const bool vedouci = jeVedouci2(pred);
        const bool pokracovani = (b & 0xC0) == 0x80;
        if (vedouci != pokracovani)
            return kPomalu;   // malformed: the slow path writes and reports it
        if (pokracovani) {
            const int w = UnicodeNaWin1250(char32_t((pred & 0x1F) << 6 | (b & 0x3F)));
            return w < 0 ? kPomalu : bajt[w] | 1u << 24;
        }
        if (b == '\r')
            return '\r' | '\n' << 8 | 2u << 24;
        if (b < 0x80)
            return std::uint32_t(b) | 1u << 24;
        return jeVedouci2(b) ? 0 : kPomalu;
    }
};

const Kodovac& kodovac(int kod)
{
    static std::once_flag hotovo[3];
    static std::unique_ptr<const Kodovac> k[3];
    std::call_once(hotovo[kod], [kod] { k[kod] = std::make_unique<const Kodovac>(KodovaStrankaCislo(kod)->sloupec); });
    return *k[kod];
}

// One UTF-8 sequence at p (p < e): its code point and length, or U+FFFD and 1
// for a malformed sequence.
struct Znak {
    char32_t c;
    int delka;
};
Znak dalsiZnak(const std::uint8_t* p, const std::uint8_t* e)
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
    if (n == 0 || e - p <= n)
        return {0xFFFD, 1};
    for (int i = 1; i <= n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return {0xFFFD, 1};
        c = (c << 6) | (p[i] & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {0xFFFD, 1};
    return {c, n + 1};
}

// Characters a piece could not write, each once, in the order they occur.
struct Chybejici {
    QSet<char32_t> mnozina;
    QList<char32_t> poradi;
    char pridej(char32_t c)
    {
        if (!mnozina.contains(c)) {
            mnozina.insert(c);
            poradi.append(c);
        }
        return '?';
    }
};

// Converts the bytes [od, do) of the text (a piece that starts at a character)
// into the mez bytes at vystup, or with Zapis false only counts; returns the
// length. Whole words are stored only where they fit, so pieces written side by
// side never touch each other; the byte before od is read from the text.
template <bool Zapis>
qsizetype prevedKus(const Kodovac& k, QByteArrayView utf8, qsizetype od, qsizetype po, char* const vystup,
                    qsizetype mez, Chybejici* chybi)
{
    const std::uint32_t* const dvojice = k.dvojice.data();
    const std::uint16_t* const radek = k.radek.data();
    const auto* const zacatek = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto* const e = zacatek + utf8.size();
    const auto* const konec = zacatek + po;
    auto znak = [&](char32_t c) -> char {
        const int w = UnicodeNaWin1250(c);
        if (w >= 0)
            return char(k.bajt[w]);
        return Zapis ? chybi->pridej(c) : '?';
    };
    // The slow path at p: writes at most three bytes at offset o; returns how many
    // and how many bytes of the text it took. Malformed bytes are written and
    // reported as U+FFFD.
    auto pomalu = [&](const std::uint8_t* p, qsizetype o) -> std::pair<int, int> {
        char z[3];
        int n = 0;
        int vzato = 1;
        if (p > zacatek && jeVedouci2(p[-1]) && (p[0] & 0xC0) == 0x80) {
            z[n++] = znak(char32_t((p[-1] & 0x1F) << 6 | (p[0] & 0x3F)));   // a two-byte character the code page lacks
        } else {
            if (p > zacatek && jeVedouci2(p[-1]))
                z[n++] = znak(0xFFFD);   // the lead byte before had no continuation
            if (jeVedouci2(p[0])) {
                // this lead is decided at the next byte, as any other
            } else if (p[0] < 0x80) {
                z[n++] = char(p[0]);
                if (p[0] == '\r')
                    z[n++] = '\n';
            } else {
                const Znak c = dalsiZnak(p, e);
                z[n++] = znak(c.c);
                vzato = c.delka;
            }
        }
        if constexpr (Zapis)
            std::memcpy(vystup + o, z, size_t(n));
        return {n, vzato};
    };
    const std::uint8_t* p = zacatek + od;
    qsizetype o = 0;
    while (p < konec) {
        // Sixteen bytes of ASCII without CR are copied whole.
        if (konec - p >= 16) {
            quint64 w[2];
            std::memcpy(w, p, 16);
            const quint64 cr0 = w[0] ^ (kJednicky * '\r');
            const quint64 cr1 = w[1] ^ (kJednicky * '\r');
            const bool ascii = !(((w[0] | w[1]) & kHorni) | ((cr0 - kJednicky) & ~cr0 & kHorni)
                                 | ((cr1 - kJednicky) & ~cr1 & kHorni));
            if (ascii && (p == zacatek || !jeVedouci2(p[-1]))) {
                if constexpr (Zapis)
                    std::memcpy(vystup + o, p, 16);
                o += 16;
                p += 16;
                continue;
            }
        }
        for (const auto* const kus = p + qMin<qsizetype>(16, konec - p); p < kus;) {
            const std::uint32_t x = dvojice[(p > zacatek ? radek[p[-1]] : 0) | p[0]];
            if (Q_UNLIKELY(x & kPomalu)) {
                const auto [zapsano, vzato] = pomalu(p, o);
                o += zapsano;
                p += vzato;
                continue;
            }
            const int pocet = int(x >> 24);
            if constexpr (Zapis) {
                const std::uint8_t tri[4] = {std::uint8_t(x), std::uint8_t(x >> 8), std::uint8_t(x >> 16), 0};
                std::memcpy(vystup + o, tri, Q_LIKELY(o + 4 <= mez) ? 4 : size_t(pocet));
            }
            o += pocet;
            ++p;
        }
    }
    if (po == utf8.size() && p > zacatek && jeVedouci2(p[-1])) {
        const char z = Zapis ? chybi->pridej(0xFFFD) : '?';   // the text ends inside a character
        if constexpr (Zapis)
            vystup[o] = z;
        ++o;
    }
    return o;
}

} // namespace

Ulozeni PrevedUlozeni(QByteArrayView utf8, int kod)
{
    if (!KodovaStrankaCislo(kod))
        kod = KodWin1250;
    const Kodovac& k = kodovac(kod);
    const auto* const zacatek = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const qsizetype n = utf8.size();
    // Pieces start at a character, never inside one.
    const int kusu = PocetKusu(n);
    std::vector<qsizetype> od(kusu + 1), delka(kusu);
    for (int i = 0; i <= kusu; ++i) {
        od[i] = n * i / kusu;
        for (int j = 0; j < 3 && i > 0 && od[i] < n && (zacatek[od[i]] & 0xC0) == 0x80; ++j)
            ++od[i];
    }
    PoKusech(kusu, [&](int i) {
        delka[i] = prevedKus<false>(k, utf8, od[i], od[i + 1], nullptr, 0, nullptr);
    });
    std::vector<qsizetype> kam(kusu);
    qsizetype celkem = 0;
    for (int i = 0; i < kusu; ++i) {
        kam[i] = celkem;
        celkem += delka[i];
    }
    Ulozeni v;
    v.bajty = QByteArray(celkem, Qt::Uninitialized);
    std::vector<Chybejici> chybi(kusu);
    PoKusech(kusu, [&](int i) {
        prevedKus<true>(k, utf8, od[i], od[i + 1], v.bajty.data() + kam[i], delka[i], &chybi[i]);
    });
    QSet<char32_t> videne;
    for (const Chybejici& c : chybi)
        for (char32_t z : c.poradi)
            if (!videne.contains(z)) {
                videne.insert(z);
                v.chybi += QString::fromUcs4(&z, 1);
            }
    return v;
}
