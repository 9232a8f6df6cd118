#pragma once
// A spelling engine whose dictionaries, answers and errors the test sets.
#include "spelling/stroj.h"

#include <QHash>
#include <QSet>

class SkriptStroj : public PravopisStroj {
public:
    QSet<QString> slovniky;             // tags it has
    QSet<QString> spravna;              // words it accepts
    QHash<QString, QStringList> navrhy;
    QHash<QString, int> chyby;          // word -> status its verification returns
    int chybaPridani = 0;
    QStringList otevrene;               // tags opened, in order
    int dotazy = 0;                     // questions whether a dictionary exists

    bool MaSlovnik(const QString& znacka) override
    {
        ++dotazy;
        return slovniky.contains(znacka);
    }
    std::unique_ptr<StrojSlovnik> Otevri(const QString& znacka) override
    {
        otevrene << znacka;
        return std::make_unique<Slovnik>(*this);
    }

private:
    struct Slovnik : StrojSlovnik {
        SkriptStroj& s;
        explicit Slovnik(SkriptStroj& stroj) : s(stroj) {}
        int Over(const QString& slovo, bool& spravne) override
        {
            spravne = s.spravna.contains(slovo);
            return s.chyby.value(slovo);
        }
        int Navrhy(const QString& slovo, QStringList& vysledek) override
        {
            vysledek = s.navrhy.value(slovo);
            return 0;
        }
        int Pridej(const QString& slovo) override
        {
            if (!s.chybaPridani)
                s.spravna.insert(slovo);
            return s.chybaPridani;
        }
    };
};
