#pragma once
// Opening and closing documents. NactiSoubor is the only routine that reads a text
// file into an editor; saving is in ukladani.h.
#include "shell/dokumenty/nacteni.h"

#include <QString>

class Hostitel;
class TMEdit;

void Novy(Hostitel& fh);                                  // "Nový": a new empty "new.txt"
bool Otevri(Hostitel& fh, const QString& jmeno);          // open a file in a tab, or activate its tab
// The body of Otevri (znovu false) and of "Otevři znovu" (znovu true, jmeno the active FileName).
void OtevriVychozi(Hostitel& fh, const QString& jmeno, bool znovu);
int JizOtevren(const Hostitel& fh, const QString& jmeno); // tab of the same file, or -1
void OtevriDialog(Hostitel& fh, const QString& adresar = QString());   // "Otevři..", optionally starting in a folder
void OtevriZnovu(Hostitel& fh);                           // "Otevři znovu"
void NactiZnovu(Hostitel& fh);                            // its reload, without the question: caret kept

// Replaces the editor's text with the file's; code page 0..2, 4..8, or 3 to recognise it.
// Sets LoadCodePage to the page read and the line ends a save keeps.
// The file is read kus bytes at a time (tests give small pieces); a failed read
// leaves the editor's text as it was.
bool NactiSoubor(Hostitel& fh, TMEdit* m, const QString& jmeno, int kodStr, qsizetype kus = KusSouboru);
// The code page an open reads in, by the settings in ini: recognised, or the document's kod.
int KodOtevreni(const QString& ini, int kod);
// Whether a file of that many bytes opens without asking first.
bool OtevritBezOtazky(qint64 velikost);

bool CloseAktS(Hostitel& fh);                             // close the active tab with its prompts
void KonecSUlozenim(Hostitel& fh);                        // "Konec s uložením"
void KonecBezUlozeni(Hostitel& fh);                       // "Konec bez uložení"
