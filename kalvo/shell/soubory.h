#pragma once
// Opening, saving and closing documents. These are the only routines that read a
// text file into an editor or write an editor's text to a file.
#include <QString>

class TFH;
class TMEdit;

void Novy(TFH& fh);                                  // "Nový": a new empty "new.txt"
bool Otevri(TFH& fh, const QString& jmeno);          // open a file in a tab
bool CloseAktS(TFH& fh);                             // close the active tab with its prompts
