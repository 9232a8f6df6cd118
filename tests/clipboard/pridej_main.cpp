// Adds one text to the clipboard history of a folder: pridej FOLDER TEXT.
// Run by the crash test, which kills it in the middle.
#include "clipboard/zaznamy.h"

#include <QFile>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const PridaniZaznamu p = PridejZaznam(QFile::decodeName(argv[1]), QByteArray(argv[2]));
    return p.pridano ? 0 : 1;
}
