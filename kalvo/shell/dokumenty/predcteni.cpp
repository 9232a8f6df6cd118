#include "shell/dokumenty/predcteni.h"

#include "shell/dokumenty/soubory.h"
#include "shell/editor/nacitany_dokument.h"
#include "shell/editor/tmedit.h"

#include <atomic>
#include <cerrno>
#include <memory>
#include <system_error>
#include <thread>

namespace {
struct Cteni {
    QString cesta;
    int kod = 0;
    StavSouboru stav;                     // taken before the read
    NacitanyDokument dokument;
    Nacteni nacteni;
    int chyba = 0;
    std::atomic<bool> zrusit{false};
    std::thread vlakno;
};
// Thrown into the read to stop it.
struct Zruseno {};

std::unique_ptr<Cteni> s_cteni;

void cti(Cteni& c)
{
    try {
        qint64 prevedeno = 0;
        const qint64 velikost = c.stav.velikost;
        c.chyba = NactiSouborPoKusech(
            c.cesta, c.kod,
            [&](QByteArrayView kus, qint64 precteno) {
                if (c.zrusit)
                    throw Zruseno();
                prevedeno += kus.size();
                c.dokument.Pripoj(kus, OdhadTextu(velikost, prevedeno, precteno));
            },
            [&] {
                c.dokument.Znovu();
                prevedeno = 0;
            },
            c.nacteni);
    } catch (...) {
        c.chyba = ECANCELED;
    }
}
}  // namespace

void ZacniPredcteni(const QString& cesta, int kod)
{
    ZahodPredcteni();
    const StavSouboru stav = ZjistiStav(cesta);
    // A small file loads faster than a thread starts; a coloured one is not plain text;
    // one that asks first is read only on Yes.
    if (!stav.zjisten || !stav.existuje || stav.velikost <= KusSouboru || !OtevritBezOtazky(stav.velikost)
        || TMEdit::ObarveniPodleJmena(cesta) != TMEdit::Obarveni::Zadne)
        return;
    auto c = std::make_unique<Cteni>();
    c->cesta = cesta;
    c->kod = kod;
    c->stav = stav;
    try {
        c->vlakno = std::thread(cti, std::ref(*c));
    } catch (const std::system_error&) {
        return;   // the open reads the file itself
    }
    s_cteni = std::move(c);
}

bool PrevezmiPredcteni(TMEdit* m, const QString& cesta, int kod, Nacteni& n, StavSouboru& stav)
{
    if (!s_cteni || s_cteni->cesta != cesta || s_cteni->kod != kod) {
        ZahodPredcteni();
        return false;
    }
    const std::unique_ptr<Cteni> c = std::move(s_cteni);
    c->vlakno.join();
    // A failed read is done again by the open, which tells what went wrong.
    if (c->chyba != 0 || ZjistiStav(cesta) != c->stav)
        return false;
    m->PrevezmiDokument(c->dokument);
    n = c->nacteni;
    stav = c->stav;
    return true;
}

// Read as a new document opens a file; what it read goes with the result.
std::shared_ptr<void> SouborPredOknem(const QString& ini, const QString& cesta)
{
    struct Zahod {
        ~Zahod() { ZahodPredcteni(); }
    };
    ZacniPredcteni(cesta, KodOtevreni(ini, KodWin1250));
    return std::make_shared<Zahod>();
}

void ZahodPredcteni()
{
    if (!s_cteni)
        return;
    s_cteni->zrusit = true;
    s_cteni->vlakno.join();
    s_cteni.reset();
}
