// Indicators of TMEdit and what the view shows of the text.
#include "shell/editor/tmedit.h"

#include <Qsci/qsciscintillabase.h>

namespace {
using Sci = QsciScintillaBase;

Sci* sci(const TMEdit* m) { return static_cast<Sci*>(m->sciWidget()); }
}  // namespace

void TMEdit::defineIndicator(int indicator, IndicatorStyle style, const QColor& colour)
{
    auto* s = sci(this);
    const auto i = static_cast<unsigned long>(indicator);
    switch (style) {
    case IndicatorStyle::Squiggle:
        // The pixmap form draws the same wave far faster than the line-by-line one.
        s->SendScintilla(Sci::SCI_INDICSETSTYLE, i, long(Sci::INDIC_SQUIGGLEPIXMAP));
        break;
    }
    s->SendScintilla(Sci::SCI_INDICSETFORE, i, colour);
    s->SendScintilla(Sci::SCI_INDICSETUNDER, i, 1L);
}

void TMEdit::fillIndicator(int indicator, int from, int to) { nastavIndikator(indicator, from, to, 1); }
void TMEdit::clearIndicator(int indicator, int from, int to) { nastavIndikator(indicator, from, to, 0); }

void TMEdit::nastavIndikator(int indicator, int from, int to, int hodnota)
{
    const long a = bajt(qBound(0, from, length()));
    const long b = bajt(qBound(0, to, length()));
    if (b <= a)
        return;
    auto* s = sci(this);
    s->SendScintilla(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(indicator));
    s->SendScintilla(Sci::SCI_SETINDICATORVALUE, static_cast<unsigned long>(hodnota));
    s->SendScintilla(hodnota ? Sci::SCI_INDICATORFILLRANGE : Sci::SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(a),
                     b - a);
}

bool TMEdit::indicatorAt(int indicator, int pos) const
{
    if (pos < 0 || pos >= length())
        return false;
    return sci(this)->SendScintilla(Sci::SCI_INDICATORVALUEAT, static_cast<unsigned long>(indicator), bajt(pos)) != 0;
}

int TMEdit::indicatorStart(int indicator, int pos) const
{
    if (pos <= 0)
        return 0;
    const long b = bajt(qMin(pos, length()));
    return znak(sci(this)->SendScintilla(Sci::SCI_INDICATORSTART, static_cast<unsigned long>(indicator), b));
}

int TMEdit::indicatorEnd(int indicator, int pos) const
{
    const int n = length();
    if (pos >= n)
        return n;
    const long b = bajt(qMax(0, pos));
    const long e = sci(this)->SendScintilla(Sci::SCI_INDICATOREND, static_cast<unsigned long>(indicator), b);
    // Scintilla answers 0 at the end of a document without any run.
    return e <= b ? n : znak(e);
}

QVector<QPair<int, int>> TMEdit::visibleRanges() const
{
    // Asking for the character at a point lays its line out, a few milliseconds for a
    // screenful: a line is taken whole, and only a long one is asked where the view cuts
    // it, again only when it or the view has changed since.
    constexpr long DlouhyRadek = 2000;   // bytes
    auto* s = sci(this);
    QVector<QPair<int, int>> r;
    const QWidget* v = s->viewport();
    const long vyska = s->SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL);
    if (vyska <= 0 || v->width() <= 0 || v->height() <= 0)
        return r;
    const bool zalomeno = s->SendScintilla(Sci::SCI_GETWRAPMODE) != Sci::SC_WRAP_NONE;
    const long prvni = s->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    const long radku = v->height() / vyska + 1;
    const long poslednu = s->SendScintilla(Sci::SCI_GETLINECOUNT) - 1;
    if (!zalomeno) {
        const std::array<long, 9> pohled{s->SendScintilla(Sci::SCI_GETDOCPOINTER),
                                         s->SendScintilla(Sci::SCI_GETXOFFSET),
                                         long(v->width()),
                                         vyska,
                                         poslednu,
                                         s->SendScintilla(Sci::SCI_GETZOOM),
                                         s->SendScintilla(Sci::SCI_GETTABWIDTH),
                                         s->SendScintilla(Sci::SCI_GETMARGINWIDTHN, 0UL),
                                         s->SendScintilla(Sci::SCI_STYLEGETSIZEFRACTIONAL, long(Sci::STYLE_DEFAULT))};
        QByteArray pismo(256, '\0');
        s->SendScintilla(Sci::SCI_STYLEGETFONT, static_cast<unsigned long>(Sci::STYLE_DEFAULT), pismo.data());
        if (pohled != m_rezy.pohled || pismo != m_rezy.pismo) {
            m_rezy.pohled = pohled;
            m_rezy.pismo = pismo;
            m_rezy.radky.clear();
        }
    }
    auto pridej = [&](int od, int po) {
        if (!r.isEmpty() && od <= r.last().second + 1)
            r.last().second = qMax(r.last().second, po);
        else
            r.append({od, po});
    };
    for (long i = 0; i < radku; ++i) {
        const long radek = s->SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(prvni + i));
        if (radek > poslednu)
            break;
        const long a = s->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(radek));
        const long b = s->SendScintilla(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(radek));
        if (b - a < DlouhyRadek) {
            pridej(znak(a), znak(b));
            continue;
        }
        if (!zalomeno) {
            const auto it = m_rezy.radky.find(radek);
            if (it != m_rezy.radky.end() && it->second.delka == b - a) {
                pridej(znak(a + it->second.od), qMin(length(), znak(a + it->second.po) + 1));
                continue;
            }
        }
        const long y = i * vyska + vyska / 2;
        const long x0 = s->SendScintilla(Sci::SCI_POSITIONFROMPOINT, 0UL, y);
        const long x1 = s->SendScintilla(Sci::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(v->width()), y);
        // The character cut by the right edge counts as shown.
        pridej(znak(qMin(x0, x1)), qMin(length(), znak(qMax(x0, x1)) + 1));
        if (!zalomeno)
            m_rezy.radky[radek] = Rez{b - a, qMin(x0, x1) - a, qMax(x0, x1) - a};
    }
    return r;
}

void TMEdit::zapomenRezy(long pozice, long delka, bool vlozeni)
{
    if (m_rezy.radky.empty())
        return;
    // Lines that come or go move the lines after them: a deletion over a line break
    // forgets every cut, an inserted one changes the line count the cuts were made at.
    auto* s = sci(this);
    const long radek = s->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pozice));
    if (!vlozeni && s->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pozice + delka)) != radek)
        m_rezy.radky.clear();
    else
        m_rezy.radky.erase(radek);
}

int TMEdit::positionAt(const QPoint& globalPos) const
{
    auto* s = sci(this);
    const QPoint p = s->viewport()->mapFromGlobal(globalPos);
    const long b = s->SendScintilla(Sci::SCI_CHARPOSITIONFROMPOINTCLOSE, static_cast<unsigned long>(p.x()), long(p.y()));
    return b < 0 ? -1 : znak(b);
}
