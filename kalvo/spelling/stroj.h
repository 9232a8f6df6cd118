#pragma once
// The spelling engine behind the speller: dictionaries by language tag. The real
// engine is Enchant (stroj_enchant.h); tests hand in a scripted one.
#include <QString>
#include <QStringList>
#include <memory>

// One opened dictionary with its user word list. Status codes: 0 success, any other
// value an engine error.
class StrojSlovnik {
public:
    virtual ~StrojSlovnik() = default;
    virtual int Over(const QString& slovo, bool& spravne) = 0;
    virtual int Navrhy(const QString& slovo, QStringList& vysledek) = 0;   // in the engine's order
    virtual int Pridej(const QString& slovo) = 0;                         // to the user word list, kept
};

class PravopisStroj {
public:
    virtual ~PravopisStroj() = default;
    virtual bool MaSlovnik(const QString& znacka) = 0;
    virtual std::unique_ptr<StrojSlovnik> Otevri(const QString& znacka) = 0;   // nullptr on failure
};

// Enchant with Hunspell first for every language.
std::unique_ptr<PravopisStroj> EnchantStroj();
