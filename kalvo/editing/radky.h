#pragma once
// Line arithmetic of the line commands, over text with one '\r' per line break.
#include <QString>
#include <QStringView>

// The character whose line is the end line of a selection: its last character
// when it holds two or more, else the one just after it (the caret's).
int KoncovyZnak(int selStart, int selDelka);

// Replace [od, od + delka) with text.
struct Zmena {
    int od = 0;
    int delka = 0;
    QString text;
};

// usek: the text from the start of a line to the end of the text. Every empty
// line before the text's last line goes, with its line break; the last line
// stays whatever it holds. Nothing to do: delka 0.
Zmena PrazdneRadkyPryc(QStringView usek);
