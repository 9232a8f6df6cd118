#pragma once
// One whole-program run: a program started under a private Xvfb, with a private
// home and session bus, timed until its window is mapped and it is idle.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct Otevreni {
    QString soubor;                              // empty: no file, any window of the program
    QStringList prikaz;                          // program and its arguments (the file follows)
    bool zalomeni = false;                       // kalvo.ini with wrapping on beside the program's copy
    QList<QPair<QString, QByteArray>> soubory;   // written into the private home before the start
    QStringList prostredi;                       // VAR=VALUE for the program
    int klid = 0;                                // then seconds of doing nothing, CPU time reported
    int klavesy = 0;                             // then keys typed at the end (bench_klavesa)
    bool obraz = false;                          // when the text and the waves reach the screen (bench_obraz)
    bool podlaha = false;                        // the floor of the same file beside the figure
};

// Reads [OPTIONS] FILE|- PROGRAM [ARG...]; false on a malformed line.
bool CtiOtevreni(const QStringList& argumenty, Otevreni& o);
// Prints the run's line; klid gets the second the program was idle at, or -1.
int Otevri(const Otevreni& o, double* klid = nullptr);

// Peak resident memory of a process in MiB (VmHWM), -1 once it is gone.
long VmHwmMiB(qint64 pid);
