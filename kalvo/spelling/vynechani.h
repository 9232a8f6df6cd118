#pragma once
// The options of a spell-check run that pass words over without asking the engine.
#include <QString>

struct VolbyPravopisu {
    bool html = true;      // HTML tags
    bool velka = true;     // words without a small letter a-z
    bool cisla = true;     // words with a digit
    bool lomitka = true;   // words with "/" or "\"
};

// Numbers of "<" and ">" seen so far in the run.
struct ZnackyHtml {
    int otevrene = 0;
    int zavrene = 0;
};

// Adds the "<" and ">" of the word w to the counts, as a run does for each word it
// inspects; after a word without either they are as they were.
void ZapocitejZnacky(QStringView w, ZnackyHtml& z);

// True when the word w is passed over. With the HTML option a word that goes on
// after a ">" is narrowed to what follows it: posun is then the number of characters
// cut from its start (0 otherwise).
bool VynechatSlovo(QStringView w, const VolbyPravopisu& v, ZnackyHtml& z, int& posun);
