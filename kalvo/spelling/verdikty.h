#pragma once
// The speller's verdicts on words, asked for every word the check reads: looked up
// without a copy of the word, under a plain hash seeded per run.
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

class Verdikty {
public:
    Verdikty();
    std::optional<bool> najdi(QStringView w) const;   // whether w was rejected, if known
    void Pridej(QStringView w, bool chyba);           // w is not empty
    void Vymaz();
    int pocet() const { return m_pocet; }

private:
    struct Polozka {
        quint64 hash = 0;
        QString slovo;   // null: a free place
        bool chyba = false;
    };
    quint64 hash(QStringView w) const;
    void zvetsi();
    std::vector<Polozka> m_tabulka;   // open addressing, a power of two long
    int m_pocet = 0;
    quint64 m_seminko;
};
