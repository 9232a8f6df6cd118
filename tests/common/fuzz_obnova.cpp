// libFuzzer target: a save journal of any bytes beside its file. A journal that is
// offered restores exactly the old contents it holds and is then gone; one that is not
// offered leaves the file as it was, and is removed only when the file already holds
// its old or its new contents.
// Input: one byte (what the file holds: other text, the journal's old contents, the
// new contents), then the journal. In the journal's header (up to the first empty
// line) "@C" stands for the file's path in hex, "@I" for its inode, "@V" and "@O" for
// the size and checksum of the old contents after the header, "@N" for the size and
// checksum of the new contents; a fuzzer could not write them itself.
#include "common/obnova.h"
#include "fuzztest.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Novy("nový obsah\n");
const QByteArray Jiny("obsah změněný jiným programem\n");

void Zapis(const QByteArray& cesta, QByteArrayView data)
{
    QFile f(QFile::decodeName(cesta));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data.data(), data.size()) != data.size())
        std::abort();
}

QByteArray Cti(const QByteArray& cesta)
{
    QFile f(QFile::decodeName(cesta));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Existuje(const QByteArray& cesta)
{
    struct stat st;
    return ::lstat(cesta.constData(), &st) == 0;
}

QByteArray Otisk(QByteArrayView b)
{
    return QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static QTemporaryDir dir;
    static const QByteArray soubor = [] {
        qputenv("XDG_STATE_HOME", QFile::encodeName(dir.path()));
        return QFile::encodeName(dir.filePath(QStringLiteral("soubor.txt")));
    }();
    // The journal's own path, as the writer names it.
    static const QByteArray denik = [] {
        Zapis(soubor, "x");
        struct stat st;
        QByteArray d;
        OtiskObsahu y;
        y.Pridej("y");
        QFile x(QFile::decodeName(soubor));
        OVER(x.open(QIODevice::ReadOnly) && ::stat(soubor.constData(), &st) == 0
             && ZalozDenik(soubor, st, x.handle(), y, d) == 0);
        return d;
    }();

    const QByteArrayView vstup(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    const qsizetype konec = vstup.indexOf("\n\n");
    const QByteArray telo = konec < 0 ? QByteArray() : vstup.sliced(konec + 2).toByteArray();
    ::chmod(soubor.constData(), 0600);
    const QByteArray obsah = data[0] % 3 == 0 ? Jiny : data[0] % 3 == 1 ? telo : Novy;
    Zapis(soubor, obsah);
    struct stat st;
    OVER(::stat(soubor.constData(), &st) == 0);
    QByteArray hlava = (konec < 0 ? vstup : vstup.first(konec)).toByteArray();
    hlava.replace("@C", soubor.toHex())
        .replace("@I", QByteArray::number(quint64(st.st_ino)))
        .replace("@V", QByteArray::number(telo.size()))
        .replace("@O", Otisk(telo))
        .replace("@N", QByteArray::number(Novy.size()) + ' ' + Otisk(Novy));
    Zapis(denik, konec < 0 ? hlava : hlava + "\n\n" + telo);

    if (NedokonceneUlozeni(QFile::decodeName(soubor))) {
        OVER(Existuje(denik));
        OVER(Cti(soubor) == obsah);
        OVER(ObnovUlozeni(QFile::decodeName(soubor)) == 0);
        OVER(Cti(soubor) == telo);
        OVER(!Existuje(denik));
    } else {
        OVER(Cti(soubor) == obsah);
        OVER(Existuje(denik) || obsah == telo || obsah == Novy);
        OVER(ObnovUlozeni(QFile::decodeName(soubor)) != 0 || !Existuje(denik));
    }
    ::unlink(denik.constData());
    return 0;
}
