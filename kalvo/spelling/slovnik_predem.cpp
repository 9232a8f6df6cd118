#include "spelling/slovnik_predem.h"

#include "settings/ini.h"
#include "spelling/pri_psani.h"

#include <utility>

namespace {
std::shared_ptr<TSpellChecker>& Predem()
{
    static std::shared_ptr<TSpellChecker> sc;
    return sc;
}
}  // namespace

SlovnikPredem::SlovnikPredem(const QString& ini, std::unique_ptr<PravopisStroj> stroj)
{
    const PsaniOkna::Pravidla p = PsaniOkna::Cti(IniDavka(ini));
    if (!p.zapnuto)
        return;
    Predem() = std::make_shared<TSpellChecker>(nullptr, std::move(stroj));
    Predem()->PripravVPozadi(p.jazyk);
}

SlovnikPredem::~SlovnikPredem() { Predem().reset(); }

std::shared_ptr<TSpellChecker> PrevezmiSlovnikPredem() { return std::exchange(Predem(), nullptr); }

std::shared_ptr<void> SlovnikPredOknem(const QString& ini) { return std::make_shared<SlovnikPredem>(ini); }
