// The spell-check command of the tools menu and the toolbar.
#include "settings/ini.h"
#include "settings/klavesnice.h"
#include "settings/schema.h"
#include "shell/editor/tmedit.h"
#include "hostitel/hostitel.h"
#include "hostitel/prikazy.h"
#include "spelling/jazyk.h"
#include "spelling/kontrola.h"

namespace {
void MPPravopisClick(Hostitel& fh)
{
    TMEdit* m = fh.DejActMemo();
    if (!m || !KontrolaKlavesnice())
        return;
    const QString ini = fh.IniSoubor();
    VolbyPravopisu v;
    v.html = CtiIniLog(ini, Ini::Pravopis, Ini::IgnHTML, true);
    v.velka = CtiIniLog(ini, Ini::Pravopis, Ini::IgnCAPS, true);
    v.cisla = CtiIniLog(ini, Ini::Pravopis, Ini::Ign123, true);
    v.lomitka = CtiIniLog(ini, Ini::Pravopis, Ini::IgnLOM, true);
    SpellerOkna& s = fh.stav<SpellerOkna>();
    if (!s.sc)
        s.sc = std::make_unique<TSpellChecker>();
    s.sc->Language = JazykNastaveni(CtiIniCislo(ini, Ini::Pravopis, Ini::Lang, 1));
    KontrolaPravopisu(*m, m->fontSize(), v, *s.sc);
    fh.FocusAkt();
}
}  // namespace

void RegistrujPravopis(Prikazy& p)
{
    p.prikaz(QStringLiteral("MPPravopis"), MPPravopisClick, Potreba::Dokument);
}
