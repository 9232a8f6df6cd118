#pragma once
// Files changed by other programs. Each document remembers what its file was when it
// was loaded and when it was saved (device, inode, size, modification and change
// times to the nanosecond) and compares that with the disk, one stat each time:
// when the main window becomes active, when its tab becomes active and before a save
// over its own file. Nothing watches the disk in between.
#include "shell/dokumenty/stav_souboru.h"

#include <QObject>
#include <QString>

class Hostitel;
class Prikazy;
class TMEdit;

// The file as the document knows it, and the state last asked about.
class NaDisku : public QObject {
    Q_OBJECT
public:
    explicit NaDisku(QObject* m) : QObject(m) {}
    StavSouboru znamy;
    StavSouboru ohlaseny;
    bool ptaSe = false;       // a question about this file is open
};

// After a load or a save into the document's file: the text equals this state of it.
void Zapamatuj(TMEdit* m, const StavSouboru& s);

// Before a save of m over the file jmeno: true when it may go on. A file that changed
// since the document knew it is overwritten only on an explicit Yes.
bool LzePrepsat(Hostitel& fh, TMEdit* m, const QString& jmeno);

// Compares the document's file with the disk and asks, at most once per change of the
// file. Waits while one of the program's dialogs is open and asks when it closes.
void Zkontroluj(Hostitel& fh, TMEdit* m);
