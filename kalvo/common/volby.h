#pragma once
// The command-line options both programs answer before anything else starts: no
// display, no instance channel, no settings file is touched for --help or --version.
#include <QByteArray>
#include <QList>

struct Volby {
    enum Akce { Spustit, Napoveda, Verze, Chyba };
    Akce akce = Spustit;
    QList<QByteArray> soubory;   // the other arguments, the bytes as given
    QByteArray chyba;            // what was wrong, for Akce::Chyba (UTF-8)
};

// The lines of the usage texts for the options both programs take.
#define KALVO_SPOLECNE_VOLBY                              \
    "  -h, --help     vypíše tuto nápovědu a skončí\n" \
    "  -V, --version  vypíše verzi a skončí\n"

// Any argument beginning with "-" (but "-" alone) is an option, wherever it stands,
// up to "--"; after that every argument is a file name. The first option decides.
// A program that takes no files (soubory false) refuses every other argument.
Volby RozeberVolby(int argc, const char* const* argv, bool soubory);

// Prints the help or the version on stdout (exit code 0), or the error and the usage
// on stderr (2); -1 when the program should start.
int VyridVolby(const Volby& volby, const char* program, const char* pouziti, const char* verze);
