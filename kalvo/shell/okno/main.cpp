#include "common/zpravadlg.h"
#include "shell/okno/jedina_instance.h"
#include "shell/okno/tfh.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

int main(int argc, char** argv)
{
    // Every argument is a file name, kept as the bytes it is: Qt must not take
    // "-style" or "-reverse" for its own, and a name need not be UTF-8.
    QList<QByteArray> argumenty;
    for (int i = 1; i < argc; ++i)
        argumenty << QByteArray(argv[i]);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // The application name stays the executable's: the instance lock compares the two.
    QApplication::setApplicationVersion(QStringLiteral(KALVO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("kalvo"));

    JedinaInstance instance;
    if (!instance.chyba().isEmpty()) {
        std::fprintf(stderr, "kalvo: %s\n", qPrintable(instance.chyba()));
        ZpravaDlg(Druh::Chyba, instance.chyba(), TlOK);
        return 2;
    }
    if (!instance.zacni()) {
        if (instance.predej(argumenty))
            return 0;
        std::fprintf(stderr, "kalvo: běžící instance nepotvrdila převzetí souborů\n");
        return 1;
    }

    // Qt's own dialogs (file, print) speak Czech like the rest.
    QTranslator qt;
    if (qt.load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qt);

    TFH fh;
    QApplication::setWindowIcon(fh.windowIcon());
    QObject::connect(&instance, &JedinaInstance::prevzit, &fh, &TFH::PrevzitSoubory);
    fh.NastavArgumenty(argumenty);
    fh.show();
    return app.exec();
}
