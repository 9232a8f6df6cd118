#pragma once
// One row of the declarative menu table. Rows are listed in order; `uroven` gives
// the nesting: 0 a top-level menu, 1 its items, 2 the items of a submenu, ...
// A row whose caption is "-" is a separator.
enum MenuPriznak : unsigned {
    MpZadny = 0,
    MpZaskrt = 1,        // checkable
    MpZaskrtnuto = 2,    // checked at start
    MpRadio = 4,         // exclusive with the radio rows of the same submenu
    MpSkryty = 8,        // hidden
    MpHtmlB = 16,        // Html catalogue item, plain: inserts its code
    MpHtmlS = 32,        // Html catalogue item, parametrised: code + 1 while descriptions are on
    MpSkryteMenu = 64,   // top-level menu that never pops up (hidden keyboard commands)
    MpNehotovo = 128,    // its command (a submenu: its feature) is not built yet: shown disabled
    MpOdjinud = 256,     // top-level row standing for the menu a subsystem registers (Prikazy::nabidka)
};

#include <QString>

// A hint's short part for tooltips and its long part for the status bar.
inline QString KratkaNapoveda(const QString& h) { return h.section(QLatin1Char('|'), 0, 0); }
inline QString DlouhaNapoveda(const QString& h)
{
    return h.contains(QLatin1Char('|')) ? h.section(QLatin1Char('|'), 1) : h;
}

// A caption shown as plain text (a tree node): its & marks go, "&&" stands for one '&'.
inline QString BezZnacek(const QString& titulek)
{
    QString v;
    v.reserve(titulek.size());
    for (qsizetype i = 0; i < titulek.size(); ++i) {
        if (titulek[i] == u'&' && ++i == titulek.size())
            break;
        v += titulek[i];
    }
    return v;
}
// A text shown as a caption (a path, a word, a file name): each '&' shows as itself.
inline QString JakoTitulek(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

struct MenuRadek {
    int uroven;
    const char* jmeno;       // object name, "" for separators
    const char* titulek;     // caption with its & marks
    const char* zkratka;     // portable key sequence text, "" for none
    const char* napoveda;    // hint: short part "|" long part
    int tag;                 // value or catalogue code
    unsigned priznaky;
};
