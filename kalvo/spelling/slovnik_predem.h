#pragma once
// The dictionary of the check while typing begins to open at the program's start,
// before the window is built: opening it takes longer than the window needs to show
// the first file. The first window's speller takes over what is opened so far.
#include "spelling/spellers.h"

#include <QString>
#include <memory>

class SlovnikPredem {
public:
    // Opens the language of the settings file ini when the check while typing is on
    // there; with the engine stroj, else Enchant.
    explicit SlovnikPredem(const QString& ini, std::unique_ptr<PravopisStroj> stroj = nullptr);
    // A speller no window took is dropped (after its opening has ended).
    ~SlovnikPredem();
    SlovnikPredem(const SlovnikPredem&) = delete;
    SlovnikPredem& operator=(const SlovnikPredem&) = delete;
};

// The speller opened ahead, to be taken once; null when there is none (left).
std::shared_ptr<TSpellChecker> PrevezmiSlovnikPredem();
