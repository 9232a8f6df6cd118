#include "prevod.h"

#include "common/posix_io.h"
#include "common/zpravadlg.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void hlasChybu(int chyba, const QString& cesta)
{
    ZpravaDlg(Druh::Chyba, ChybaIO(chyba, cesta), TlOK);
}

// Every whole old record of the file.
int prectiStary(const QString& cesta, QList<TVlastniZaznam>& zaznamy)
{
    int fd = -1;
    struct stat st;
    if (const int chyba = OtevriCteni(QFile::encodeName(cesta), fd, &st))
        return chyba;
    char b[StaryZaznam::Velikost];
    int chyba = 0;
    for (off_t od = 0; od + StaryZaznam::Velikost <= st.st_size; od += StaryZaznam::Velikost) {
        ssize_t hotovo = 0;
        while (hotovo < StaryZaznam::Velikost) {
            const ssize_t r = ::pread(fd, b + hotovo, size_t(StaryZaznam::Velikost - hotovo), od + hotovo);
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0) {
                chyba = r < 0 ? errno : 0;
                break;
            }
            hotovo += r;
        }
        if (chyba || hotovo < StaryZaznam::Velikost)
            break;   // an error, or the file shrank meanwhile: whole records only
        zaznamy.append(PrevedStary(QByteArrayView(b, StaryZaznam::Velikost)));
    }
    ::close(fd);
    return chyba;
}

}  // namespace

TVlastniZaznam PrevedStary(QByteArrayView b)
{
    QByteArray cely(b.data(), qMin<qsizetype>(b.size(), StaryZaznam::Velikost));
    cely.resize(StaryZaznam::Velikost, '\0');
    const QByteArrayView v(cely);
    TVlastniZaznam z;
    z.Prepsat = v[0] != 0;
    z.Popis = CtiRetezec(v.sliced(StaryZaznam::OdPopisu, StaryZaznam::OdPred - StaryZaznam::OdPopisu));
    z.Pred = RozdelText(CtiRetezec(v.sliced(StaryZaznam::OdPred, StaryZaznam::OdZa - StaryZaznam::OdPred)));
    z.Za = RozdelText(CtiRetezec(v.sliced(StaryZaznam::OdZa, StaryZaznam::Velikost - StaryZaznam::OdZa)));
    return z;
}

bool PrevedSoubor(const QString& stary, const QString& novy)
{
    if (!QFileInfo(stary).isFile())
        return true;
    if (QFileInfo::exists(novy)) {
        const QString otazka = QStringLiteral("Soubor \r") + novy + QStringLiteral("\r")
                               + QStringLiteral("existuje, mám přidat \"vlastní\" z předchozí verze ke stávajícím?");
        if (ZpravaDlg(Druh::Potvrzeni, otazka, TlAno | TlNe) != TlAno)
            return true;
    }
    QList<TVlastniZaznam> zaznamy;
    if (const int chyba = prectiStary(stary, zaznamy)) {
        hlasChybu(chyba, stary);
        return false;
    }
    // Inserted at 2, 3, ...: after the first existing record, or appended to an empty list.
    int pozice = 2;
    if (!zaznamy.isEmpty() && !VlozZaznamy(pozice, novy, zaznamy))
        return false;
    if (::unlink(QFile::encodeName(stary).constData()) != 0) {
        hlasChybu(errno, stary);
        return false;
    }
    return true;
}

bool PrevedVlastni(const QString& adresar)
{
    for (const char* jmeno : {"/kalvo_hu", "/kalvo_pu"}) {
        const QString zaklad = adresar + QLatin1String(jmeno);
        if (!PrevedSoubor(zaklad + QStringLiteral(".dat"), zaklad + QStringLiteral(".dtn")))
            return false;
    }
    return true;
}
