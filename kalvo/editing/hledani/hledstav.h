#pragma once
// The remembered search, kept by the main window for the whole run (not saved).
#include <QString>

struct HledStav {
    QString HledText;        // empty: nothing to repeat
    bool HledCela = false;   // whole words
    bool HledVel = false;    // match case
    int HledSmer = 0;        // 0 forward, 1 backward
    int HledSoubor = 0;      // 0 active document, 1 all documents
};
