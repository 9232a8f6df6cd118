// libFuzzer target: loading a file of any bytes, with recognition or in a given code
// page. The text is well-formed UTF-8 with '\r' line breaks only; recognition piece by
// piece agrees with recognition of the whole; the file read in small pieces gives the
// text and counts of the whole conversion; and a text loaded without look-alikes or
// broken sequences saves into bytes that load as the same text, which for the 8-bit
// pages and UTF-8 are the file's own bytes with every line end of the kind kept.
// Input: one byte (code page, piece size), then the file's bytes.
#include "common/kodovani.h"
#include "fuzztest.h"
#include "shell/dokumenty/nacteni.h"
#include "shell/dokumenty/rozpoznani.h"
#include "shell/dokumenty/ulozeni.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

void Zapis(const QString& cesta, QByteArrayView data)
{
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data.data(), data.size()) != data.size())
        std::abort();
}

// CR LF, LF and CR each as one line end of the kind konce.
QByteArray Konce(QByteArrayView b, int konce)
{
    const QByteArrayView konec = konce == KonceLf ? "\n" : "\r\n";
    QByteArray r;
    r.reserve(b.size() * 2);
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i] == '\r' || b[i] == '\n') {
            if (b[i] == '\r' && i + 1 < b.size() && b[i + 1] == '\n')
                ++i;
            r += konec;
        } else {
            r += b[i];
        }
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const int kody[] = {KodRozpoznat, KodRozpoznat, KodWin1250, KodKamenicky, KodLatin2,
                               KodUtf8,      KodIso88592,  KodUtf8Bom, KodUtf16LE,   KodUtf16BE};
    const int kod = kody[data[0] % 10];
    const qsizetype kus = 4 + data[0] / 10;   // small pieces: every border is met
    const QByteArrayView bajty(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);

    const Nacteni cele = PrevedNacteni(bajty, kod);
    OVER(KodovaStrankaCislo(cele.kod) && cele.kod != KodRozpoznat);
    OVER(kod == KodRozpoznat || cele.kod == kod || (JeUtf8(kod) && JeUtf8(cele.kod)));
    OVER(!JeUtf8(cele.kod) || (cele.kod == KodUtf8Bom) == MaBomUtf8(bajty));
    OVER(JePlatneUtf8(cele.text));
    OVER(!cele.text.contains('\n'));
    OVER(cele.nuly == cele.text.contains('\0'));

    if (kod == KodRozpoznat) {
        OVER(JeUtf8(cele.kod) ? JeUtf8(RozpoznejSoubor(bajty)) : cele.kod == RozpoznejSoubor(bajty));
        RozpoznaniSouboru r;
        for (qsizetype od = 0; od < bajty.size() && !r.hotovo(); od += kus)
            r.Pridej(bajty.sliced(od, qMin(kus, bajty.size() - od)));
        OVER(JeUtf8(cele.kod) ? JeUtf8(r.kod()) : r.kod() == cele.kod);
    }

    static QTemporaryDir dir;
    const QString cesta = dir.filePath(QStringLiteral("soubor.txt"));
    Zapis(cesta, bajty);
    QByteArray text;
    qint64 posledni = 0;
    const auto prijmi = [&](QByteArrayView k, qint64 precteno) {
        OVER(!k.isEmpty() && precteno >= posledni && precteno <= bajty.size());
        posledni = precteno;
        text.append(k);
    };
    int znovu = 0;
    const auto odZacatku = [&] {
        text.clear();
        posledni = 0;
        ++znovu;
    };
    Nacteni poKusech;
    OVER(NactiSouborPoKusech(cesta, kod, prijmi, odZacatku, poKusech, kus) == 0);
    OVER(znovu <= 1 && (znovu == 0 || kod == KodRozpoznat));
    OVER(text == cele.text);
    OVER(poKusech.kod == cele.kod && poKusech.nuly == cele.nuly);
    OVER(poKusech.zmeneno == cele.zmeneno && poKusech.neplatne == cele.neplatne);
    OVER(poKusech.crlf == cele.crlf && poKusech.lf == cele.lf && poKusech.cr == cele.cr);

    if (cele.zmeneno == 0 && cele.neplatne == 0) {
        const Ulozeni u = PrevedUlozeni(cele.text, cele.kod, cele.konce());
        OVER(u.chybi.isEmpty());
        OVER(PrevedNacteni(u.bajty, cele.kod).text == cele.text);
        if (!JeUtf16(cele.kod))
            OVER(u.bajty == Konce(bajty, cele.konce()));
    }
    return 0;
}
