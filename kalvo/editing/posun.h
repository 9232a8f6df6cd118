#pragma once
// Shifting lines right and left by one space. The block is the text of the lines
// the selection touches: from the start of its first line up to, not including,
// the line break of its end line (see KonecRadku).
#include <QString>
#include <QStringView>

struct Posun {
    QString text;   // the block's new text
    int start;      // the selection over the same characters afterwards
    int delka;
};

// A space before every line of the block; s, l: the selection before.
Posun PosunVpravo(QStringView blok, int s, int l);
// One leading space (never a tab) less on every line; a: where the block starts.
Posun PosunVlevo(QStringView blok, int a, int s, int l);
