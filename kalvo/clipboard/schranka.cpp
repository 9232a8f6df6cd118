#include "clipboard/schranka.h"

#include "clipboard/tfschranka.h"
#include "clipboard/zaznamy.h"
#include "hostitel/dialogy.h"
#include "common/dejadresar.h"
#include "hostitel/prikazy.h"
#include "hostitel/hostitel.h"
#include "common/zpravadlg.h"

namespace {
bool nepridavat = false;

void MINSchrClick(Hostitel& fh)
{
    {
        TFSchranka d(fh);
        SpustDialog(d);
    }
    fh.FocusAkt();
}
}  // namespace

void SchrankaPridej(const QString& text)
{
    const PridaniZaznamu p = PridejZaznam(DejAdresar(), text.toUtf8());
    if (p.chybaCteni != 0)
        ZpravaDlg(Druh::Informace, QStringLiteral("Soubor nelze otevřít"), TlOK);
    if (p.chybaZapisu != 0)
        ZpravaDlg(Druh::Chyba, ChybaIO(p.chybaZapisu, SouborSchranky(DejAdresar(), 1)), TlOK);
}

bool NepridavatDoSchranky() { return nepridavat; }
void NastavNepridavatDoSchranky(bool ano) { nepridavat = ano; }

void RegistrujSchranku(Prikazy& p)
{
    p.prikaz(QStringLiteral("MINSchr"), MINSchrClick, Potreba::Dokument);
}
