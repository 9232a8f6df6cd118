#pragma once
// The spell-check run over the active document or its selection.
#include "spelling/slovnik_predem.h"
#include "spelling/spellers.h"
#include "spelling/vynechani.h"

#include <memory>

class QWidget;
class TMEdit;

// The main window's speller component, kept in the window's state and created at
// the first check (or taken over from the start), so each language's dictionary is
// opened once per window.
struct SpellerOkna {
    std::shared_ptr<TSpellChecker> sc;
    TSpellChecker& dej()
    {
        if (!sc)
            sc = PrevezmiSlovnikPredem();
        if (!sc)
            sc = std::make_shared<TSpellChecker>();
        return *sc;
    }
};

// Checks the text of m word by word with the speller's language. velikostPisma is
// the editor's font size in points, used to place the dialog beside the word.
void KontrolaPravopisu(TMEdit& m, int velikostPisma, const VolbyPravopisu& volby, TSpellChecker& sc);

// Places the dialog below or above the character at position p of m.
void UmistiDialog(QWidget& dialog, const TMEdit& m, int p, int velikostPisma);
