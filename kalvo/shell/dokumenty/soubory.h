#pragma once
// Opening, saving and closing documents. NactiSoubor and UlozSoubor are the only
// routines that read a text file into an editor or write an editor's text to a file.
#include <QString>

class Hostitel;
class TMEdit;

void Novy(Hostitel& fh);                                  // "Nový": a new empty "new.txt"
bool Otevri(Hostitel& fh, const QString& jmeno);          // open a file in a tab, or activate its tab
// The body of Otevri (znovu false) and of "Otevři znovu" (znovu true, jmeno the active FileName).
void OtevriVychozi(Hostitel& fh, const QString& jmeno, bool znovu);
int JizOtevren(const Hostitel& fh, const QString& jmeno); // tab of the same file, or -1
void OtevriDialog(Hostitel& fh);                          // "Otevři.."
void OtevriZnovu(Hostitel& fh);                           // "Otevři znovu"

// Replaces the editor's text with the file's; code page 0..2, or 3 to recognise it.
bool NactiSoubor(Hostitel& fh, TMEdit* m, const QString& jmeno, int kodStr);
// Writes the editor's text into the file in code page 0..2. Leaves DocState alone.
bool UlozSoubor(Hostitel& fh, TMEdit* m, const QString& jmeno, int kodStr);

bool Uloz(Hostitel& fh);                                  // "Ulož"; true when the document is saved
bool AktSaveAs(Hostitel& fh, const QString& startAdresar = QString());
bool SaveAll(Hostitel& fh);                               // "Ulož vše"

bool CloseAktS(Hostitel& fh);                             // close the active tab with its prompts
void KonecSUlozenim(Hostitel& fh);                        // "Konec s uložením"
void KonecBezUlozeni(Hostitel& fh);                       // "Konec bez uložení"
