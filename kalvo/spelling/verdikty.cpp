#include "spelling/verdikty.h"

#include <QRandomGenerator>
#include <cstring>

namespace {
constexpr size_t Zacatek = 1024;

bool Stejne(const QString& a, QStringView b)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.data(), size_t(b.size()) * sizeof(QChar)) == 0;
}
}  // namespace

Verdikty::Verdikty() : m_tabulka(Zacatek), m_seminko(QRandomGenerator::global()->generate64()) {}

quint64 Verdikty::hash(QStringView w) const
{
    // Four units at a time: words are short. The seed keeps a crafted text from piling
    // its words onto one place.
    constexpr quint64 K = 0x9E3779B97F4A7C15ULL;
    quint64 h = m_seminko ^ (quint64(w.size()) * K);
    const char* d = reinterpret_cast<const char*>(w.data());
    qsizetype n = w.size() * qsizetype(sizeof(QChar));
    for (; n >= 8; d += 8, n -= 8) {
        quint64 k;
        std::memcpy(&k, d, 8);
        h = (h ^ k) * K;
        h ^= h >> 32;
    }
    if (n > 0) {
        quint64 k = 0;
        std::memcpy(&k, d, size_t(n));
        h = (h ^ k) * K;
        h ^= h >> 32;
    }
    return h;
}

std::optional<bool> Verdikty::najdi(QStringView w) const
{
    const quint64 h = hash(w);
    const size_t maska = m_tabulka.size() - 1;
    for (size_t i = h & maska;; i = (i + 1) & maska) {
        const Polozka& p = m_tabulka[i];
        if (p.slovo.isNull())
            return std::nullopt;
        if (p.hash == h && Stejne(p.slovo, w))
            return p.chyba;
    }
}

void Verdikty::Pridej(QStringView w, bool chyba)
{
    if (w.isEmpty())
        return;
    if (size_t(m_pocet + 1) * 2 > m_tabulka.size())
        zvetsi();
    const quint64 h = hash(w);
    const size_t maska = m_tabulka.size() - 1;
    size_t i = h & maska;
    for (; !m_tabulka[i].slovo.isNull(); i = (i + 1) & maska) {
        if (m_tabulka[i].hash == h && Stejne(m_tabulka[i].slovo, w)) {
            m_tabulka[i].chyba = chyba;
            return;
        }
    }
    m_tabulka[i] = Polozka{h, w.toString(), chyba};
    ++m_pocet;
}

void Verdikty::Vymaz()
{
    m_tabulka.assign(Zacatek, Polozka{});
    m_pocet = 0;
}

void Verdikty::zvetsi()
{
    std::vector<Polozka> stare(m_tabulka.size() * 2);
    stare.swap(m_tabulka);
    const size_t maska = m_tabulka.size() - 1;
    for (Polozka& p : stare) {
        if (p.slovo.isNull())
            continue;
        size_t i = p.hash & maska;
        while (!m_tabulka[i].slovo.isNull())
            i = (i + 1) & maska;
        m_tabulka[i] = std::move(p);
    }
}
