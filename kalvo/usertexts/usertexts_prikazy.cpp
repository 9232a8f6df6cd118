// Commands of the user texts: their two dialogs, the Ctrl+Space pop-up and the menus
// rebuilt from the files.
#include "usertexts/html_user.h"
#include "usertexts/vlastni_menu.h"
#include "hostitel/prikazy.h"

void RegistrujVlastni(Prikazy& p)
{
    p.prikaz(QStringLiteral("MIUser"), [](Hostitel& fh) { OtevriVlastni(fh, Vlastni::Vlozit); });
    p.prikaz(QStringLiteral("MPHTMLUser"), [](Hostitel& fh) { OtevriVlastni(fh, Vlastni::Html); });
    p.prikaz(QStringLiteral("MKHtmlVlastni"), MHtmlVlClick);
    // Their unsaved text is asked about before the main window closes, not after.
    p.predZavrenim(ZavriVlastni);
    p.obnova(QStringLiteral("MVlozit"), MVlozitClick);
    p.obnova(QStringLiteral("MTVlastni"), MTUserClick);
    // The insert texts' shortcuts work without the menu ever being opened.
    p.priStavu(ObnovVlozitPriStavu);
}
