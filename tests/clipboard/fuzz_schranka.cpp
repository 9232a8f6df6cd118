// libFuzzer target: an entry file of the clipboard history holding any bytes. It reads
// as well-formed UTF-8 with '\r' line breaks; the text read stores and reads back the
// same; and a Windows-1250 file with CR LF line ends stores back byte for byte.
// Input: the file's bytes.
#include "clipboard/zaznamy.h"
#include "fuzztest.h"
#include "shell/dokumenty/rozpoznani.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

void Zapis(const QString& cesta, QByteArrayView data)
{
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data.data(), data.size()) != data.size())
        std::abort();
}

// Every line break is CR LF.
bool JenCrLf(QByteArrayView b)
{
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i] == '\n' && (i == 0 || b[i - 1] != '\r'))
            return false;
        if (b[i] == '\r' && (i + 1 == b.size() || b[i + 1] != '\n'))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QByteArrayView soubor(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString cesta = SouborSchranky(dir.path(), 1);
    Zapis(cesta, soubor);

    QByteArray text;
    OVER(CtiZaznam(cesta, text) == 0);
    OVER(JePlatneUtf8(text));
    OVER(!text.contains('\n'));

    const QByteArray znovu = ZakodujZaznam(text);
    if (!soubor.startsWith("\xEF\xBB\xBF") && JenCrLf(soubor))
        OVER(znovu == soubor);
    Zapis(cesta, znovu);
    QByteArray podruhe;
    OVER(CtiZaznam(cesta, podruhe) == 0);
    OVER(podruhe == text);
    return 0;
}
