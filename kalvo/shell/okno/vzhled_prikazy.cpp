// "Čísla řádek" and "Barevné zvýraznění" of the menu "&Vzhled": switched for every
// document and remembered in section "Vzhled".
#include "settings/ini.h"
#include "settings/schema.h"
#include "shell/editor/tmedit.h"
#include "hostitel/hostitel.h"
#include "hostitel/prikazy.h"

#include <QAction>

namespace {
// Read once, when first needed: the state is applied after every refresh of the command
// state, too often to read the file each time. Only these commands write the two keys.
struct VzhledStav {
    bool nacteno = false;
    bool cisla = false;
    bool obarveni = true;
};

VzhledStav& stav(Hostitel& fh)
{
    VzhledStav& s = fh.stav<VzhledStav>();
    if (!s.nacteno) {
        s.nacteno = true;
        const IniDavka ini(fh.iniSoubor());
        s.cisla = ini.ctiLog(Ini::Vzhled, Ini::CislaRadek, false);
        s.obarveni = ini.ctiLog(Ini::Vzhled, Ini::Obarveni, true);
    }
    return s;
}

// Each editor as the switches and its file name want it; nothing happens where it already is.
void Pouzij(Hostitel& fh)
{
    const VzhledStav& s = stav(fh);
    for (int i = 0; i < fh.pocetMemo(); ++i) {
        TMEdit* m = fh.DejMEdit(i);
        m->nastavCislaRadek(s.cisla);
        m->nastavObarvovatPriNacteni(s.obarveni);
        m->nastavObarveni(s.obarveni ? TMEdit::ObarveniPodleJmena(m->FileName) : TMEdit::Obarveni::Zadne);
    }
}

void prepni(Hostitel& fh, bool VzhledStav::*pole, const QString& klic, const QString& polozka)
{
    VzhledStav& s = stav(fh);
    const bool zap = !(s.*pole);
    PisIniLog(fh.iniSoubor(), Ini::Vzhled, klic, zap);
    s.*pole = zap;
    fh.akce(polozka)->setChecked(zap);
    Pouzij(fh);
}
}  // namespace

void RegistrujVzhled(Prikazy& p)
{
    p.prikaz(QStringLiteral("MVCisla"), [](Hostitel& fh) {
        prepni(fh, &VzhledStav::cisla, Ini::CislaRadek, QStringLiteral("MVCisla"));
    });
    p.prikaz(QStringLiteral("MVBarvy"), [](Hostitel& fh) {
        prepni(fh, &VzhledStav::obarveni, Ini::Obarveni, QStringLiteral("MVBarvy"));
    });
    p.obnova(QStringLiteral("MVzhled"), [](Hostitel& fh) {
        fh.akce(QStringLiteral("MVCisla"))->setChecked(stav(fh).cisla);
        fh.akce(QStringLiteral("MVBarvy"))->setChecked(stav(fh).obarveni);
    });
    p.priStavu(Pouzij);
}
