#pragma once
// The open and save dialogs of the file commands and the folder chooser, with a test
// seam in the manner of ZpravaSeam: while scripted, no dialog is shown and each call
// takes the next scripted answer.
#include <QList>
#include <QString>
#include <QStringList>

struct SouborFiltr {
    QString popis;      // "textové soubory"
    QString vzory;      // "*.txt;*.html"
};

struct SouborDlg {
    bool ulozit = false;            // save dialog (else open)
    bool slozka = false;            // folder chooser: any folder, also one not made yet
    QList<SouborFiltr> filtry;
    int filtr = 0;                  // preselected filter, 0-based
    QString adresar;                // starting folder; empty: the last one used (chooser: home)
    QString jmeno;                  // proposed file name (save)
};

// Shows the dialog. Returns false on Cancel; else the chosen path and filter.
bool ZobrazSouborDlg(const SouborDlg& d, QString& vybrano, int& vybranyFiltr);

namespace SouborDlgSeam {
struct Odpoved {
    QString jmeno;      // chosen path; empty = Cancel
    int filtr = -1;     // chosen filter, -1 keeps the preselected one
};
void Skriptuj(const QList<Odpoved>& odpovedi);
void Konec();
bool Aktivni();
QList<SouborDlg>& Zaznamy();    // what each dialog offered
}  // namespace SouborDlgSeam
