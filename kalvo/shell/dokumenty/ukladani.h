#pragma once
// Saving documents. UlozSoubor is the only routine that writes an editor's text to a file.
#include <QString>

class Hostitel;
class TMEdit;

// Writes the editor's text into the file in code page 0..2, 4..8, with its line ends. Leaves DocState alone.
bool UlozSoubor(Hostitel& fh, TMEdit* m, const QString& jmeno, int kodStr);

bool Uloz(Hostitel& fh);                                  // "Ulož"; true when the document is saved
bool AktSaveAs(Hostitel& fh, const QString& startAdresar = QString());
bool SaveAll(Hostitel& fh);                               // "Ulož vše"
void AktivujDokument(Hostitel& fh, TMEdit* m);           // its tab becomes the active one
