// Indicators of TMEdit and what the view shows of the text.
#include "shell/editor/tmedit.h"

#include <Qsci/qsciscintillabase.h>

namespace {
using Sci = QsciScintillaBase;

Sci* sci(const TMEdit* m) { return static_cast<Sci*>(m->sciWidget()); }

void nastavIndikator(Sci* s, int indikator, int hodnota)
{
    s->SendScintilla(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(indikator));
    s->SendScintilla(Sci::SCI_SETINDICATORVALUE, static_cast<unsigned long>(hodnota));
}
}  // namespace

void TMEdit::defineIndicator(int indicator, IndicatorStyle style, const QColor& colour)
{
    auto* s = sci(this);
    const auto i = static_cast<unsigned long>(indicator);
    if (style == IndicatorStyle::Hidden) {
        s->SendScintilla(Sci::SCI_INDICSETSTYLE, i, long(Sci::INDIC_HIDDEN));
        return;
    }
    // The pixmap form draws the same wave far faster than the line-by-line one.
    s->SendScintilla(Sci::SCI_INDICSETSTYLE, i, long(Sci::INDIC_SQUIGGLEPIXMAP));
    s->SendScintilla(Sci::SCI_INDICSETFORE, i, colour);
    s->SendScintilla(Sci::SCI_INDICSETUNDER, i, 1L);
}

void TMEdit::fillIndicator(int indicator, int from, int to)
{
    const long a = bajt(qBound(0, from, length()));
    const long b = bajt(qBound(0, to, length()));
    if (b <= a)
        return;
    auto* s = sci(this);
    nastavIndikator(s, indicator, 1);
    s->SendScintilla(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(a), b - a);
}

void TMEdit::clearIndicator(int indicator, int from, int to)
{
    const long a = bajt(qBound(0, from, length()));
    const long b = bajt(qBound(0, to, length()));
    if (b <= a)
        return;
    auto* s = sci(this);
    nastavIndikator(s, indicator, 0);
    s->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(a), b - a);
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
    auto* s = sci(this);
    QVector<QPair<int, int>> r;
    const QWidget* v = s->viewport();
    const int sirka = v->width();
    const int vyska = v->height();
    const long radek = s->SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL);
    if (radek <= 0 || sirka <= 0 || vyska <= 0)
        return r;
    // One probe per displayed line, at its left and right edges: a long line gives only
    // what is shown of it, a wrapped one each of its rows.
    for (long y = radek / 2; y < vyska + radek / 2; y += radek) {
        const long a = s->SendScintilla(Sci::SCI_POSITIONFROMPOINT, 0UL, y);
        const long b = s->SendScintilla(Sci::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(sirka), y);
        const int od = znak(qMin(a, b));
        int po = znak(qMax(a, b));
        // The character cut by the right edge counts as shown.
        po = qMin(length(), po + 1);
        if (!r.isEmpty() && od <= r.last().second + 1)
            r.last().second = qMax(r.last().second, po);
        else
            r.append({od, po});
    }
    return r;
}

int TMEdit::positionAt(const QPoint& globalPos) const
{
    auto* s = sci(this);
    const QPoint p = s->viewport()->mapFromGlobal(globalPos);
    const long b = s->SendScintilla(Sci::SCI_CHARPOSITIONFROMPOINTCLOSE, static_cast<unsigned long>(p.x()), long(p.y()));
    return b < 0 ? -1 : znak(b);
}
