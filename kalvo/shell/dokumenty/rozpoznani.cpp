#include "shell/dokumenty/rozpoznani.h"

#include "shell/dokumenty/kodovani.h"
#include "shell/dokumenty/po_kusech.h"

#include <QChar>
#include <QString>
#include <array>
#include <atomic>
#include <cstring>
#include <vector>

namespace {

// For each page, the bytes whose round trip through column 2 gives them back.
struct Sady {
    std::array<std::array<bool, 256>, 3> pripusti{};
    Sady()
    {
        const int sloupce[3][2] = {{KolWin1250, KolKamenicky}, {KolKamenicky, KolWin1250}, {KolLatin2, KolWin1250}};
        for (int k = 0; k < 3; ++k)
            for (int b = 0; b < 256; ++b) {
                const auto x = std::uint8_t(b);
                const auto [od, pres] = sloupce[k];
                pripusti[k][b] = PrevedBajt(PrevedBajt(x, od, pres), pres, od) == x;
            }
    }
};

const Sady& sady()
{
    static const Sady s;
    return s;
}

bool cesky(char16_t c)
{
    static const QString pismena = QStringLiteral("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    return pismena.contains(QChar(c));
}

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

// Does Windows 1250 admit the text with its punctuation in punctuation's places?
bool win1250SInterpunkci(QByteArrayView t, const Cteni& c)
{
    const auto& sada = sady().pripusti[0];
    bool otevreno[4] = {};   // „ ‚ “ ‘ seen as opening quotes
    // “ and ‘ open a quotation only when its closing ” or ’ follows.
    const qsizetype posledniZavirani[2] = {t.lastIndexOf('\x94'), t.lastIndexOf('\x92')};
    for (qsizetype k = 0; k < t.size(); ++k) {
        const auto b = std::uint8_t(t[k]);
        if (b < 0x80 || sada[b])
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
            ok = (n == Trida::Pismeno || n == Trida::Cislice)
                 && (p == Trida::Cislice || c.z[i - 1] == u'.'
                     || (p == Trida::Pismeno && c.pred(i, 2) != Trida::Pismeno && c.pred(i, 2) != Trida::Cislice));
            break;
        case u'§': case u'©':
            ok = (mezeraPred || p == Trida::Znamenko) && (mezeraPo || n == Trida::Cislice);
            break;
        default: break;
        }
        if (!ok)
            return false;
    }
    return true;
}

// How Czech a reading looks: a Czech letter in a plausible place 2, any other
// letter 1, a punctuation mark `znamenko` (Windows 1250 admits its punctuation
// only in punctuation's places, so there it counts as a letter does), anything
// else 0, summed over the bytes >= 0x80.
int body(QByteArrayView t, const Cteni& c, int znamenko)
{
    int v = 0;
    for (qsizetype k = 0; k < t.size(); ++k) {
        if (std::uint8_t(t[k]) < 0x80)
            continue;
        const size_t i = size_t(k) + 1;
        const char16_t z = c.z[i];
        const QChar q(z);
        if (cesky(z)) {
            const bool poMale = c.pred(i) == Trida::Pismeno && QChar(c.z[i - 1]).isLower();
            const bool naZacatku = c.pred(i) != Trida::Pismeno;
            if ((q.isUpper() && poMale) || ((z == u'ů' || z == u'ě') && naZacatku))
                continue;
            v += 2;
        } else if (q.isLetter()) {
            v += 1;
        } else if (trida(z) == Trida::Znamenko) {
            v += znamenko;
        }
    }
    return v;
}

// Well-formed UTF-8 throughout (no overlong forms, surrogates or values beyond
// U+10FFFF); eight ASCII bytes at a time where they come in runs.
bool platnyKus(const std::uint8_t* p, const std::uint8_t* const e)
{
    while (p < e) {
        if (e - p >= 8) {
            quint64 w;
            std::memcpy(&w, p, 8);
            if (!(w & 0x8080808080808080ULL)) {
                p += 8;
                continue;
            }
        }
        const std::uint8_t b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        auto pokracovani = [&](qsizetype i) { return e - p > i && (p[i] & 0xC0) == 0x80; };
        if (b >= 0xC2 && b <= 0xDF) {
            if (!pokracovani(1))
                return false;
            p += 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            if (!pokracovani(1) || !pokracovani(2) || (b == 0xE0 && p[1] < 0xA0) || (b == 0xED && p[1] > 0x9F))
                return false;
            p += 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            if (!pokracovani(1) || !pokracovani(2) || !pokracovani(3) || (b == 0xF0 && p[1] < 0x90)
                || (b == 0xF4 && p[1] > 0x8F))
                return false;
            p += 4;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int RozpoznejKod(QByteArrayView text)
{
    const auto& s = sady().pripusti;
    bool pripusti[3] = {true, true, true};
    for (char ch : text) {
        const auto b = std::uint8_t(ch);
        for (int k = 0; k < 3; ++k)
            pripusti[k] = pripusti[k] && (b < 0x80 || s[k][b]);
    }
    if (pripusti[KodWin1250])
        return KodWin1250;
    pripusti[KodWin1250] = win1250SInterpunkci(text, Cteni(text, KodWin1250));
    int nejlepsi = -1, nejvic = -1;
    for (int k = 0; k < 3; ++k) {
        if (!pripusti[k])
            continue;
        const int b = body(text, Cteni(text, k), k == KodWin1250 ? 2 : 1);
        if (b > nejvic) {
            nejvic = b;
            nejlepsi = k;
        }
    }
    return nejlepsi < 0 ? KodWin1250 : nejlepsi;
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

bool JePlatneUtf8(QByteArrayView bajty)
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
    PoKusech(kusu, [&](int i) {
        if (!platnyKus(d + od[i], d + od[i + 1]))
            platne = false;
    });
    return platne;
}

int RozpoznejSoubor(QByteArrayView bajty)
{
    if (MaBomUtf8(bajty))
        return KodUtf8;
    const qsizetype prvni = PrvniVysokyBajt(bajty);
    if (prvni < 0)
        return KodWin1250;
    if (JePlatneUtf8(bajty.sliced(prvni)))
        return KodUtf8;
    // The byte before the first high one belongs to its context.
    const qsizetype od = qMax<qsizetype>(0, prvni - 1);
    return RozpoznejKod(bajty.sliced(od, qMin<qsizetype>(bajty.size() - od, RozpoznaniBlok + 1)));
}
