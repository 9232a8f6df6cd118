#pragma once
// Checking a document a piece at a time with the rules of the whole run: the words of
// a piece that go to the engine, and the tag counts the run would have at its start.
#include "spelling/slova.h"
#include "spelling/vynechani.h"

#include <climits>
#include <functional>
#include <utility>
#include <vector>

// Calls slovo(start, w) for each word w that starts in [od, po) and that the options
// do not pass over (narrowed as the run narrows it). od is a word boundary; znacky
// holds the tag counts there and afterwards those after the last word. Returns the
// end of the last word, or od when none starts in the piece. w is valid in the call only.
int SlovaUseku(ZdrojTextu& z, int od, int po, const VolbyPravopisu& v, ZnackyHtml& znacky,
               const std::function<void(int start, QStringView w)>& slovo);

// The tag counts at word boundaries of a text that changes, kept where checks passed,
// so that a check in the middle of a big text counts only from the nearest of them.
class StavZnacek {
public:
    // The counts at the word boundary p, counted from the nearest kept point before it.
    ZnackyHtml stav(ZdrojTextu& z, int p);
    void Uloz(int p, const ZnackyHtml& znacky);   // the counts at the word boundary p
    // The text [od, po) is new (od and po word boundaries of it), what followed moved by
    // posun. When the tags in it or what it replaced may differ, the counts after it do too.
    void Zmena(int od, int po, int posun, bool znackyJinak);
    void Vymaz() { m_body.clear(); }

private:
    std::vector<std::pair<int, int>> m_body;   // boundary and opening - closing count, ascending
};

// The parts of a text that changes which are already judged, as ascending disjoint
// ranges. Kept apart from the editor's marks: a mark changed there lays the whole
// screen out again.
class Pokryti {
public:
    void Pridej(int od, int po);
    void Odeber(int od, int po);
    // The text [od, po) is new, what followed moved by posun: it is not judged.
    void Zmena(int od, int po, int posun);
    void Vymaz() { m_useky.clear(); }
    bool obsahuje(int p) const;
    int konec(int p) const;    // the end of the judged range holding p, else p
    int dalsiZacatek(int p) const;   // the start of the first judged range after p, or INT_MAX

private:
    std::vector<std::pair<int, int>> m_useky;
};
