#include "shell/okno/subsystemy.h"

#include "common/dejadresar.h"
#include "shell/okno/parametry.h"

#include <QFileInfo>

// Each lives beside the commands it adds.
void RegistrujShell(Prikazy& p);      // shell/okno/shell_prikazy.cpp
void RegistrujVzhled(Prikazy& p);     // shell/okno/vzhled_prikazy.cpp (line numbers, colouring)
void RegistrujSoubory(Prikazy& p);    // shell/dokumenty/soubory.cpp (files, printing)
void RegistrujNaDisku(Prikazy& p);   // shell/dokumenty/na_disku.cpp (files changed by other programs)
void RegistrujNeulozene(Prikazy& p); // shell/neulozene/neulozene.cpp (recovery files)
void RegistrujKodovani(Prikazy& p);   // shell/dokumenty/kodovani_prikazy.cpp (code pages)
void RegistrujNastaveni(Prikazy& p);  // settings/nastav_prikazy.cpp (settings dialog)
void RegistrujEditaci(Prikazy& p);    // editing/edit_prikazy.cpp
void RegistrujHledani(Prikazy& p);    // editing/hledani/hled_prikazy.cpp (find, replace, go to)
void RegistrujHtml(Prikazy& p);       // html/html_prikazy.cpp
void RegistrujPravopis(Prikazy& p);   // spelling/pravopis_prikazy.cpp
void RegistrujNedavne(Prikazy& p);    // shell/nedavne/nedavne.cpp (recent files, folders)
void RegistrujSchranku(Prikazy& p);   // clipboard/schranka.cpp (clipboard history)
void RegistrujVlastni(Prikazy& p);    // usertexts/usertexts_prikazy.cpp (user texts)

QList<Registrace> Subsystemy()
{
    return {
        RegistrujShell,
        RegistrujVzhled,
        RegistrujSoubory,
        RegistrujNaDisku,
        RegistrujNeulozene,
        RegistrujKodovani,
        RegistrujNastaveni,
        RegistrujEditaci,
        RegistrujHledani,
        RegistrujHtml,
        RegistrujPravopis,
        RegistrujNedavne,
        RegistrujSchranku,
        RegistrujVlastni,
    };
}

// Each begins what the window would otherwise wait for.
std::shared_ptr<void> SlovnikPredOknem(const QString& ini);   // spelling/slovnik_predem.cpp (check while typing)
std::shared_ptr<void> SouborPredOknem(const QString& ini, const QString& cesta);   // shell/dokumenty/predcteni.cpp

std::vector<std::shared_ptr<void>> ZacniPredOknem(const QString& ini, const QList<QByteArray>& soubory)
{
    std::vector<std::shared_ptr<void>> r{SlovnikPredOknem(ini)};
    // The first start file, its name looked up as the window will look it up.
    QString jmeno;
    if (!soubory.isEmpty() && JmenoUtf8(soubory.first(), jmeno) && !jmeno.isEmpty())
        r.push_back(SouborPredOknem(ini, QFileInfo(CestaParametru(jmeno, DejAdresar())).absoluteFilePath()));
    return r;
}
