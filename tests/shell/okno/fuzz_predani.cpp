// libFuzzer target: the frame a second start sends with its file names. A frame that
// reads is exactly the frame of the names read; any list of names makes a frame that
// reads back as the same names.
// Input: the frame's bytes; the same bytes cut at each NUL are also taken as names.
#include "fuzztest.h"
#include "shell/okno/jedina_instance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray ramec(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<QByteArray> jmena;
    if (CtiPredani(ramec, jmena))
        OVER(ZpravaPredani(jmena) == ramec);
    else
        OVER(jmena.isEmpty() || ZpravaPredani(jmena) != ramec);

    const QList<QByteArray> dana = ramec.split('\0');
    QList<QByteArray> zpet;
    OVER(CtiPredani(ZpravaPredani(dana), zpet));
    OVER(zpet == dana);
    return 0;
}
