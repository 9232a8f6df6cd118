#pragma once
// The layout guard's platform on X11: XKB groups are the installed layouts.
#include "settings/klavesnice.h"

typedef struct _XDisplay Display;

class XkbKlavesnice : public Klavesnice {
public:
    explicit XkbKlavesnice(Display* displej);   // not owned
    static bool dostupna(Display* displej);     // the server speaks XKB
    bool maRozlozeni() const override { return true; }
    QString cisloAktivni() const override;
    void AktivujPredchozi() override;
    bool numLock() const override;
    bool capsLock() const override;

private:
    int skupina() const;
    int pocetSkupin() const;
    bool indikator(unsigned long atom) const;
    Display* m_displej;
    // Atoms never change on a server: looked up once, not on every key press.
    unsigned long m_pravidla, m_num, m_caps;
};
