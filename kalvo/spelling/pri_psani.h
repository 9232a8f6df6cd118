#pragma once
// Spelling checked while typing: the words the speller rejects are underlined in every
// document, with the language and options of the spell-check run. What the view shows
// and what is typed is checked at once, the rest in idle time a slice at a time; a
// word being typed waits until the caret leaves it.
#include "spelling/spellers.h"
#include "spelling/usek.h"
#include "spelling/verdikty.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

class IniDavka;
class TMEdit;
class KontrolaPriPsani;

// What the checks of one window share: the switch, the rules, the speller, the words
// ignored for this run of the program, and the verdicts given so far.
class PsaniOkna : public QObject {
    Q_OBJECT
public:
    struct Pravidla {
        bool zapnuto = true;
        int jazyk = 1029;
        VolbyPravopisu volby;
        bool operator==(const Pravidla& o) const
        {
            return zapnuto == o.zapnuto && jazyk == o.jazyk && volby.html == o.volby.html
                   && volby.velka == o.volby.velka && volby.cisla == o.volby.cisla && volby.lomitka == o.volby.lomitka;
        }
    };

    // As the settings file holds them: "Pravopis": "PriPsani", "Lang", "ignHTML", ...
    static Pravidla Cti(const IniDavka& ini);

    // napoveda shows a hint in the status bar.
    explicit PsaniOkna(std::function<void(const QString&)> napoveda);

    const Pravidla& pravidla() const { return m_pravidla; }
    // The rules and the window's speller as they are now: a changed language, option or
    // speller checks every document again, the switch off removes every underline.
    void Nastav(const Pravidla& p, const std::shared_ptr<TSpellChecker>& sc);
    // Checking is on and the language has a dictionary (or it is not known yet).
    bool aktivni() const { return m_pravidla.zapnuto && m_bezSlovniku != true; }
    // The dictionary is open: false while it is being opened (the documents go on when
    // it is) and, with a hint, when there is none.
    bool Pripravit();
    bool cekaNaSlovnik() const { return m_pravidla.zapnuto && !m_bezSlovniku; }

    // Whether w is rejected; throws ESpellError (then checking stops, with a hint).
    bool Chybne(QStringView w);
    TSpellChecker& speller() { return *m_sc; }
    void Ignoruj(const QString& w);        // "Ignorovat vše"
    void ChybaStroje(const ESpellError& e);

    void Pripoj(KontrolaPriPsani* k);
    bool ma(const TMEdit* m) const;

private:
    void vsem(const std::function<void(KontrolaPriPsani&)>& f);
    std::shared_ptr<TSpellChecker> m_sc;
    std::function<void(const QString&)> m_napoveda;
    Pravidla m_pravidla;
    std::optional<bool> m_bezSlovniku;    // unknown until the first check
    QSet<QString> m_ignorovat;
    Verdikty m_verdikty;                  // for the language of the rules
    QList<QPointer<KontrolaPriPsani>> m_kontroly;
};

// The check of one document, a child of its editor.
class KontrolaPriPsani : public QObject {
    Q_OBJECT
public:
    static constexpr int Chyba = 10;           // the red wave under a rejected word

    KontrolaPriPsani(TMEdit& m, std::shared_ptr<PsaniOkna> okno);
    void Znovu();                         // everything is to be judged again
    void Vypni();                         // every mark removed
    void PrekontrolujChybne();            // the underlined words are judged again
    void OdeberChybu(const QString& w);   // w is no longer underlined anywhere
    void Naplanuj();                      // the check goes on in idle time
    // The underlined word at or just before the position p, as [od, po), if any.
    std::optional<std::pair<int, int>> chybaU(int p) const;
    // Nothing left to judge now.
    bool hotovo() const { return !m_casovac.isActive() && !m_okno->cekaNaSlovnik(); }
    bool zkontrolovano(int p) const { return m_zkontrolovano.obsahuje(p); }

private:
    void poZmene();
    void predSmazanim(int od, int po);
    void prace();
    void zkontroluj(ZdrojTextu& z, int od, int po);
    void vyznac(int od, int po, const QVector<QPair<int, int>>& chyby);
    int dalsiNezkontrolovane(ZdrojTextu& z, int od);
    TMEdit& m_m;
    std::shared_ptr<PsaniOkna> m_okno;
    QTimer m_casovac;
    StavZnacek m_znacky;
    Pokryti m_zkontrolovano;
    std::optional<int> m_psane;           // start of the word being typed
    bool m_smazanaZnacka = false;         // the edits of this pass removed a "<" or ">"
    int m_dalsi = 0;                      // where the idle check goes on
    bool m_pohled = true;                 // what is on screen may not be judged yet
};
