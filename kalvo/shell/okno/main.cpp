#include "common/volby.h"
#include "common/zpravadlg.h"
#include "settings/nastaveni.h"
#include "shell/okno/jedina_instance.h"
#include "shell/okno/subsystemy.h"
#include "shell/okno/tfh.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

namespace {
const char pouziti[] =
    "Použití: kalvo [VOLBA] [SOUBOR…]\n"
    "Textový a HTML editor. Otevře zadané soubory, každý na vlastní kartě; když už\n"
    "editor běží, předá mu je a skončí. Bez souborů otevře prázdný dokument.\n"
    "\n"
    "Volby:\n"
    KALVO_SPOLECNE_VOLBY
    "  --             další argumenty jsou jména souborů, i když začínají „-“\n"
    "\n"
    "Nastavení a vlastní texty jsou ve složce programu, a nelze-li do ní zapisovat,\n"
    "ve složce ~/.config/kalvo.\n";
const char verze[] = "kalvo " KALVO_VERSION "\n" KALVO_LEGAL "\n";
}  // namespace

int main(int argc, char** argv)
{
    // Answered before Qt starts: no display, instance or settings file is needed.
    // Every other argument is a file name, kept as the bytes it is: Qt must not take
    // "-style" or "-reverse" for its own, and a name need not be UTF-8.
    const Volby volby = RozeberVolby(argc, argv, true);
    if (const int kod = VyridVolby(volby, "kalvo", pouziti, verze); kod >= 0)
        return kod;
    const QList<QByteArray>& argumenty = volby.soubory;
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
    if (!instance.Zacni()) {
        if (instance.Predej(argumenty))
            return 0;
        std::fprintf(stderr, "kalvo: běžící instance nepotvrdila převzetí souborů\n");
        return 1;
    }
    // Opening the spelling dictionary, and reading a big first file, take longer than the
    // start needs to show the window: they begin here, in threads of their own. Not
    // earlier: a second start, which only hands its files over, would wait for them.
    const auto predOknem = ZacniPredOknem(IniCesta(), argumenty);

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
