#include "settings/klavesnice_xkb.h"

#include "settings/rozlozeni.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

QByteArray PravidlaRozlozeni(Display* d, Atom jmeno)
{
    Atom typ = 0;
    int format = 0;
    unsigned long pocet = 0, zbyva = 0;
    unsigned char* data = nullptr;
    QByteArray vysledek;
    if (XGetWindowProperty(d, DefaultRootWindow(d), jmeno, 0, 4096, False, XA_STRING, &typ, &format,
                           &pocet, &zbyva, &data) == Success
        && data && format == 8)
        vysledek = QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(pocet));
    if (data)
        XFree(data);
    return vysledek;
}

QString JmenoSkupiny(Display* d, int skupina)
{
    XkbDescPtr popis = XkbAllocKeyboard();
    if (!popis)
        return {};
    QString jmeno;
    if (XkbGetNames(d, XkbGroupNamesMask, popis) == Success && popis->names
        && skupina >= 0 && skupina < XkbNumKbdGroups && popis->names->groups[skupina]) {
        if (char* t = XGetAtomName(d, popis->names->groups[skupina])) {
            jmeno = QString::fromUtf8(t);
            XFree(t);
        }
    }
    XkbFreeKeyboard(popis, 0, True);
    return jmeno;
}

}  // namespace

XkbKlavesnice::XkbKlavesnice(Display* displej)
    : m_displej(displej),
      m_pravidla(XInternAtom(displej, "_XKB_RULES_NAMES", False)),
      m_num(XInternAtom(displej, "Num Lock", False)),
      m_caps(XInternAtom(displej, "Caps Lock", False))
{
}

bool XkbKlavesnice::dostupna(Display* displej)
{
    int opcode = 0, udalost = 0, chyba = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    return displej && XkbQueryExtension(displej, &opcode, &udalost, &chyba, &major, &minor);
}

int XkbKlavesnice::skupina() const
{
    XkbStateRec stav{};
    if (XkbGetState(m_displej, XkbUseCoreKbd, &stav) != Success)
        return 0;
    return stav.group;
}

int XkbKlavesnice::pocetSkupin() const
{
    XkbDescPtr popis = XkbAllocKeyboard();
    if (!popis)
        return 1;
    int pocet = 1;
    if (XkbGetControls(m_displej, XkbGroupsWrapMask, popis) == Success && popis->ctrls)
        pocet = qMax(1, int(popis->ctrls->num_groups));
    XkbFreeKeyboard(popis, 0, True);
    return pocet;
}

QString XkbKlavesnice::cisloAktivni() const
{
    const int g = skupina();
    // The rules property names the layouts as configured; when it no longer matches
    // the loaded keymap (changed by other means) the group names speak instead.
    const QByteArray pravidla = PravidlaRozlozeni(m_displej, m_pravidla);
    if (PocetRozlozeni(pravidla) == pocetSkupin()) {
        const QString cislo = CisloRozlozeni(RozlozeniZPravidel(pravidla, g));
        if (cislo != QLatin1String("0000"))
            return cislo;
    }
    return CisloSkupiny(JmenoSkupiny(m_displej, g));
}

void XkbKlavesnice::AktivujPredchozi()
{
    const int n = pocetSkupin();
    const int predchozi = (skupina() + n - 1) % n;
    XkbLockGroup(m_displej, XkbUseCoreKbd, static_cast<unsigned>(predchozi));
    XSync(m_displej, False);
}

bool XkbKlavesnice::indikator(unsigned long atom) const
{
    Bool zapnuto = False;
    if (!XkbGetNamedIndicator(m_displej, atom, nullptr, &zapnuto, nullptr, nullptr))
        return false;
    return zapnuto;
}

bool XkbKlavesnice::numLock() const
{
    return indikator(m_num);
}

bool XkbKlavesnice::capsLock() const
{
    return indikator(m_caps);
}
