#include "settings/klavesnice.h"

#include "settings/ini.h"
#include "settings/klavesnice_xkb.h"
#include "settings/nastaveni.h"
#include "settings/rozlozeni.h"
#include "settings/schema.h"
#include "common/zpravadlg.h"

#include <QGuiApplication>
#include <QLocale>
#include <memory>

namespace {

// Activations of the previous layout, at most, on each way of the cycling.
constexpr int MaxAktivaci = 51;

// Without a layout service (Wayland, offscreen) there is one fixed "layout": the
// language of the user's locale territory. The guard then only compares and warns.
class BezRozlozeni : public Klavesnice {
public:
    bool maRozlozeni() const override { return false; }
    QString cisloAktivni() const override { return CisloUzemi(QLocale::territoryToCode(QLocale().territory())); }
    void AktivujPredchozi() override {}
    bool numLock() const override { return false; }
    bool capsLock() const override { return false; }
};

std::unique_ptr<Klavesnice> VytvorPlatformu()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            if (XkbKlavesnice::dostupna(x11->display()))
                return std::make_unique<XkbKlavesnice>(x11->display());
        }
    }
    return std::make_unique<BezRozlozeni>();
}

Klavesnice* Nahradni = nullptr;

}  // namespace

Klavesnice& PlatformaKlavesnice()
{
    if (Nahradni)
        return *Nahradni;
    static BezRozlozeni bezAplikace;
    if (!qGuiApp)
        return bezAplikace;   // before the application exists the platform cannot be asked yet
    static const std::unique_ptr<Klavesnice> platforma = VytvorPlatformu();
    return *platforma;
}

void NastavPlatformuKlavesnice(Klavesnice* k)
{
    Nahradni = k;
}

QString CisloKlavesnice()
{
    return PlatformaKlavesnice().cisloAktivni();
}

QString DejPozadKlavesnici()
{
    return CtiIniText(IniCesta(), Ini::Nastaveni, Ini::UlozCZCislo, QString());
}

void UlozAktKlavesnici()
{
    PisIniText(IniCesta(), Ini::Nastaveni, Ini::UlozCZCislo, CisloKlavesnice());
}

bool NastavKlavesnici(const QString& cislo, bool test)
{
    Klavesnice& k = PlatformaKlavesnice();
    const QString puvodni = k.cisloAktivni();
    for (int i = 0; i < MaxAktivaci; ++i) {
        k.AktivujPredchozi();
        const QString c = k.cisloAktivni();
        if (c == puvodni || c == cislo)
            break;
    }
    const bool nastaveno = k.cisloAktivni() == cislo;
    if (test) {
        for (int i = 0; i < MaxAktivaci && k.cisloAktivni() != puvodni; ++i)
            k.AktivujPredchozi();
    }
    return nastaveno;
}

bool KontrolaKlavesnice()
{
    const IniDavka ini(IniCesta());
    const QString pozadovana = ini.cti(Ini::Nastaveni, Ini::UlozCZCislo, QString());
    if (ini.ctiLog(Ini::Nastaveni, Ini::UlozCZ, false)) {
        NastavKlavesnici(pozadovana, false);
        return true;
    }
    if (CisloKlavesnice() == pozadovana)
        return true;
    ZpravaVolba volba;
    volba.bezPipnuti = true;
    return ZpravaDlg(Druh::Potvrzeni,
                     QStringLiteral("Aktuální rozložení klávesnice je jiné než požadované.\r\n"
                                    "To může způsobit chybnou interpretaci národních znaků,\r\n"
                                    "mám pokračovat?  (informace viz Pomůcky/Nastavení..)"),
                     TlAno | TlNe, volba)
        != TlNe;
}

bool KontrolaKlavesniceStart()
{
    const QString pozadovana = DejPozadKlavesnici();
    if (pozadovana.isEmpty()) {
        UlozAktKlavesnici();
        return false;
    }
    if (NastavKlavesnici(pozadovana, true))
        return false;
    UlozAktKlavesnici();
    return DejUlozCZ();
}

void HlasZmenuKlavesnice()
{
    ZpravaDlg(Druh::Informace,
              QStringLiteral("Požadované rozložení klávesnice bylo změněno,\r\n"
                             "viz. Pomůcky/Nastavení.. ."),
              TlOK);
}
