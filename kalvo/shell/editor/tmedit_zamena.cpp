// Replacing in the text of TMEdit: the ranges given and the matches found.
#include "shell/editor/tmedit.h"
#include "shell/editor/hledac_bajtu.h"

#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <vector>

// KalvoSci is known to tmedit.cpp alone; its base is enough here.
#define SCI(...) static_cast<QsciScintillaBase*>(sciWidget())->SendScintilla(__VA_ARGS__)

namespace {
// Replacements rebuild the text a piece of about this many bytes at a time: the piece
// and the undo history's copies of it are all they cost beyond the growth of the text.
constexpr long Kus = 1L << 20;
}  // namespace

void TMEdit::replaceRanges(const QVector<int>& starts, const QVector<int>& lengths, const QString& with)
{
    const qsizetype n = starts.size();
    if (n == 0)
        return;
    const QByteArray u = jedenZlom(with).toUtf8();
    // A character position holds at least a byte, so this is the most the text can grow.
    qint64 ubyva = 0;
    for (int d : lengths)
        ubyva += d;
    const qint64 vzrust = qint64(n) * u.size() - ubyva;
    if (vzrust > 0)
        pridejMisto(vzrust);
    SCI(QsciScintillaBase::SCI_BEGINUNDOACTION);
    // From the last piece to the first, so that the byte positions of the ranges still
    // to do are those of the text as it was.
    const long konec = bajt(starts[n - 1] + lengths[n - 1]);
    long narust = 0;
    QVector<long> zacatky;
    QByteArray novy;
    for (qsizetype j = n; j > 0;) {
        const long b = bajt(starts[j - 1] + lengths[j - 1]);
        // The piece: the ranges [i, j), their starts collected last first.
        zacatky = {bajt(starts[j - 1])};
        qsizetype i = j - 1;
        for (; i > 0; --i) {
            const long a = bajt(starts[i - 1]);
            if (b - a > Kus)
                break;
            zacatky.append(a);
        }
        std::reverse(zacatky.begin(), zacatky.end());
        const long a = zacatky.first();
        const char* z = reinterpret_cast<const char*>(SCI(QsciScintillaBase::SCI_GETRANGEPOINTER, a, b - a));
        novy.clear();
        novy.reserve(qsizetype(b - a) + (j - i) * u.size());
        long p = a;
        for (qsizetype k = i; k < j; ++k) {
            const long zac = zacatky[k - i];
            novy.append(z + (p - a), qsizetype(zac - p));
            novy.append(u);
            p = bajt(starts[k] + lengths[k]);
        }
        narust += nahradBajty(a, b, novy);
        j = i;
    }
    SCI(QsciScintillaBase::SCI_ENDUNDOACTION);
    SCI(QsciScintillaBase::SCI_GOTOPOS, konec + narust);
}

// Room made once, while the undo history is still small: grown on the way, the buffer
// would be copied late, the old copy and the new side by side. A byte more, as a gap just
// as big as an insertion is grown all the same (measured: 50 MiB more at the peak).
void TMEdit::pridejMisto(qint64 bajtu)
{
    alokuj(SCI(QsciScintillaBase::SCI_GETLENGTH) + bajtu + 1);
}

long TMEdit::nahradBajty(long od, long po, const QByteArray& u)
{
    const long pred = SCI(QsciScintillaBase::SCI_GETLENGTH);
    SCI(QsciScintillaBase::SCI_SETTARGETRANGE, od, po);
    SCI(QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(u.size()), u.constData());
    return SCI(QsciScintillaBase::SCI_GETLENGTH) - pred;
}

TMEdit::Nahrazeno TMEdit::replaceFound(const QString& what, const QString& with, int at, int to, bool matchCase,
                                        bool wholeWord)
{
    const QByteArray u = jedenZlom(with).toUtf8();
    if (HledacBajtu::staci(what, matchCase))
        return to >= at ? nahradNalezeneVpred(what, u, at, to, matchCase, wholeWord)
                        : nahradNalezeneVzad(what, u, at, to, matchCase, wholeWord);
    // Unicode folding is searched in UTF-16: the matches first, in the text as it was.
    const int k = int(what.size());
    QVector<int> shody{at};
    for (;;) {
        const int p = shody.last();
        const int q = to >= at ? find(what, p + k, to, wholeWord, false) : find(what, p, to, wholeWord, false);
        if (q < 0 || (wholeWord && (to >= at ? q == p + k : q + k == p)))
            break;
        shody.append(q);
    }
    if (to < at)
        std::reverse(shody.begin(), shody.end());
    const int od = shody.first();
    replaceRanges(shody, QVector<int>(shody.size(), k), with);
    return {int(shody.size()), od, selStart()};
}

bool TMEdit::jeSlovo(long od, long po) const
{
    return SCI(QsciScintillaBase::SCI_ISRANGEWORD, static_cast<unsigned long>(od), po) != 0;
}

// The matches are found in the text itself, each after the one before, and every piece
// is replaced as soon as it is complete: nothing beyond a piece is held outside the
// control. Pieces follow each other, so the edit point moves forward with them and
// the rest of the text never moves (the gap of Scintilla's buffer is where the next
// piece starts). Whole words are judged by Scintilla in the text not replaced yet, which
// is the loop's text except right after a replacement: there the piece goes in first.
TMEdit::Nahrazeno TMEdit::nahradNalezeneVpred(const QString& what, const QByteArray& u, int at, int to, bool matchCase,
                                              bool wholeWord)
{
    const HledacBajtu h(what, matchCase);
    const long m = long(h.delka());
    const long a = bajt(at);
    const long konec = bajt(to);
    const auto ukaz = [this](long od, long po) {
        return reinterpret_cast<const char*>(SCI(QsciScintillaBase::SCI_GETRANGEPOINTER, od, po - od));
    };
    if (u.size() > m) {
        // Whole words as the text stands: a replacement may reject the match after it,
        // which only leaves a little room unused.
        const char* z = ukaz(a, konec);
        qint64 n = 1;
        for (qint64 i = m; (i = h.prvni(z, i, konec - a)) >= 0;) {
            const bool je = !wholeWord || jeSlovo(a + long(i), a + long(i) + m);
            n += je;
            i += je ? m : 1;
        }
        pridejMisto(n * (u.size() - m));
    }
    SCI(QsciScintillaBase::SCI_BEGINUNDOACTION);
    // Positions are those of the text before; the part not reached yet lies posun bytes
    // further now (none in a read-only viewer, where nothing changes).
    long posun = 0;
    long kus = a;                          // the piece starts with a match
    long kopie = a;                        // the text before this is in the new piece
    long zaklad = a;                       // where z points
    const char* z = ukaz(a, konec);
    QByteArray novy;
    const auto vypis = [&](long dalsi) {   // replaces the piece; the next starts at dalsi
        posun += nahradBajty(kus + posun, kopie + posun, novy);
        novy.clear();
        kus = kopie = zaklad = dalsi;
        z = ukaz(dalsi + posun, konec + posun);
    };
    const auto najdi = [&](long od) {
        const qint64 i = h.prvni(z, od - zaklad, konec - zaklad);
        return i < 0 ? -1 : zaklad + long(i);
    };
    int pocet = 0;
    for (long p = a;;) {
        novy.append(z + (kopie - zaklad), qsizetype(p - kopie));
        novy.append(u);
        kopie = p + m;
        ++pocet;
        long q = najdi(kopie);
        for (; wholeWord && q >= 0; q = najdi(q + 1)) {
            if (q == kopie)
                vypis(q);
            if (jeSlovo(q + posun, q + posun + m))
                break;
        }
        if (q < 0) {
            posun += nahradBajty(kus + posun, kopie + posun, novy);
            break;
        }
        if (q + m - kus > Kus)
            vypis(q);
        p = q;
    }
    SCI(QsciScintillaBase::SCI_ENDUNDOACTION);
    SCI(QsciScintillaBase::SCI_GOTOPOS, kopie + posun);
    return {pocet, at, znak(kopie + posun)};
}

// Backward, matches are found from the end (a pattern that overlaps itself matches
// elsewhere than forward), and the pieces are replaced from the last to the first. A
// whole word ending where a replacement starts is judged once that is in the text.
TMEdit::Nahrazeno TMEdit::nahradNalezeneVzad(const QString& what, const QByteArray& u, int at, int to, bool matchCase,
                                             bool wholeWord)
{
    const HledacBajtu h(what, matchCase);
    const long m = long(h.delka());
    const long a = bajt(at);
    const long zacatek = bajt(to);
    const auto ukaz = [this, zacatek](long po) {
        return reinterpret_cast<const char*>(SCI(QsciScintillaBase::SCI_GETRANGEPOINTER, zacatek, po - zacatek));
    };
    if (u.size() > m) {
        const char* z = ukaz(a);
        qint64 n = 1;
        for (qint64 i = a - zacatek; (i = h.posledni(z, 0, i)) >= 0;) {
            const bool je = !wholeWord || jeSlovo(zacatek + long(i), zacatek + long(i) + m);
            n += je;
            i += je ? 0 : m - 1;
        }
        pridejMisto(n * (u.size() - m));
    }
    SCI(QsciScintillaBase::SCI_BEGINUNDOACTION);
    std::vector<long> zacatky{a};          // the piece's matches, the last first
    long konec = a + m;
    long posledni = a;                     // the match replaced last, lowest in the text
    const char* z = ukaz(konec);
    QByteArray novy;
    int pocet = 0;
    long narust = 0;
    const auto vypis = [&] {
        if (zacatky.empty())
            return;
        novy.clear();
        long kopie = zacatky.back();
        for (auto p = zacatky.rbegin(); p != zacatky.rend(); ++p) {
            novy.append(z + (kopie - zacatek), qsizetype(*p - kopie));
            novy.append(u);
            kopie = *p + m;
        }
        narust += nahradBajty(zacatky.back(), konec, novy);
        pocet += int(zacatky.size());
        zacatky.clear();
    };
    for (;;) {
        long q = -1;
        for (long mez = posledni;;) {
            const qint64 i = h.posledni(z, 0, mez - zacatek);
            q = i < 0 ? -1 : zacatek + long(i);
            if (!wholeWord || q < 0)
                break;
            if (q + m == posledni) {
                vypis();
                z = ukaz(q + m);
            }
            if (jeSlovo(q, q + m))
                break;
            mez = q + m - 1;
        }
        if (q >= 0 && !zacatky.empty() && konec - q <= Kus) {
            zacatky.push_back(q);
            posledni = q;
            continue;
        }
        vypis();
        if (q < 0)
            break;
        zacatky.assign(1, q);
        posledni = q;
        konec = q + m;
        z = ukaz(konec);
    }
    SCI(QsciScintillaBase::SCI_ENDUNDOACTION);
    const long po = a + m + narust;
    SCI(QsciScintillaBase::SCI_GOTOPOS, po);
    return {pocet, znak(posledni), znak(po)};
}
