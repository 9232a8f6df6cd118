// Layouts of a text with long lines shown without wrapping, made before they are shown.
#include "shell/editor/tmedit.h"

#include <Qsci/qsciscintilla.h>
#include <QElapsedTimer>

namespace {
using B = QsciScintillaBase;
// A layout takes about six bytes per byte of its line: texts up to this size keep the
// layouts of all their lines, bigger ones those on screen only. 10 MB of Czech text in
// a one-byte code page is 13 MB in UTF-8.
constexpr long MaxTextu = 16L << 20;          // bytes
constexpr long MaxRadku = 20000;             // the cache holds a slot per line
constexpr long DlouhyRadek = 2000;           // bytes: shorter lines are laid out in no time
constexpr qint64 Plat = 4'000'000;            // ns of layouts per idle slice
// Keys typed faster than this apart would undo each slice's comparisons at once.
constexpr int PosunPo = 25;                   // ms after an edit
constexpr int Pauza = 300;                    // ms: typing has stopped for a while
}  // namespace

// KalvoSci is known to tmedit.cpp alone; its base is enough here.
#define SCI(...) static_cast<B*>(sciWidget())->SendScintilla(__VA_ARGS__)

void TMEdit::obnovRozvrh()
{
    // Without wrapping every line on screen is laid out whole, 1-2 ms per 100 KB: a page
    // of long lines scrolled into view or jumped to would wait 50 ms and more for them.
    // A text of long lines, coloured by its words, gets them all laid out in idle time
    // and kept; typing only makes the view compare the lines it shows again.
    bool predem = false;
    const long radku = SCI(B::SCI_GETLINECOUNT);
    if (!m_wrap && !m_lexer && maStyly() && SCI(B::SCI_GETLENGTH) <= MaxTextu && radku <= MaxRadku)
        for (long i = 0; i < radku && !predem; ++i)
            predem = SCI(B::SCI_LINELENGTH, static_cast<unsigned long>(i)) >= DlouhyRadek;
    m_rozvrhRadku = radku;
    m_rozvrhHotovo = 0;
    m_rozvrhOd = SCI(B::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(SCI(B::SCI_GETFIRSTVISIBLELINE)));
    const long uroven = predem ? B::SC_CACHE_DOCUMENT : B::SC_CACHE_PAGE;
    // A new level drops every layout made.
    if (SCI(B::SCI_GETLAYOUTCACHE) != uroven)
        SCI(B::SCI_SETLAYOUTCACHE, static_cast<unsigned long>(uroven));
    if (predem)
        m_rozvrh.start();
    else
        m_rozvrh.stop();
}

void TMEdit::rozvrhni()
{
    // From the line at the top of the view on, then from the start; each coloured first,
    // or its new colours would make it be laid out again when shown.
    QElapsedTimer cas;
    cas.start();
    const long radku = SCI(B::SCI_GETLINECOUNT);
    while (m_rozvrhHotovo < radku && cas.nsecsElapsed() < Plat) {
        const long radek = (m_rozvrhOd + m_rozvrhHotovo++) % radku;
        const long zacatek = SCI(B::SCI_POSITIONFROMLINE, static_cast<unsigned long>(radek));
        const long konec = SCI(B::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(radek));
        if (konec - zacatek < DlouhyRadek)
            continue;
        if (SCI(B::SCI_GETENDSTYLED) < konec)
            obarviSlova(int(konec));
        SCI(B::SCI_POINTXFROMPOSITION, 0UL, zacatek);
    }
    if (m_rozvrhHotovo < radku)
        m_rozvrh.start();
}

void TMEdit::pripravPosun()
{
    // After an edit Scintilla compares every line on screen with its kept layout at the
    // next full repaint, about 1 ms per 100 KB line: a key that takes the caret past the
    // edge, or Home, End or a page after typing, waits 40 ms and more for a screenful of
    // long lines. An edit that leaves the caret near an edge has them compared in idle
    // slices soon, and the view then goes along before the caret gets there; elsewhere
    // once typing pauses.
    if (m_wrap)
        return;
    m_posunKaret = SCI(B::SCI_GETCURRENTPOS);
    m_posunHotovo = 0;
    m_posunOd.start();
    m_posun.start(PosunPo);
}

void TMEdit::predposun()
{
    const long karet = SCI(B::SCI_GETCURRENTPOS);
    if (m_wrap || karet != m_posunKaret)
        return;
    const QWidget* pohled = static_cast<B*>(sciWidget())->viewport();
    const long sirka = pohled->width();
    const long y = SCI(B::SCI_POINTYFROMPOSITION, 0UL, karet);
    if (y < 0 || y >= pohled->height())
        return;
    const long x = SCI(B::SCI_POINTXFROMPOSITION, 0UL, karet);
    const long posun = SCI(B::SCI_GETXOFFSET);
    const long okraj = sirka / 6;
    const bool vpravo = x >= sirka - okraj && x < sirka;
    const bool vlevo = posun > 0 && x >= 0 && x < okraj;
    if (!vpravo && !vlevo && m_posunOd.elapsed() < Pauza) {
        m_posun.start(int(Pauza - m_posunOd.elapsed()));
        return;
    }
    // A text whose layouts are all kept has them compared again from the view on, with
    // the lines below an edit coloured again first: a page after typing shows them.
    if (!vpravo && !vlevo && SCI(B::SCI_GETLAYOUTCACHE) == B::SC_CACHE_DOCUMENT && m_rozvrhRadku > 0) {
        m_rozvrhHotovo = 0;
        m_rozvrhOd = SCI(B::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(SCI(B::SCI_GETFIRSTVISIBLELINE)));
        m_rozvrh.start();
        return;
    }
    QElapsedTimer cas;
    cas.start();
    const long prvni = SCI(B::SCI_GETFIRSTVISIBLELINE);
    const long radku = SCI(B::SCI_LINESONSCREEN) + 1;
    const long posledni = SCI(B::SCI_GETLINECOUNT) - 1;
    for (; m_posunHotovo < radku; ++m_posunHotovo) {
        if (cas.nsecsElapsed() >= Plat) {
            m_posun.start(0);
            return;
        }
        const long radek = SCI(B::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(prvni + m_posunHotovo));
        if (radek > posledni)
            break;
        const long zacatek = SCI(B::SCI_POSITIONFROMLINE, static_cast<unsigned long>(radek));
        if (SCI(B::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(radek)) - zacatek >= DlouhyRadek)
            SCI(B::SCI_POINTXFROMPOSITION, 0UL, zacatek);
    }
    if (!vpravo && !vlevo)
        return;
    // The caret to the middle of the view, as a caret leaving it would come; the scroll
    // range grows for it at the end of the longest line.
    const long novy = qMax(0L, posun + x - sirka / 2);
    if (novy + sirka > SCI(B::SCI_GETSCROLLWIDTH))
        SCI(B::SCI_SETSCROLLWIDTH, static_cast<unsigned long>(novy + sirka));
    SCI(B::SCI_SETXOFFSET, static_cast<unsigned long>(novy));
}
