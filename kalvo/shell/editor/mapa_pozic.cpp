#include "shell/editor/mapa_pozic.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

namespace {
// Pieces are cut at about Cil bytes and grow by edits up to Nejvic before they are cut again.
constexpr qint64 Cil = 8 << 10;
constexpr qint64 Nejvic = 2 * Cil;

constexpr std::uint64_t Horni = 0x8080808080808080ULL;

int jednotkyZnaku(char c)
{
    if (MapaPozic::pokracovani(c))
        return 0;
    return static_cast<unsigned char>(c) >= 0xF0 ? 2 : 1;
}

int pocetZnacek(std::uint64_t m) { return int(((m >> 7) * 0x0101010101010101ULL) >> 56); }

// Units of 8 bytes: a character counts at its first byte, one beyond the basic plane two.
int jednotky8(const char* z)
{
    std::uint64_t w;
    std::memcpy(&w, z, sizeof w);
    const std::uint64_t hi = w & Horni;
    const std::uint64_t b6 = (w << 1) & Horni;
    const std::uint64_t ctyri = hi & b6 & (w << 2) & (w << 3);
    return 8 - pocetZnacek(hi & ~b6) + pocetZnacek(ctyri);
}

// Whether a character starts at t[i]: its byte is no continuation, or three before it
// are, so no well-formed character can reach over it.
bool hranice(const char* t, qint64 i)
{
    using M = MapaPozic;
    return !M::pokracovani(t[i])
           || (i >= 3 && M::pokracovani(t[i - 1]) && M::pokracovani(t[i - 2]) && M::pokracovani(t[i - 3]));
}
}  // namespace

MapaPozic::MapaPozic(Ukaz ukaz) : m_ukaz(std::move(ukaz)) {}

qint64 MapaPozic::jednotkyUtf8(const char* z, qint64 n)
{
    qint64 r = 0;
    qint64 i = 0;
    for (; i + 8 <= n; i += 8)
        r += jednotky8(z + i);
    for (; i < n; ++i)
        r += jednotkyZnaku(z[i]);
    return r;
}

void MapaPozic::Vymaz()
{
    m_bajt.assign(1, 0);
    m_jedn.assign(1, 0);
    m_vlozenoBajtu = 0;
    m_kus = -1;
}

int MapaPozic::kusBajtu(qint64 b) const
{
    // The last piece that starts at b or before it.
    return int(std::upper_bound(m_bajt.begin() + 1, m_bajt.end() - 1, b) - m_bajt.begin()) - 1;
}

int MapaPozic::kusJednotky(qint64 j) const
{
    return int(std::upper_bound(m_jedn.begin() + 1, m_jedn.end() - 1, j) - m_jedn.begin()) - 1;
}

namespace {
// Pieces of about Cil bytes, cut where characters start.
void pridejKusy(const char* t, qint64 n, std::vector<MapaPozic::Kus>& kusy)
{
    for (qint64 od = 0; od < n;) {
        qint64 po = std::min(n, od + Cil);
        while (po < n && !hranice(t, po))
            ++po;
        kusy.push_back({po - od, MapaPozic::jednotkyUtf8(t + od, po - od)});
        od = po;
    }
}
}  // namespace

void MapaPozic::zamen(int od, int po, const std::vector<Kus>& nove)
{
    m_kus = -1;
    std::vector<Kus> zbytek;
    zbytek.reserve(size_t(pocet() - po));
    for (int k = po + 1; k < pocet(); ++k)
        zbytek.push_back({m_bajt[size_t(k) + 1] - m_bajt[size_t(k)], m_jedn[size_t(k) + 1] - m_jedn[size_t(k)]});
    m_bajt.resize(size_t(od) + 1);
    m_jedn.resize(size_t(od) + 1);
    for (const std::vector<Kus>* kusy : {&nove, &std::as_const(zbytek)})
        for (const Kus& k : *kusy) {
            if (k.bajtu <= 0)
                continue;
            m_bajt.push_back(m_bajt.back() + k.bajtu);
            m_jedn.push_back(m_jedn.back() + k.jednotek);
        }
}

void MapaPozic::PredVlozenim(qint64 b, qint64 n)
{
    dorovnej();
    if (n <= 0)
        return;
    m_vlozeno = std::clamp<qint64>(b, 0, bajtu());
    m_vlozenoBajtu = n;
    m_kus = -1;
}

void MapaPozic::dorovnej()
{
    const qint64 n = m_vlozenoBajtu;
    if (n == 0)
        return;
    m_vlozenoBajtu = 0;
    const qint64 b = m_vlozeno;
    std::vector<Kus> nove;
    if (pocet() == 0) {
        pridejKusy(m_ukaz(0, n), n, nove);
        zamen(0, -1, nove);
        return;
    }
    const int k = kusBajtu(b);
    const qint64 od = m_bajt[size_t(k)], delka = m_bajt[size_t(k) + 1] - od;
    if (delka + n <= Nejvic) {
        const qint64 j = jednotkyUtf8(m_ukaz(b, n), n);
        for (size_t i = size_t(k) + 1; i < m_bajt.size(); ++i) {
            m_bajt[i] += n;
            m_jedn[i] += j;
        }
        return;
    }
    // The piece with the new bytes in it is cut again.
    pridejKusy(m_ukaz(od, delka + n), delka + n, nove);
    zamen(k, k, nove);
}

void MapaPozic::Nastav(QByteArrayView t, qint64 cast)
{
    // Parts cut where characters start, each on a thread of its own.
    const qint64 n = t.size();
    const int vlaken =
        int(std::clamp<qint64>(n / std::max<qint64>(cast, 1), 1, std::max(1u, std::thread::hardware_concurrency())));
    std::vector<qint64> meze{0};
    for (int i = 1; i < vlaken; ++i) {
        qint64 b = std::max(meze.back(), n / vlaken * i);
        while (b < n && !hranice(t.data(), b))
            ++b;
        meze.push_back(b);
    }
    meze.push_back(n);
    // Room made here: the threads allocate nothing, so they cannot fail.
    std::vector<std::vector<Kus>> casti(static_cast<size_t>(vlaken));
    for (size_t i = 0; i < casti.size(); ++i)
        casti[i].reserve(size_t((meze[i + 1] - meze[i]) / Cil + 2));
    const auto spocitej = [&](size_t i) { pridejKusy(t.data() + meze[i], meze[i + 1] - meze[i], casti[i]); };
    std::vector<std::thread> vlakna;
    vlakna.reserve(casti.size());
    try {
        for (size_t i = 1; i < casti.size(); ++i)
            vlakna.emplace_back(spocitej, i);
    } catch (const std::system_error&) {
        // Parts no thread took are counted here.
    }
    for (size_t i = vlakna.size() + 1; i < casti.size(); ++i)
        spocitej(i);
    spocitej(0);
    for (std::thread& v : vlakna)
        v.join();
    Vymaz();
    std::vector<Kus> kusy;
    for (const std::vector<Kus>& c : casti)
        kusy.insert(kusy.end(), c.begin(), c.end());
    zamen(0, -1, kusy);
}

void MapaPozic::PredSmazanim(qint64 b, qint64 n)
{
    dorovnej();
    b = std::clamp<qint64>(b, 0, bajtu());
    n = std::min(n, bajtu() - b);
    if (n <= 0)
        return;
    // What stays of the first and the last piece the range touches.
    const int a = kusBajtu(b);
    const int z = kusBajtu(b + n - 1);
    const qint64 levy = b - m_bajt[size_t(a)], pravy = m_bajt[size_t(z) + 1] - (b + n);
    const Kus l{levy, jednotkyUtf8(m_ukaz(b - levy, levy), levy)};
    const Kus p{pravy, jednotkyUtf8(m_ukaz(b + n, pravy), pravy)};
    if (l.bajtu + p.bajtu <= Nejvic)
        zamen(a, z, {{l.bajtu + p.bajtu, l.jednotek + p.jednotek}});
    else
        zamen(a, z, {l, p});
}

const QByteArray& MapaPozic::text(int k)
{
    if (k != m_kus) {
        // A copy: the pointer would not outlive the next look at the text.
        const qint64 n = m_bajt[size_t(k) + 1] - m_bajt[size_t(k)];
        m_text = QByteArray(m_ukaz(m_bajt[size_t(k)], n), qsizetype(n));
        m_kus = k;
        m_kurzorJ = 0;
        m_kurzorB = 0;
    }
    return m_text;
}

void MapaPozic::kurzorNaJednotku(qint64 cil)
{
    const char* z = m_text.constData();
    const qint64 n = m_text.size();
    qint64 j = m_kurzorJ;
    qint64 b = m_kurzorB;
    if (cil >= j) {
        for (int u; b + 8 <= n && j + (u = jednotky8(z + b)) <= cil; b += 8)
            j += u;
        for (; b < n; ++b) {
            const int u = jednotkyZnaku(z[b]);
            // Stops at the character's start, also when cil is inside its surrogate pair.
            if (u > 0 && j + u > cil)
                break;
            j += u;
        }
    } else {
        for (int u; b >= 8 && j - (u = jednotky8(z + b - 8)) > cil; b -= 8)
            j -= u;
        while (b > 0) {
            j -= jednotkyZnaku(z[--b]);
            if (j <= cil && !pokracovani(z[b]))
                break;
        }
    }
    m_kurzorJ = j;
    m_kurzorB = b;
}

void MapaPozic::kurzorNaBajt(qint64 cil)
{
    const char* z = m_text.constData();
    if (cil >= m_kurzorB)
        m_kurzorJ += jednotkyUtf8(z + m_kurzorB, cil - m_kurzorB);
    else
        m_kurzorJ -= jednotkyUtf8(z + cil, m_kurzorB - cil);
    m_kurzorB = cil;
}

qint64 MapaPozic::bajtu()
{
    dorovnej();
    return m_bajt.back();
}

qint64 MapaPozic::jednotek()
{
    dorovnej();
    return m_jedn.back();
}

qint64 MapaPozic::bajt(qint64 j)
{
    if (j <= 0)
        return 0;
    if (j >= jednotek())
        return bajtu();
    const int k = kusJednotky(j);
    text(k);
    kurzorNaJednotku(j - m_jedn[size_t(k)]);
    return m_bajt[size_t(k)] + m_kurzorB;
}

qint64 MapaPozic::jednotka(qint64 b)
{
    if (b <= 0)
        return 0;
    if (b >= bajtu())
        return jednotek();
    const int k = kusBajtu(b);
    const QByteArray& t = text(k);
    qint64 v = b - m_bajt[size_t(k)];
    // Inside a character: the units before it.
    for (int i = 0; i < 3 && v > 0 && pokracovani(t[v]); ++i)
        --v;
    kurzorNaBajt(v);
    return m_jedn[size_t(k)] + m_kurzorJ;
}
