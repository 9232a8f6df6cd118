#pragma once
// The entry files of the clipboard history: entry n (1 = newest) is the file
// "kalvo_su.0" + n in the data folder, one text each, in Windows 1250 with CR LF.
// A text Windows 1250 cannot hold is stored whole in UTF-8 after a byte-order mark
// instead, and read back from that form.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

constexpr int SchrankaKapacita = 50;

// The file of entry n; n = 0 names the temporary of PresunZaznamNaVrch.
QString SouborSchranky(const QString& adresar, int n);

// The bytes an entry file holds for a text (UTF-8, '\r' line breaks).
QByteArray ZakodujZaznam(QByteArrayView utf8);

// Reads an entry file into a text (UTF-8, '\r' line breaks). Returns 0, or the errno
// of the failure (ENOENT for a missing entry).
int CtiZaznam(const QString& cesta, QByteArray& utf8);

struct PridaniZaznamu {
    bool pridano = false;
    int chybaCteni = 0;     // entry 1 existed but could not be read: compared as different
    int chybaZapisu = 0;    // the text is not in the history
};

// Adds a text as entry 1 unless it is empty or equals entry 1 (a-z folded). The new
// text is written completely before any entry moves; the older entries move up from
// the top down, each step leaving a whole sequence, so a crash at any point loses no
// entry but the oldest, which the addition drops anyway.
PridaniZaznamu PridejZaznam(const QString& adresar, QByteArrayView utf8);

// Entry n becomes entry 1 through the temporary name; entries 1..n-1 move up by one.
void PresunZaznamNaVrch(const QString& adresar, int n);
