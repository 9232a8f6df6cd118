// Searching the text of TMEdit.
#include "shell/editor/tmedit.h"
#include "shell/editor/hledac_bajtu.h"

#include <Qsci/qsciscintillabase.h>

namespace {
using Sci = QsciScintillaBase;

bool slovniZnak(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Bytes of the UTF-8 form of t (a surrogate pair is four).
long utf8Delka(QStringView t)
{
    long n = 0;
    for (QChar c : t)
        n += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 || c.isSurrogate() ? 2 : 3;
    return n;
}

// The first and the last UTF-16 unit of UTF-8 bytes cut at character starts on the side
// that counts; none (not a word character) when there are no bytes.
QChar prvni(const char* z, qsizetype n)
{
    const QString t = QString::fromUtf8(z, qMin<qsizetype>(n, 4));
    return t.isEmpty() ? QChar() : t.front();
}
QChar posledni(const char* z, qsizetype n)
{
    const qsizetype k = qMin<qsizetype>(n, 4);
    const QString t = QString::fromUtf8(z + n - k, k);
    return t.isEmpty() ? QChar() : t.back();
}

// A place in the text in both measures: Scintilla's byte and the character.
struct Misto {
    long b = 0;
    int c = 0;
};

// The control's Scintilla, whose subclass only tmedit.cpp knows.
Sci* sci(const TMEdit* m) { return static_cast<Sci*>(m->sciWidget()); }

int priznaky(bool wholeWord, bool matchCase)
{
    return (wholeWord ? Sci::SCFIND_WHOLEWORD : 0) | (matchCase ? Sci::SCFIND_MATCHCASE : 0);
}
}  // namespace

// Scintilla folds only a-z without regard to case; Czech letters need Unicode folding.
// The range is read in windows of UTF-8 that count the characters they pass, and a whole
// word's neighbours are seen in its window: a search converts one position, its start,
// and reads nothing twice but the overlaps. The text is valid UTF-8: loading replaces
// bad bytes.
int TMEdit::najdiBezVelikosti(const QString& co, int od, int po, bool cela) const
{
    auto* s = sci(this);
    const int n = int(co.size());
    const long delka = s->SendScintilla(Sci::SCI_GETLENGTH);
    const Misto zacatek{bajt(od), od};
    const bool vpred = od <= po;
    // Windows start small and double while nothing is found: dense matches (F3, replace-all)
    // then read only a little beyond each, and a long way to the next one stays cheap. A
    // window holds a match of n units (at most 3n bytes) and moves on by more than it keeps.
    const long nejvic = qMax(1L << 16, 16L * n);
    long okno = qMax(256L, 8L * n);
    // The window: text t from byte a.b (character a.c) to byte konecOkna, and the units
    // next to it in the document, which decide whole words at its edges.
    QString t;
    Misto a;
    long konecOkna = 0;
    QChar pred, za;
    // Reads the bytes [a, b) cut to character starts: forward at the end, backward at
    // the start, so that the end or start already counted stays.
    auto cti = [&](long odBajtu, long poBajt) {
        const long cteniOd = qMax(0L, odBajtu - 4);
        const QByteArray z = rozsah(cteniOd, qMin(delka, poBajt + 4));
        qsizetype i = odBajtu - cteniOd, j = poBajt - cteniOd;
        if (vpred)
            while (j > i && j < z.size() && MapaPozic::pokracovani(z[j]))
                --j;
        else
            while (i < j && MapaPozic::pokracovani(z[i]))
                ++i;
        t = QString::fromUtf8(z.constData() + i, j - i);
        pred = posledni(z.constData(), i);
        za = prvni(z.constData() + j, z.size() - j);
        konecOkna = cteniOd + j;
        return cteniOd + i;
    };
    auto celeSlovo = [&](int i) {
        return !cela
               || (!slovniZnak(i > 0 ? t.at(i - 1) : pred) && !slovniZnak(i + n < t.size() ? t.at(i + n) : za));
    };
    // Unit i of the window in both measures; inside a surrogate pair, the pair's start
    // (nahoru: its end).
    auto vOkne = [&](int i, bool nahoru = false) {
        if (i > 0 && i < t.size() && t.at(i).isLowSurrogate())
            i += nahoru ? 1 : -1;
        return Misto{a.b + utf8Delka(QStringView(t).left(i)), a.c + i};
    };
    if (vpred) {
        for (a = zacatek; a.c < po;) {
            a.b = cti(a.b, qMin(delka, a.b + okno));
            // Matches end by po, which may fall inside the window.
            const int mez = po - a.c;
            for (int i = int(t.indexOf(co, 0, Qt::CaseInsensitive)); i >= 0 && i + n <= mez;
                 i = int(t.indexOf(co, i + 1, Qt::CaseInsensitive)))
                if (celeSlovo(i))
                    return a.c + i;
            if (mez <= t.size() || konecOkna >= delka)
                return -1;
            // The next window keeps the last n - 1 units: a match across the border.
            a = vOkne(qMax(1, int(t.size()) - (n - 1)));
            okno = qMin(2 * okno, nejvic);
        }
        return -1;
    }
    for (Misto b = zacatek; b.c > po;) {
        a.b = cti(qMax(0L, b.b - okno), b.b);
        a.c = b.c - int(t.size());
        // Matches start at po or after it, which may fall inside the window.
        const int mez = po - a.c;
        for (int i = int(t.lastIndexOf(co, -1, Qt::CaseInsensitive)); i >= qMax(0, mez);
             i = i > 0 ? int(t.lastIndexOf(co, i - 1, Qt::CaseInsensitive)) : -1)
            if (celeSlovo(i))
                return a.c + i;
        if (mez >= 0 || a.b == 0)
            return -1;
        b = vOkne(qMin(int(t.size()) - 1, n - 1), true);
        okno = qMin(2 * okno, nejvic);
    }
    return -1;
}

int TMEdit::find(const QString& what, int from, int to, bool wholeWord, bool matchCase) const
{
    if (what.isEmpty())
        return -1;
    if (!HledacBajtu::staci(what, matchCase))
        return najdiBezVelikosti(what, qBound(0, from, length()), qBound(0, to, length()), wholeWord);
    auto* s = sci(this);
    const QByteArray u = what.toUtf8();
    // Searching moves Scintilla's target; the caller's selection is untouched.
    s->SendScintilla(Sci::SCI_SETSEARCHFLAGS, priznaky(wholeWord, matchCase));
    s->SendScintilla(Sci::SCI_SETTARGETRANGE, bajt(from), bajt(to));
    const long r = s->SendScintilla(Sci::SCI_SEARCHINTARGET, static_cast<unsigned long>(u.size()), u.constData());
    return r < 0 ? -1 : znak(r);
}
