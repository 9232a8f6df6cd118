#pragma once
// The built-in HTML templates, keyed by tag code. The described form of a
// parametrised template always has the code one higher than its short form.
#include <QString>
#include <QVector>

// Which of the four optional carriage returns a template gets.
enum class HtmlRozvrzeni {
    Blok,       // break before (if wanted), after opening, before closing, after (if wanted)
    Radek,      // break before and after (if wanted), tags on the same line
    Otevreny,   // break before (if wanted), after opening, after (if wanted)
    Zlom,       // break before (if wanted), after opening
    VRadku,     // no breaks at all
};

struct HtmlSablona {
    QString otevreni;    // inserted before the selection
    QString uzavreni;    // inserted after it; may be empty
    HtmlRozvrzeni rozvrzeni = HtmlRozvrzeni::VRadku;
};

// The template of a code; false for a code outside the catalogue.
bool DejSablonuHTML(int kod, HtmlSablona& sablona);

// Every catalogue code in ascending order.
const QVector<int>& KodyHTML();
