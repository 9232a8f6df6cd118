// libFuzzer target: a damaged record file must read without crashing, each field
// must be read from its own bytes only, every record read must store again and read
// back the same, and a write must keep the whole records it does not touch.
// Input: the file's bytes.
#include "common/zpravadlg.h"
#include "fuzztest.h"
#include "usertexts/zaznam.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace {

QByteArray Cti(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Zapis(const QString& cesta, const QByteArray& data)
{
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        std::abort();
}

// The field alone in a heap block of its exact size: the sanitizer stops a read past it.
QString PoleSamo(const QByteArray& zaznam, int od, int velikost)
{
    std::unique_ptr<char[]> kopie(new char[size_t(velikost)]);
    std::memcpy(kopie.get(), zaznam.constData() + od, size_t(velikost));
    return CtiRetezec(QByteArrayView(kopie.get(), velikost));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const bool seam = (ZpravaSeam::Skriptuj({}), true);
    (void)seam;
    const QByteArray soubor(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString cesta = dir.filePath(QStringLiteral("kalvo_hu.dtn"));
    Zapis(cesta, soubor);

    const int pocet = PocetZaznamu(cesta);
    OVER(pocet == int(size / 20112));
    for (int i = 0; i <= pocet + 1; ++i) {
        int p = i;
        TVlastniZaznam z;
        OVER(CtiZaznam(p, cesta, z));
        OVER(p == qBound(1, i, qMax(pocet, 1)));
        if (pocet == 0) {
            OVER(z == TVlastniZaznam());
            continue;
        }
        const QByteArray b = soubor.mid(qsizetype(p - 1) * 20112, 20112);
        OVER(z.Prepsat == (b[0] != 0));
        OVER(z.Popis.size() <= 30 && z.Popis == PoleSamo(b, 1, 31));
        for (int k = 0; k < 40; ++k) {
            OVER(z.Pred[k].size() <= 250 && z.Pred[k] == PoleSamo(b, 32 + k * 251, 251));
            OVER(z.Za[k].size() <= 250 && z.Za[k] == PoleSamo(b, 10072 + k * 251, 251));
        }
        QString chyba;
        const QByteArray znovu = ZaznamNaBajty(z, &chyba);
        OVER(chyba.isEmpty() && znovu.size() == 20112);
        OVER(ZaznamZBajtu(znovu) == z);
    }

    // Insert and delete around the damaged records: theirs stay byte for byte.
    const QByteArray cele = soubor.left(qsizetype(pocet) * 20112);
    const QByteArray novy = ZaznamNaBajty(TVlastniZaznam());
    int p = size % 3 == 0 ? 1 : pocet + 1;
    OVER(VlozZaznam(p, cesta, TVlastniZaznam()));
    const QByteArray po = Cti(cesta);
    OVER(po == cele.left(qsizetype(p - 1) * 20112) + novy + cele.mid(qsizetype(p - 1) * 20112));
    OVER(SmazZaznam(p, cesta));
    OVER(Cti(cesta) == cele);
    OVER(ZpravaSeam::Zaznamy().isEmpty());
    return 0;
}
