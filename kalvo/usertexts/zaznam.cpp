#include "usertexts/zaznam.h"

#include "common/kodovani.h"
#include "common/posix_io.h"
#include "common/zapis.h"
#include "common/zpravadlg.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace Zaznam;

// The text must fit the field and hold only Windows-1250 characters (checked before).
void zapisRetezec(char* pole, QStringView text)
{
    pole[0] = char(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        pole[1 + i] = char(UnicodeNaWin1250(text[i].unicode()));
}

// The first character of text that Windows 1250 lacks, as a message; empty when none.
QString chybejiciZnak(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (UnicodeNaWin1250(text[i].unicode()) >= 0)
            continue;
        char32_t c = text[i].unicode();
        qsizetype delka = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            delka = 2;
        }
        return QStringLiteral("Znak „%1“ (U+%2) nelze uložit do vlastního textu:\r"
                              "kódování Windows 1250 ho nemá. Záznam nebyl uložen.")
            .arg(text.mid(i, delka).toString(),
                 QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper());
    }
    return {};
}

void hlasChybu(int chyba, const QString& cesta)
{
    ZpravaDlg(Druh::Chyba, ChybaIO(chyba, cesta), TlOK);
}

// Opens the file for reading; 0 with fd = -1 when it does not exist.
int otevri(const QString& cesta, int& fd, qint64& velikost)
{
    struct stat st;
    const int chyba = OtevriCteni(QFile::encodeName(cesta), fd, &st);
    if (chyba)
        return chyba == ENOENT ? 0 : chyba;
    velikost = st.st_size;
    return 0;
}

// Every whole record of the file (none when it does not exist).
int prectiZaznamy(const QString& cesta, QByteArray& obsah)
{
    obsah.clear();
    int fd = -1;
    qint64 velikost = 0;
    int chyba = otevri(cesta, fd, velikost);
    if (chyba || fd < 0)
        return chyba;
    chyba = PrectiRozsah(fd, 0, velikost / Velikost * Velikost, obsah);
    ::close(fd);
    obsah.resize(obsah.size() / Velikost * Velikost);
    return chyba;
}

bool zapis(const QString& cesta, const QByteArray& obsah)
{
    const int chyba = ZapisSoukrome(cesta, obsah);
    if (chyba)
        hlasChybu(chyba, cesta);
    return chyba == 0;
}

bool naBajty(const TVlastniZaznam& z, QByteArray& b)
{
    QString chyba;
    b = ZaznamNaBajty(z, &chyba);
    if (b.isEmpty())
        ZpravaDlg(Druh::Chyba, chyba, TlOK);
    return !b.isEmpty();
}

}  // namespace

QString SpojUseky(const Useky& u)
{
    QString t;
    for (const QString& s : u)
        t += s;
    return t;
}

Useky RozdelText(QStringView text)
{
    Useky u;
    for (int k = 0; k < Useku; ++k)
        u[k] = text.mid(qsizetype(k) * UsekZnaku, k + 1 < Useku ? UsekZnaku : -1).toString();
    return u;
}

QString CtiRetezec(QByteArrayView pole)
{
    if (pole.isEmpty())
        return {};
    const qsizetype delka = qMin<qsizetype>(std::uint8_t(pole[0]), pole.size() - 1);
    QString t(delka, Qt::Uninitialized);
    for (qsizetype i = 0; i < delka; ++i)
        t[i] = QChar(Win1250NaUnicode(std::uint8_t(pole[1 + i])));
    return t;
}

TVlastniZaznam ZaznamZBajtu(QByteArrayView b)
{
    QByteArray cely(b.data(), qMin<qsizetype>(b.size(), Velikost));
    cely.resize(Velikost, '\0');
    TVlastniZaznam z;
    z.Prepsat = cely[0] != 0;
    z.Popis = CtiRetezec(QByteArrayView(cely).sliced(OdPopisu, PolePopisu));
    for (int k = 0; k < Useku; ++k) {
        z.Pred[k] = CtiRetezec(QByteArrayView(cely).sliced(OdPred + k * PoleUseku, PoleUseku));
        z.Za[k] = CtiRetezec(QByteArrayView(cely).sliced(OdZa + k * PoleUseku, PoleUseku));
    }
    return z;
}

QByteArray ZaznamNaBajty(const TVlastniZaznam& z, QString* chyba)
{
    const QStringView popis = QStringView(z.Popis).left(PopisZnaku);
    QString zprava = chybejiciZnak(popis);
    for (int k = 0; k < Useku && zprava.isEmpty(); ++k) {
        for (const QString* s : {&z.Pred[k], &z.Za[k]}) {
            if (s->size() > UsekZnaku) {
                zprava = QStringLiteral("Text je delší, než vlastní položka pojme (%1 znaků).\r"
                                        "Záznam nebyl uložen.").arg(TextZnaku);
                break;
            }
            zprava = chybejiciZnak(*s);
            if (!zprava.isEmpty())
                break;
        }
    }
    if (!zprava.isEmpty()) {
        if (chyba)
            *chyba = zprava;
        return {};
    }
    QByteArray b(Velikost, '\0');
    b[0] = z.Prepsat ? 1 : 0;
    zapisRetezec(b.data() + OdPopisu, popis);
    for (int k = 0; k < Useku; ++k) {
        zapisRetezec(b.data() + OdPred + k * PoleUseku, z.Pred[k]);
        zapisRetezec(b.data() + OdZa + k * PoleUseku, z.Za[k]);
    }
    return b;
}

int PocetZaznamu(const QString& cesta)
{
    struct stat st;
    if (::stat(QFile::encodeName(cesta).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return int(qMin<qint64>(st.st_size / Velikost, INT_MAX));
}

bool CtiZaznam(int& pozice, const QString& cesta, TVlastniZaznam& z)
{
    z = TVlastniZaznam();
    int fd = -1;
    qint64 velikost = 0;
    int chyba = otevri(cesta, fd, velikost);
    const qint64 pocet = velikost / Velikost;
    if (pozice > pocet)
        pozice = int(pocet);
    if (pozice <= 0)
        pozice = 1;
    if (!chyba && fd >= 0 && pocet > 0) {
        QByteArray b;
        chyba = PrectiRozsah(fd, qint64(pozice - 1) * Velikost, Velikost, b);
        if (!chyba)
            z = ZaznamZBajtu(b);
    }
    if (fd >= 0)
        ::close(fd);
    if (chyba)
        hlasChybu(chyba, cesta);
    return chyba == 0;
}

namespace {
// The whole records of the file for a change at pozice, which is corrected to 1..N + 1.
bool nactiKZapisu(const QString& cesta, int& pozice, QByteArray& obsah, int& pocet)
{
    if (const int chyba = prectiZaznamy(cesta, obsah)) {
        hlasChybu(chyba, cesta);
        return false;
    }
    pocet = int(obsah.size() / Velikost);
    if (pozice > pocet)
        pozice = pocet + 1;
    if (pozice < 1)
        pozice = 1;
    return true;
}
}  // namespace

bool VlozZaznamy(int& pozice, const QString& cesta, const QList<TVlastniZaznam>& zaznamy)
{
    QByteArray nove;
    for (const TVlastniZaznam& z : zaznamy) {
        QByteArray b;
        if (!naBajty(z, b))
            return false;
        nove += b;
    }
    QByteArray obsah;
    int pocet = 0;
    if (!nactiKZapisu(cesta, pozice, obsah, pocet))
        return false;
    obsah.insert(qsizetype(pozice - 1) * Velikost, nove);
    return zapis(cesta, obsah);
}

bool VlozZaznam(int& pozice, const QString& cesta, const TVlastniZaznam& z)
{
    return VlozZaznamy(pozice, cesta, {z});
}

bool PrepisZaznam(int& pozice, const QString& cesta, const TVlastniZaznam& z)
{
    QByteArray b;
    if (!naBajty(z, b))
        return false;
    QByteArray obsah;
    int pocet = 0;
    if (!nactiKZapisu(cesta, pozice, obsah, pocet))
        return false;
    obsah.replace(qsizetype(pozice - 1) * Velikost, pozice > pocet ? 0 : Velikost, b);
    return zapis(cesta, obsah);
}

bool SmazZaznam(int& pozice, const QString& cesta)
{
    QByteArray obsah;
    if (const int chyba = prectiZaznamy(cesta, obsah)) {
        hlasChybu(chyba, cesta);
        return false;
    }
    const int pocet = int(obsah.size() / Velikost);
    if (pozice > pocet || pozice < 1)
        return true;
    obsah.remove(qsizetype(pozice - 1) * Velikost, Velikost);
    if (!zapis(cesta, obsah))
        return false;
    if (pozice > pocet - 1)
        pozice = pocet - 1;
    return true;
}
