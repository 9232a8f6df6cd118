#pragma once
// The speller component: one engine dictionary per language, opened on first use
// and kept while the component lives.
#include "spelling/stroj.h"

#include <QObject>
#include <QStringList>
#include <atomic>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

// An engine error during a run: "Spelling error No <status>".
class ESpellError : public std::runtime_error {
public:
    explicit ESpellError(int status);
    int status() const { return m_status; }
    QString zprava() const;
private:
    int m_status;
};

// The engine for one language; unavailable when no dictionary could be opened.
class TSpeller {
public:
    TSpeller(int jazyk, QString znacka, std::unique_ptr<StrojSlovnik> slovnik);
    int jazyk() const { return m_jazyk; }
    QString znacka() const { return m_znacka; }   // the dictionary tag in use, empty when unavailable
    bool nedostupny() const { return !m_slovnik; }

    // An unavailable speller accepts every word, suggests nothing and adds nothing.
    bool Over(const QString& slovo);                        // throws ESpellError
    QStringList Navrhy(const QString& slovo);               // each once, whatever its case; throws
    void Pridej(const QString& slovo);                      // throws
private:
    int m_jazyk;
    QString m_znacka;
    std::unique_ptr<StrojSlovnik> m_slovnik;
};

class TSpellChecker : public QObject {
    Q_OBJECT
public:
    // Without an engine, Enchant, started where it is first needed (it loads its modules).
    explicit TSpellChecker(QObject* parent = nullptr, std::unique_ptr<PravopisStroj> stroj = nullptr);
    ~TSpellChecker() override;

    int Language = 1029;

    // The language's speller; a language without a dictionary takes its default
    // variant's, and without that too the speller is marked unavailable.
    TSpeller& GetSpeller(int jazyk);   // waits for an opening under way
    // Opening a dictionary takes a while: this one is opened in a thread of its own,
    // pripraveno() tells when it is done. One opening at a time; nothing while one runs.
    void PripravVPozadi(int jazyk);
    // The language's speller is open (or known to be unavailable): GetSpeller does not wait.
    bool Pripraven(int jazyk);
    bool IsWordCorrect(const QString& slovo, int jazyk) { return GetSpeller(jazyk).Over(slovo); }
    void GetSuggestions(const QString& slovo, QStringList& seznam, int jazyk) { seznam = GetSpeller(jazyk).Navrhy(slovo); }
    void AddToCustomDict(const QString& slovo, int jazyk)
    {
        GetSpeller(jazyk).Pridej(slovo);
        emit pridano(slovo, jazyk);
    }

signals:
    void pridano(const QString& slovo, int jazyk);   // a word went into the user dictionary
    void pripraveno(int jazyk);                      // the background opening is done

private:
    std::unique_ptr<TSpeller> otevri(int jazyk);
    PravopisStroj& stroj();
    void prevezmi();                                 // the background opening's result, waited for
    std::unique_ptr<PravopisStroj> m_stroj;
    std::map<int, std::unique_ptr<TSpeller>> m_spellery;   // freed before the engine
    // The opening under way; while the thread runs, it alone uses the engine.
    std::thread m_vlakno;
    int m_jazykVlakna = 0;
    std::unique_ptr<TSpeller> m_otevreny;
    std::atomic<bool> m_hotovo{false};
};
