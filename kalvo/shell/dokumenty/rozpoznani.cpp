#include "shell/dokumenty/rozpoznani.h"

#include "common/kodovani.h"
#include "common/po_kusech.h"

#include <QChar>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <limits>
#include <vector>

namespace {

enum class Trida { Mezera, Pismeno, Cislice, Znamenko };
Trida trida(char16_t c)
{
    const QChar q(c);
    if (c == 0 || q.isSpace())
        return Trida::Mezera;
    if (q.isLetter())
        return Trida::Pismeno;
    if (q.isDigit())
        return Trida::Cislice;
    return Trida::Znamenko;
}

// One reading of the text: its characters with a space before and after.
struct Cteni {
    std::vector<char16_t> z;
    Cteni(QByteArrayView t, int kod) : z(size_t(t.size()) + 2, u' ')
    {
        for (qsizetype i = 0; i < t.size(); ++i)
            z[size_t(i) + 1] = NactenyZnak(kod, std::uint8_t(t[i]));
    }
    Trida pred(size_t i, size_t o = 1) const { return i >= o ? trida(z[i - o]) : Trida::Mezera; }
    Trida po(size_t i) const { return trida(z[i + 1]); }
};

// The bytes of the reading of page kod, by index, that are no letter and stand
// where punctuation does not stand (or are no punctuation).
std::vector<bool> mimoMisto(QByteArrayView t, int kod)
{
    const Cteni c(t, kod);
    std::vector<bool> mimo(size_t(t.size()), false);
    bool otevreno[4] = {};   // „ ‚ “ ‘ seen as opening quotes
    // “ and ‘ open a quotation only when its closing ” or ’ follows.
    const qsizetype posledniZavirani[2] = {t.lastIndexOf('\x94'), t.lastIndexOf('\x92')};
    for (qsizetype k = 0; k < t.size(); ++k) {
        const auto b = std::uint8_t(t[k]);
        if (b < 0x80 || QChar(c.z[size_t(k) + 1]).isLetter())
            continue;
        const size_t i = size_t(k) + 1;
        const Trida p = c.pred(i), n = c.po(i);
        const bool mezeraPred = p == Trida::Mezera, mezeraPo = n == Trida::Mezera;
        const bool otevira = (mezeraPred || p == Trida::Znamenko) && !mezeraPo;
        const bool zaviraMisto = !mezeraPred && (mezeraPo || n == Trida::Znamenko);
        bool ok = false;
        switch (c.z[i]) {
        case u'„': ok = otevira; otevreno[0] |= ok; break;
        case u'‚': ok = otevira; otevreno[1] |= ok; break;
        case u'“': {
            const bool oteviraZde = otevira && posledniZavirani[0] > k;
            ok = (zaviraMisto && otevreno[0]) || oteviraZde;
            otevreno[2] |= oteviraZde;
            break;
        }
        case u'‘': {
            const bool oteviraZde = otevira && posledniZavirani[1] > k;
            ok = (zaviraMisto && otevreno[1]) || oteviraZde;
            otevreno[3] |= oteviraZde;
            break;
        }
        case u'”': ok = zaviraMisto && (otevreno[0] || otevreno[2]); break;
        case u'’': ok = zaviraMisto && (otevreno[1] || otevreno[3]); break;
        case u'–': ok = (mezeraPred && mezeraPo) || (p == Trida::Cislice && n == Trida::Cislice); break;
        case u'—': ok = mezeraPred && mezeraPo; break;
        case u'…': ok = mezeraPo || n == Trida::Znamenko; break;
        case 0x00A0:
            // after a number, an abbreviation or a one-letter preposition or conjunction
            ok = (n == Trida::Pismeno || n == Trida::Cislice)
                 && (p == Trida::Cislice || c.z[i - 1] == u'.'
                     || (QStringView(u"ksvzouaiKSVZOUAI").contains(QChar(c.z[i - 1])) && c.pred(i, 2) != Trida::Pismeno
                         && c.pred(i, 2) != Trida::Cislice));
            break;
        case u'§': case u'©':
            ok = (mezeraPred || p == Trida::Znamenko) && (mezeraPo || n == Trida::Cislice);
            break;
        case u'«': ok = otevira; break;
        case u'»': ok = zaviraMisto; break;
        case u'•': ok = mezeraPred && mezeraPo; break;
        case u'°': ok = (p == Trida::Cislice || mezeraPred) && n != Trida::Pismeno; break;
        default: break;
        }
        mimo[size_t(k)] = !ok;
    }
    return mimo;
}

// Letter classes of BigramCena: 0 a word boundary, 1.. the letters of Abeceda,
// then any other Latin letter; -1 a character that is no letter.
#include "shell/dokumenty/bigramy_cs.inc"
constexpr char16_t Abeceda[] = u"abcdefghijklmnopqrstuvwxyzáčďéěíňóřšťúůýž";
constexpr int JinePismeno = BigramTrid - 1;

// What reading a character costs beyond its letter pairs: one that is neither a
// letter nor punctuation a Czech text uses is taken as a sign of a wrong page.
constexpr int CenaCiziho = 64;
// Letters outside Czech are far rarer in running text than in a dictionary's names.
constexpr int CenaJinehoPismene = 16;
// The 8-bit pages recognition weighs, by code-page number.
constexpr int Osmibitove[] = {KodWin1250, KodKamenicky, KodLatin2, KodIso88592};
constexpr int PocetStranek = KodIso88592 + 1;
// Typographic marks in their places: Windows 1250 has them for such use, the DOS
// pages hold them among their symbols; ISO 8859-2 has few, where 1250 has them.
constexpr int CenaInterpunkce[PocetStranek] = {12, 40, 40, 0, 0, 12};
constexpr int CenaVelkehoPoMalem = 24;   // "dÚvod": an upper-case letter after a lower-case one
// "dol…": an ellipsis right after a word is rarer than the letter the same byte
// is in the DOS pages (ů in Latin 2). After a letter of high bytes the run is
// judged by its other bytes.
constexpr int CenaTecekPoSlove = 17;
// "z\u00A0pis": a no-break space, even in its place, is rarer than the letter
// the same byte is in Kamenický and Latin 2 (á).
constexpr int CenaTvrdeMezery = 4;
// Near ties go to the page Czech files use more often: 1250, then Kamenický,
// then ISO 8859-2, then Latin 2 (readings alike go to Kamenický).
constexpr int Prednost[PocetStranek] = {13, 10, 3, 0, 0, 5};

bool interpunkce(char32_t c)
{
    static const QString z = QStringLiteral("„“”‚‘’–—…\u00A0§°«»•©");
    return c < 0x10000 && z.contains(QChar(char16_t(c)));
}

int tridaPismeneZ(char32_t c)
{
    if (c < 0x80) {
        const char32_t m = c | 0x20;
        return m >= 'a' && m <= 'z' ? int(m - 'a') + 1 : 0;
    }
    if (c >= 0x10000 || !QChar(char16_t(c)).isLetter())
        return -1;
    const char16_t m = QChar(char16_t(c)).toLower().unicode();
    for (int i = 0; Abeceda[i]; ++i)
        if (Abeceda[i] == m)
            return i + 1;
    return m >= 0xC0 && m <= 0x24F ? JinePismeno : -1;
}

// The letter classes, and upper case, of the characters up to U+024F, where
// every letter of the 8-bit pages lies: looked up rather than asked of QChar.
struct TridyZnaku {
    static constexpr char32_t Pocet = 0x250;
    std::array<std::int8_t, Pocet> trida{};
    std::array<bool, Pocet> velke{};
    TridyZnaku()
    {
        for (char32_t c = 0; c < Pocet; ++c) {
            trida[c] = std::int8_t(tridaPismeneZ(c));
            velke[c] = QChar::isUpper(c);
        }
    }
};

const TridyZnaku& tridyZnaku()
{
    static const TridyZnaku t;
    return t;
}

int tridaPismene(char32_t c)
{
    return c < TridyZnaku::Pocet ? tridyZnaku().trida[c] : tridaPismeneZ(c);
}

bool jeVelke(char32_t c)
{
    return c < TridyZnaku::Pocet ? tridyZnaku().velke[c] : QChar::isUpper(c);
}

// One character of a reading; vysoky: it came from bytes >= 0x80.
struct Znak {
    char32_t z;
    bool vysoky;
};

// How little Czech a reading looks: the letter-pair costs of Czech words around
// each character from bytes >= 0x80, plus the costs above. Lower is better.
// mimo: the marks out of place, as mimoMisto finds them (8-bit readings); without
// it a mark is out of place inside a word.
int cena(const std::vector<Znak>& t, const std::vector<bool>* mimo = nullptr, int cenaInterpunkce = CenaInterpunkce[0])
{
    const size_t n = t.size();
    std::vector<int> tridy(n + 2, 0);   // with a boundary before and after
    for (size_t i = 0; i < n; ++i)
        tridy[i + 1] = tridaPismene(t[i].z);
    int v = 0;
    bool predMale = false;
    for (size_t i = 1; i <= n + 1; ++i) {
        const bool vysoky = i <= n && t[i - 1].vysoky;
        int tr = tridy[i];
        bool velke = false;
        if (tr < 0) {
            // Punctuation stands beside a word, never inside one.
            if (vysoky) {
                const bool spatne = mimo ? (*mimo)[i - 1] : tridy[i - 1] > 0 && tridy[i + 1] > 0;
                v += !interpunkce(t[i - 1].z) || spatne ? CenaCiziho : cenaInterpunkce;
                if (t[i - 1].z == U'…' && tridy[i - 1] > 0 && !t[i - 2].vysoky)
                    v += CenaTecekPoSlove;
                else if (t[i - 1].z == 0x00A0)
                    v += CenaTvrdeMezery;
            }
            tr = tridy[i] = 0;
        } else if (tr > 0) {
            velke = jeVelke(t[i - 1].z);
            if (vysoky && tr == JinePismeno)
                v += CenaJinehoPismene;
        }
        if ((vysoky || (i > 1 && t[i - 2].vysoky)) && (tr || tridy[i - 1])) {
            // A word's end is judged by the endings of all its forms.
            v += tr ? BigramCena[tridy[i - 1]][tr] : KonecCena[tridy[i - 1]];
            if (vysoky && velke && predMale)
                v += CenaVelkehoPoMalem;
        }
        predMale = tr > 0 && !velke;
    }
    return v;
}

std::vector<Znak> cteni8(QByteArrayView t, int kod)
{
    std::vector<Znak> v(size_t(t.size()));
    for (qsizetype i = 0; i < t.size(); ++i) {
        const auto b = std::uint8_t(t[i]);
        v[size_t(i)] = {b < 0x80 ? char32_t(b) : char32_t(ZnakStranky(kod, b)), b >= 0x80};
    }
    return v;
}

std::vector<Znak> cteniUtf8(QByteArrayView t)
{
    std::vector<Znak> v;
    const auto* p = reinterpret_cast<const std::uint8_t*>(t.data());
    const auto* const e = p + t.size();
    while (p < e) {
        const Utf8Znak z = DalsiUtf8Znak(p, e);
        v.push_back({z.c, *p >= 0x80});
        p += z.delka;
    }
    return v;
}

// Well-formed UTF-8 throughout (no overlong forms, surrogates or values beyond
// U+10FFFF); eight ASCII bytes at a time where they come in runs. The number of
// multi-byte sequences, or -1.
qsizetype platnyKus(const std::uint8_t* p, const std::uint8_t* const e)
{
    qsizetype sekvenci = 0;
    while (p < e) {
        if (e - p >= 8) {
            const quint64 vysoke = qFromLittleEndian<quint64>(p) & 0x8080808080808080ULL;
            if (!vysoke) {
                p += 8;
                continue;
            }
            p += __builtin_ctzll(vysoke) >> 3;   // straight to the first byte >= 0x80
        }
        const std::uint8_t b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        auto pokracovani = [&](qsizetype i) { return e - p > i && (p[i] & 0xC0) == 0x80; };
        if (b >= 0xC2 && b <= 0xDF) {
            if (!pokracovani(1))
                return -1;
            p += 2;
            ++sekvenci;
        } else if (b >= 0xE0 && b <= 0xEF) {
            if (!pokracovani(1) || !pokracovani(2) || (b == 0xE0 && p[1] < 0xA0) || (b == 0xED && p[1] > 0x9F))
                return -1;
            p += 3;
            ++sekvenci;
        } else if (b >= 0xF0 && b <= 0xF4) {
            if (!pokracovani(1) || !pokracovani(2) || !pokracovani(3) || (b == 0xF0 && p[1] < 0x90)
                || (b == 0xF4 && p[1] > 0x8F))
                return -1;
            p += 4;
            ++sekvenci;
        } else {
            return -1;
        }
    }
    return sekvenci;
}

} // namespace

namespace {
// The cheapest reading of an 8-bit text and by how much the next one costs more.
struct Volba {
    int kod;
    int cena;
    int naskok;
};

// The runs of bytes >= 0x80 with two bytes either side, one space between runs:
// every cost of a reading falls on a high byte or a neighbour at most two away,
// so the windows cost what the whole text costs.
QByteArray okna(QByteArrayView text)
{
    constexpr qsizetype Okoli = 2;
    QByteArray v;
    qsizetype konec = 0;   // end of the last window taken
    for (qsizetype p = 0; p < text.size();) {
        const qsizetype i = PrvniVysokyBajt(text.sliced(p));
        if (i < 0)
            break;
        const qsizetype od = qMax(p + i - Okoli, konec);
        // Through every high byte with less than two bytes between.
        qsizetype po = p + i, posledni = po;
        for (; po < text.size() && po <= posledni + Okoli; ++po)
            if (std::uint8_t(text[po]) >= 0x80)
                posledni = po;
        po = qMin(posledni + 1 + Okoli, text.size());
        if (od > konec || konec == 0)
            v += ' ';
        v += text.sliced(od, po - od);
        konec = po;
        p = po;
    }
    return v;
}

// Per 8-bit page, the bytes it may hold in a text recognised as its own:
// Windows 1250 all but the five it leaves undefined, ISO 8859-2 none of the
// controls 0x80-0x9F, the DOS pages those the loader shows as they are (not the
// look-alikes of box-drawing and the like, which a save would not give back).
struct Pripustne {
    std::array<std::array<bool, 256>, PocetStranek> bajt{};
    Pripustne()
    {
        for (int k : Osmibitove)
            for (int b = 0; b < 256; ++b) {
                const auto x = std::uint8_t(b);
                bool ano = BajtStranky(k, NactenyZnak(k, x)) == b;
                if (k == KodWin1250)
                    ano = b != 0x81 && b != 0x83 && b != 0x88 && b != 0x90 && b != 0x98;
                else if (k == KodIso88592)
                    ano = b < 0x80 || b >= 0xA0;
                bajt[k][b] = ano;
            }
    }
};

const Pripustne& pripustne()
{
    static const Pripustne p;
    return p;
}

Volba rozpoznej8(QByteArrayView cely)
{
    const QByteArray text = okna(cely);
    bool pripusti[PocetStranek];
    for (int k : Osmibitove) {
        const auto& p = pripustne().bajt[k];
        pripusti[k] = std::all_of(text.begin(), text.end(), [&p](char c) { return p[std::uint8_t(c)]; });
    }
    constexpr int Nikdy = std::numeric_limits<int>::max();
    Volba v{-1, Nikdy, Nikdy};
    for (int k : Osmibitove) {
        if (!pripusti[k])
            continue;
        const std::vector<bool> mimo = mimoMisto(text, k);
        const int c = cena(cteni8(text, k), &mimo, CenaInterpunkce[k]) - Prednost[k];
        if (v.kod < 0 || c < v.cena) {
            v.naskok = v.kod < 0 ? Nikdy : v.cena - c;
            v.cena = c;
            v.kod = k;
        } else {
            v.naskok = qMin(v.naskok, c - v.cena);
        }
    }
    // Read by no page as its own: 1250 keeps every byte.
    return v.kod < 0 ? Volba{KodWin1250, Nikdy, Nikdy} : v;
}

// A lead this large decides: the rest of the file is not looked at.
constexpr int Rozhoduje = 40;
// How much of the words with bytes >= 0x80 after the first block recognition
// gathers at most when the block does not decide.
constexpr qsizetype NejvicDalsich = qsizetype(64) << 10;
// How long such a word may be.
constexpr qsizetype NejdelsiSlovo = 64;
} // namespace

int RozpoznejKod(QByteArrayView text)
{
    return rozpoznej8(text).kod;
}

bool MaBomUtf8(QByteArrayView bajty)
{
    return bajty.startsWith("\xEF\xBB\xBF");
}

qsizetype PrvniVysokyBajt(QByteArrayView bajty)
{
    const char* const d = bajty.data();
    const qsizetype n = bajty.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, d + i, 8);
        if (w & 0x8080808080808080ULL)
            break;
    }
    for (; i < n; ++i)
        if (std::uint8_t(d[i]) >= 0x80)
            return i;
    return -1;
}

namespace {
// The multi-byte sequences of well-formed UTF-8, or -1.
qsizetype utf8Sekvenci(QByteArrayView bajty)
{
    const auto* const d = reinterpret_cast<const std::uint8_t*>(bajty.data());
    const qsizetype n = bajty.size();
    const int kusu = PocetKusu(n);
    // Pieces start at a character where one starts within three bytes; a piece
    // that starts on a continuation byte is invalid on its own, as the whole is.
    std::vector<qsizetype> od(kusu + 1);
    for (int i = 0; i <= kusu; ++i) {
        od[i] = n * i / kusu;
        for (int j = 0; j < 3 && i > 0 && i < kusu && od[i] < n && (d[od[i]] & 0xC0) == 0x80; ++j)
            ++od[i];
    }
    std::atomic<bool> platne{true};
    std::atomic<qsizetype> sekvenci{0};
    PoKusech(kusu, [&](int i) {
        const qsizetype k = platnyKus(d + od[i], d + od[i + 1]);
        if (k < 0)
            platne = false;
        else
            sekvenci += k;
    });
    return platne ? qsizetype(sekvenci) : -1;
}

// More multi-byte sequences than this, all well-formed, are UTF-8 whatever an
// 8-bit page makes of them.
constexpr qsizetype MaloSekvenci = 4;
} // namespace

bool JePlatneUtf8(QByteArrayView bajty)
{
    return utf8Sekvenci(bajty) >= 0;
}

namespace {
// The length of the sequence a lead byte starts; 1 for a byte that starts none.
int delkaSekvence(std::uint8_t b)
{
    return b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 1;
}

// How far before a first high byte its word may start.
constexpr qsizetype ZpetKeSlovu = 32;
} // namespace

qsizetype NedokoncenyUtf8(QByteArrayView bajty)
{
    const auto* const d = reinterpret_cast<const std::uint8_t*>(bajty.data());
    const qsizetype n = bajty.size();
    for (qsizetype i = n - 1; i >= 0 && i >= n - 3; --i) {
        if ((d[i] & 0xC0) == 0x80)
            continue;
        return delkaSekvence(d[i]) > n - i ? n - i : 0;
    }
    return 0;
}

void RozpoznaniSouboru::Pridej(QByteArrayView kus)
{
    if (m_zacatek.size() < 3)
        m_zacatek.append(kus.first(qMin<qsizetype>(kus.size(), 3 - m_zacatek.size())));
    qsizetype poBloku = kus.size();   // where the bytes after the block start in this piece
    if (m_prvni >= 0) {
        const qsizetype k = qMin<qsizetype>(kus.size(), m_blokDelka - m_blok.size());
        m_blok.append(kus.first(k));
        poBloku = k;
    } else {
        const qsizetype i = PrvniVysokyBajt(kus);
        if (i >= 0) {
            m_prvni = m_pozice + i;
            // The block starts with the word the first high byte stands in.
            const QByteArray pred = QByteArray(m_ocas).append(kus.first(i).last(qMin(i, ZpetKeSlovu))).right(ZpetKeSlovu);
            qsizetype od = pred.size();
            while (od > 0 && pred.size() - od < ZpetKeSlovu && !QChar::isSpace(uchar(pred[od - 1])))
                --od;
            m_blokDelka = RozpoznaniBlok + (pred.size() - od);
            const qsizetype k = qMin<qsizetype>(kus.size() - i, RozpoznaniBlok);
            m_blok = pred.sliced(od).append(kus.sliced(i, k));
            poBloku = i + k;
            m_ocas.clear();
        } else {
            m_ocas = m_ocas.append(kus.last(qMin(kus.size(), ZpetKeSlovu))).right(ZpetKeSlovu);
        }
    }
    m_pozice += kus.size();
    if (m_prvni >= 0 && m_blok.size() >= m_blokDelka && !m_rozhodnuto)
        hledejDal(kus.sliced(poBloku));
    if (!m_platne)
        return;
    // A sequence cut by the previous piece is finished with the first bytes of this one.
    if (!m_zbytek.isEmpty()) {
        const qsizetype chybi = delkaSekvence(std::uint8_t(m_zbytek[0])) - m_zbytek.size();
        m_zbytek.append(kus.first(qMin(chybi, kus.size())));
        kus = kus.sliced(qMin(chybi, kus.size()));
        if (m_zbytek.size() < delkaSekvence(std::uint8_t(m_zbytek[0])))
            return;
        const auto* z = reinterpret_cast<const std::uint8_t*>(m_zbytek.constData());
        m_platne = platnyKus(z, z + m_zbytek.size()) >= 0;
        m_sekvenci += 1;
        m_zbytek.clear();
        if (!m_platne)
            return;
    }
    const qsizetype cele = kus.size() - NedokoncenyUtf8(kus);
    const qsizetype k = utf8Sekvenci(kus.first(cele));
    m_platne = k >= 0;
    m_sekvenci += qMax<qsizetype>(k, 0);
    if (m_platne)
        m_zbytek = kus.sliced(cele).toByteArray();
}

int StrankaZnacky(QByteArrayView zacatek)
{
    for (int kod : {KodUtf8Bom, KodUtf16LE, KodUtf16BE})
        if (zacatek.startsWith(ZnackaStranky(kod)))
            return kod;
    return -1;
}

void RozpoznaniSouboru::hledejDal(QByteArrayView kus)
{
    if (m_dalsiPosouzeno < 0) {
        // The block is complete: it decides alone when one reading leads by far.
        m_dalsiPosouzeno = 0;
        const Volba v = rozpoznej8(m_blok);
        m_blokKod = v.kod;
        m_blokCena = v.cena;
        if (v.naskok >= Rozhoduje) {
            m_rozhodnuto = true;
            return;
        }
    }
    auto mezera = [](char c) { return QChar::isSpace(uchar(c)); };
    qsizetype p = 0;
    const qsizetype n = kus.size();
    // A word the previous piece ended in.
    if (!m_slovo.isEmpty()) {
        while (p < n && !mezera(kus[p]) && m_slovo.size() < NejdelsiSlovo)
            m_slovo += kus[p++];
        if (p == n)
            return;
        m_dalsi.append(m_slovo).append(mezera(kus[p]) ? kus[p] : ' ');
        m_slovo.clear();
    }
    // Each word with a byte >= 0x80, with the space after it.
    while (p < n) {
        const qsizetype i = PrvniVysokyBajt(kus.sliced(p));
        if (i < 0)
            break;
        qsizetype od = p + i;
        while (od > p && !mezera(kus[od - 1]) && p + i - od < ZpetKeSlovu)
            --od;
        qsizetype po = p + i;
        while (po < n && !mezera(kus[po]) && po - od < NejdelsiSlovo)
            ++po;
        if (po == n) {
            m_slovo = kus.sliced(od).toByteArray();
            break;
        }
        m_dalsi.append(kus.sliced(od, po - od)).append(mezera(kus[po]) ? kus[po] : ' ');
        p = po + 1;
    }
    // Judged again each time what was gathered has doubled.
    if (m_dalsi.size() >= qMax<qsizetype>(RozpoznaniBlok, 2 * m_dalsiPosouzeno)) {
        m_dalsiPosouzeno = m_dalsi.size();
        m_rozhodnuto = m_dalsi.size() >= NejvicDalsich || rozpoznej8(vzorek()).naskok >= Rozhoduje;
    }
}

QByteArray RozpoznaniSouboru::vzorek() const
{
    return m_dalsi.isEmpty() && m_slovo.isEmpty() ? m_blok : m_blok + ' ' + m_dalsi + m_slovo;
}

bool RozpoznaniSouboru::hotovo() const
{
    return StrankaZnacky(m_zacatek) >= 0 || (!m_platne && m_rozhodnuto);
}

int RozpoznaniSouboru::kod() const
{
    if (const int z = StrankaZnacky(m_zacatek); z >= 0)
        return z;
    if (m_prvni < 0)
        return KodWin1250;
    const qsizetype sekvenci = platneUtf8() ? m_sekvenci : -1;
    if (sekvenci > MaloSekvenci)
        return KodUtf8;
    const QByteArray t = vzorek();
    // The block's reading, when nothing was gathered after it.
    const Volba v = m_blokKod >= 0 && t.size() == m_blok.size() ? Volba{m_blokKod, m_blokCena, 0} : rozpoznej8(t);
    // A few short sequences can be 8-bit letters by chance ("Tomáš…" in Windows
    // 1250 is 54 6F 6D E1 9A 85): the more Czech reading wins.
    if (sekvenci > 0 && cena(cteniUtf8(okna(t))) <= v.cena)
        return KodUtf8;
    return v.kod;
}

int RozpoznejSoubor(QByteArrayView bajty)
{
    RozpoznaniSouboru r;
    r.Pridej(bajty);
    return r.kod();
}
