// A fuzz target without libFuzzer: every file of the seed folders named on the command
// line goes through it once, so its harness keeps building and its seeds (with the
// inputs of crashes once found) keep passing in every build.
#include "fuzztest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

int main(int argc, char** argv)
{
    int vstupu = 0;
    for (int i = 1; i < argc; ++i) {
        const QString cesta = QFile::decodeName(argv[i]);
        QStringList soubory;
        if (QFileInfo(cesta).isDir()) {
            for (const QString& s : QDir(cesta).entryList(QDir::Files, QDir::Name))
                soubory << cesta + QLatin1Char('/') + s;
        } else {
            soubory << cesta;
        }
        for (const QString& s : soubory) {
            QFile f(s);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(s));
                return 1;
            }
            const QByteArray data = f.readAll();
            std::printf("%s\n", qPrintable(QFileInfo(s).fileName()));
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()));
            ++vstupu;
        }
    }
    if (vstupu == 0) {
        std::fprintf(stderr, "no inputs\n");
        return 1;
    }
    std::printf("%d inputs passed\n", vstupu);
    return 0;
}
