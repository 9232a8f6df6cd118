// Converts the previous version's user texts in the program folder, then ends.
#include "prevod.h"

#include "common/dejadresar.h"

#include <QApplication>

int main(int, char** argv)
{
    // The program takes no arguments, not even Qt's own.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalvo-prevod-vlastni"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kalvo-prevod-vlastni"));
    return PrevedVlastni(DejAdresar()) ? 0 : 1;
}
