// Saving: the editor's text into the bytes of a code page, with its line ends.
#include "shell/dokumenty/ulozeni.h"

#include "common/kodovani.h"
#include "common/po_kusech.h"
#include "shell/dokumenty/rozpoznani.h"

#include <QList>
#include <QString>
#include <algorithm>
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
// characters, one the code page has no byte for, anything malformed).
constexpr std::uint32_t kPomalu = 1u << 27;
bool jeVedouci2(int b) { return b >= 0xC2 && b <= 0xDF; }

struct Kodovac {
    int kod;
    bool lf;   // a line break is written as LF, else as CR LF
    // Only whether the byte before is a two-byte lead, and which, matters: row 0
    // for any other byte, rows 1-30 for the leads C2-DF, 256 entries each.
    std::array<std::uint16_t, 256> radek{};
    std::vector<std::uint32_t> dvojice;
    Kodovac(int k, bool jenLf) : kod(k), lf(jenLf), dvojice(31 * 256)
    {
        for (int b = 0; b < 256; ++b) {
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
            const int w = BajtStranky(kod, char32_t((pred & 0x1F) << 6 | (b & 0x3F)));
            return w < 0 ? kPomalu : std::uint32_t(w) | 1u << 24;
        }
        if (b == '\r')
            return lf ? '\n' | 1u << 24 : '\r' | '\n' << 8 | 2u << 24;
        if (b < 0x80)
            return std::uint32_t(b) | 1u << 24;
        return jeVedouci2(b) ? 0 : kPomalu;
    }
};

// For the 8-bit pages (numbers up to KodIso88592), per kind of line end.
const Kodovac& kodovac(int kod, int konce)
{
    static std::once_flag hotovo[2][KodIso88592 + 1];
    static std::unique_ptr<const Kodovac> k[2][KodIso88592 + 1];
    const bool lf = konce == KonceLf;
    std::call_once(hotovo[lf][kod], [kod, lf] { k[lf][kod] = std::make_unique<const Kodovac>(kod, lf); });
    return *k[lf][kod];
}

// Characters a piece could not write, each once, in the order they occur.
struct Chybejici {
    QSet<char32_t> mnozina;
    QList<char32_t> poradi;
    void Pridej(char32_t c)
    {
        if (!mnozina.contains(c)) {
            mnozina.insert(c);
            poradi.append(c);
        }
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
    // One character into z at n: its byte, or its stand-in, reported.
    auto znak = [&](char32_t c, char* z, int& n) {
        const int w = BajtStranky(k.kod, c);
        if (w >= 0) {
            z[n++] = char(w);
            return;
        }
        if constexpr (Zapis)
            chybi->Pridej(c);
        const QByteArray nahrada = NahradaZnaku(c);
        std::memcpy(z + n, nahrada.constData(), size_t(nahrada.size()));
        n += int(nahrada.size());
    };
    // The slow path at p: writes at most six bytes at offset o; returns how many
    // and how many bytes of the text it took. Malformed bytes are written and
    // reported as U+FFFD.
    auto pomalu = [&](const std::uint8_t* p, qsizetype o) -> std::pair<int, int> {
        char z[8];
        int n = 0;
        int vzato = 1;
        if (p > zacatek && jeVedouci2(p[-1]) && (p[0] & 0xC0) == 0x80) {
            znak(char32_t((p[-1] & 0x1F) << 6 | (p[0] & 0x3F)), z, n);   // a two-byte character the code page lacks
        } else {
            if (p > zacatek && jeVedouci2(p[-1]))
                znak(0xFFFD, z, n);   // the lead byte before had no continuation
            if (jeVedouci2(p[0])) {
                // this lead is decided at the next byte, as any other
            } else if (p[0] == '\r') {
                if (!k.lf)
                    z[n++] = '\r';
                z[n++] = '\n';
            } else if (p[0] < 0x80) {
                z[n++] = char(p[0]);
            } else {
                const Utf8Znak c = DalsiUtf8Znak(p, e);
                znak(c.c, z, n);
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
        if constexpr (Zapis) {
            chybi->Pridej(0xFFFD);   // the text ends inside a character
            vystup[o] = '?';
        }
        ++o;
    }
    return o;
}

// Valid UTF-8 into UTF-8: each CR becomes CR LF, in pieces side by side.
qsizetype crlfUtf8(QByteArrayView t, char* vystup)
{
    qsizetype o = 0;
    const char* p = t.data();
    const char* const konec = p + t.size();
    while (p < konec) {
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', size_t(konec - p)));
        const char* const kus = cr ? cr + 1 : konec;
        if (vystup)
            std::memcpy(vystup + o, p, size_t(kus - p));
        o += kus - p;
        if (cr) {
            if (vystup)
                vystup[o] = '\n';
            ++o;
        }
        p = kus;
    }
    return o;
}

// The same with LF line ends: the length stays, each CR becomes LF.
qsizetype lfUtf8(QByteArrayView t, char* vystup)
{
    if (vystup)
        std::replace_copy(t.begin(), t.end(), vystup, '\r', '\n');
    return t.size();
}

Ulozeni ulozUtf8(QByteArrayView utf8, QByteArrayView znacka, int konce)
{
    const auto prevod = konce == KonceLf ? lfUtf8 : crlfUtf8;
    const qsizetype n = utf8.size();
    const int kusu = PocetKusu(n);
    std::vector<qsizetype> od(kusu + 1), delka(kusu), kam(kusu);
    for (int i = 0; i <= kusu; ++i)
        od[i] = n * i / kusu;
    auto kus = [&](int i) { return utf8.sliced(od[i], od[i + 1] - od[i]); };
    PoKusech(kusu, [&](int i) { delka[i] = prevod(kus(i), nullptr); });
    qsizetype celkem = znacka.size();
    for (int i = 0; i < kusu; ++i) {
        kam[i] = celkem;
        celkem += delka[i];
    }
    Ulozeni v;
    v.bajty = QByteArray(celkem, Qt::Uninitialized);
    if (!znacka.isEmpty())   // no mark has no data pointer, and memcpy takes none
        std::memcpy(v.bajty.data(), znacka.data(), size_t(znacka.size()));
    PoKusech(kusu, [&](int i) { prevod(kus(i), v.bajty.data() + kam[i]); });
    return v;
}

// Malformed text (never made by the editor): each bad byte is written as '?' (in
// UTF-16 as U+FFFD) and reported as U+FFFD, every well-formed character as itself.
// UTF-8 and UTF-16 of page kod.
Ulozeni ulozPoZnacich(QByteArrayView utf8, int kod, int konce)
{
    Ulozeni v;
    v.bajty = ZnackaStranky(kod).toByteArray();
    const bool utf16 = JeUtf16(kod);
    v.bajty.reserve(utf16 ? 2 * utf8.size() + 2 : utf8.size() + utf8.size() / 8 + 3);
    const bool be = kod == KodUtf16BE;
    auto jednotka = [&](char16_t u) {
        const char d[2] = {char(be ? u >> 8 : u & 0xFF), char(be ? u & 0xFF : u >> 8)};
        v.bajty.append(d, 2);
    };
    auto znak = [&](char32_t c) {
        if (!utf16) {
            if (c < 0x80)
                v.bajty += char(c);
            else
                v.bajty += QStringView(QChar::fromUcs4(c)).toUtf8();   // fromUcs4 drops a U+FEFF
        } else if (c >= 0x10000) {
            jednotka(QChar::highSurrogate(c));
            jednotka(QChar::lowSurrogate(c));
        } else {
            jednotka(char16_t(c));
        }
    };
    const auto* p = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto* const e = p + utf8.size();
    bool chybne = false;
    while (p < e) {
        if (*p < 0x80) {
            if (*p == '\r' && konce == KonceCrLf) {
                znak(U'\r');
                znak(U'\n');
            } else {
                znak(*p == '\r' ? U'\n' : char32_t(*p));
            }
            ++p;
            continue;
        }
        const Utf8Znak z = DalsiUtf8Znak(p, e);
        if (z.c == 0xFFFD && z.delka == 1) {
            if (utf16)
                znak(0xFFFD);
            else
                v.bajty += '?';
            chybne = true;
        } else {
            znak(z.c);
        }
        p += z.delka;
    }
    if (chybne)
        v.chybi = QString(QChar(0xFFFD));
    return v;
}

} // namespace

Ulozeni PrevedUlozeni(QByteArrayView utf8, int kod, int konce)
{
    if (!KodovaStrankaCislo(kod))
        kod = KodWin1250;
    if (JeUtf8(kod) && JePlatneUtf8(utf8))
        return ulozUtf8(utf8, ZnackaStranky(kod), konce);
    if (!JeOsmibitova(kod))
        return ulozPoZnacich(utf8, kod, konce);
    const Kodovac& k = kodovac(kod, konce);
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
                v.chybi += QChar::fromUcs4(z);   // QString::fromUcs4 would drop a U+FEFF
            }
    return v;
}

int PrevedUlozeniPoKusech(QByteArrayView utf8, int kod, int konce, const KusUlozeni& prijmi, QString* chybi,
                          qsizetype kus)
{
    kus = qMax<qsizetype>(kus, 1);
    const qsizetype n = utf8.size();
    QSet<uint> videne;
    for (qsizetype od = 0;;) {
        qsizetype po = qMin(n, od + kus);
        for (int j = 0; j < 3 && po < n && (std::uint8_t(utf8[po]) & 0xC0) == 0x80; ++j)
            ++po;
        // Only the first piece keeps the byte-order mark.
        const Ulozeni u = PrevedUlozeni(utf8.sliced(od, po - od), kod, konce);
        const qsizetype znacka = od > 0 ? ZnackaStranky(kod).size() : 0;
        if (chybi)
            for (uint c : u.chybi.toUcs4())
                if (!videne.contains(c)) {
                    videne.insert(c);
                    *chybi += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
                }
        if (const int chyba = prijmi(QByteArrayView(u.bajty).sliced(znacka)))
            return chyba;
        if (po >= n)
            return 0;
        od = po;
    }
}
