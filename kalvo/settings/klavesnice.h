#pragma once
// Keyboard layout guard: keeps the required layout active for text-taking commands.
#include <QString>

// What the platform offers: XKB on X11. Elsewhere (Wayland, offscreen) a fallback
// without layouts: maRozlozeni() false, cisloAktivni() the number of the locale's
// territory ("0405" for cs_CZ, "0000" when unknown), AktivujPredchozi() does nothing.
// Numbers are the four hex digits of the language identifier; layouts missing from
// the table read "0000".
class Klavesnice {
public:
    virtual ~Klavesnice() = default;
    virtual bool maRozlozeni() const = 0;       // false: guard reduces to warning mode
    virtual QString cisloAktivni() const = 0;   // four hex digits, e.g. "0405"
    virtual void AktivujPredchozi() = 0;        // previous installed layout, cyclically
    virtual bool numLock() const = 0;
    virtual bool capsLock() const = 0;
};
Klavesnice& PlatformaKlavesnice();
void NastavPlatformuKlavesnice(Klavesnice* k);   // tests substitute a scripted keyboard

QString CisloKlavesnice();
QString DejPozadKlavesnici();
void UlozAktKlavesnici();
bool NastavKlavesnici(const QString& cislo, bool test);
bool KontrolaKlavesnice();
// The start's check, before the window shows: the requested layout is set, else the
// active one becomes the requested; true when the user is to be told (HlasZmenuKlavesnice),
// which waits until the window is on the screen.
bool KontrolaKlavesniceStart();
void HlasZmenuKlavesnice();
