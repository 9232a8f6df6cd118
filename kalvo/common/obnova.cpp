#include "common/obnova.h"

#include "common/posix_io.h"

#include <QCryptographicHash>
#include <QFile>
#include <QScopeGuard>
#include <QList>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// Version 1 journals have no state line: their file's state cannot be told.
constexpr QByteArrayView Hlavicka1 = "kalvo-obnova 1\n";
constexpr QByteArrayView Hlavicka = "kalvo-obnova 2\n";
constexpr qsizetype NejvetsiHlavicka = 16384;
// The state line right after the first line: size, mtime, ctime, fixed width so that
// each write of the save can overwrite it in place.
constexpr qsizetype DelkaStavu = 20 + 1 + 20 + 1 + 9 + 1 + 20 + 1 + 9;
constexpr QByteArrayView Odlozeny = ".odlozena";

QByteArray nazevDeniku(const QByteArray& cil)
{
    return QCryptographicHash::hash(cil, QCryptographicHash::Sha1).toHex() + ".zaloha";
}

QByteArray stavSouboru(const struct stat& st)
{
    auto c = [](quint64 v, int sirka) { return QByteArray::number(v).rightJustified(sirka, '0'); };
    return c(quint64(st.st_size), 20) + ' ' + c(quint64(st.st_mtim.tv_sec), 20) + '.'
           + c(quint64(st.st_mtim.tv_nsec), 9) + ' ' + c(quint64(st.st_ctim.tv_sec), 20) + '.'
           + c(quint64(st.st_ctim.tv_nsec), 9);
}

// The journal folder and the private one it lies in (the editor's own folder there).
int pripravSlozku(const QByteArray& slozka)
{
    const int chyba = VytvorSoukromouSlozku(slozka.left(slozka.lastIndexOf('/')));
    return chyba ? chyba : VytvorSoukromouSlozku(slozka);
}

struct Denik {
    QByteArray cil;
    quint64 ino = 0;
    mode_t mode = 0;
    qint64 staryVel = -1;
    QByteArray staryOtisk;
    qint64 novyVel = -1;
    QByteArray novyOtisk;
    QByteArray stav;         // the file as the save's last write left it; empty in version 1
    qsizetype zacatek = 0;   // where the old contents start in the journal file
};

QByteArray hlavicka(const Denik& d)
{
    return Hlavicka.toByteArray() + d.stav + '\n' + d.cil.toHex() + '\n' + QByteArray::number(d.ino) + '\n'
           + QByteArray::number(uint(d.mode), 8) + '\n' + QByteArray::number(d.staryVel) + ' ' + d.staryOtisk
           + '\n' + QByteArray::number(d.novyVel) + ' ' + d.novyOtisk + "\n\n";
}

bool cislo(const QByteArray& t, int zaklad, qint64& v)
{
    if (t.isEmpty() || t.size() > 20 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    bool ok = false;
    v = t.toLongLong(&ok, zaklad);
    return ok && v >= 0;
}

bool velikostOtisk(const QByteArray& radek, qint64& vel, QByteArray& o)
{
    const QList<QByteArray> c = radek.split(' ');
    if (c.size() != 2 || c.at(1).size() != 40 || !cislo(c.at(0), 10, vel))
        return false;
    o = c.at(1);
    return true;
}

// The journal's header, as outside input: any deviation makes it unreadable.
bool rozeber(QByteArrayView zacatek, qint64 velikostSouboru, Denik& d)
{
    const bool s_stavem = zacatek.startsWith(Hlavicka);
    if (!s_stavem && !zacatek.startsWith(Hlavicka1))
        return false;
    const qsizetype konec = zacatek.indexOf("\n\n");
    if (konec < 0)
        return false;
    QList<QByteArray> r = zacatek.sliced(Hlavicka.size(), konec - Hlavicka.size()).toByteArray().split('\n');
    if (s_stavem) {
        // A torn state line reads as a state no file has.
        d.stav = r.isEmpty() ? QByteArray() : r.takeFirst();
        if (d.stav.size() != DelkaStavu)
            d.stav = "?";
    }
    qint64 ino = 0, mode = 0;
    if (r.size() != 5 || r.at(0).isEmpty() || !cislo(r.at(1), 10, ino) || !cislo(r.at(2), 8, mode) || mode > 07777
        || !velikostOtisk(r.at(3), d.staryVel, d.staryOtisk) || !velikostOtisk(r.at(4), d.novyVel, d.novyOtisk))
        return false;
    d.cil = QByteArray::fromHex(r.at(0));
    d.ino = quint64(ino);
    d.mode = mode_t(mode);
    d.zacatek = konec + 2;
    return velikostSouboru == d.zacatek + d.staryVel;
}

// The header of the journal behind fd, whose file has velikost bytes.
bool ctiHlavicku(int fd, qint64 velikost, Denik& d)
{
    QByteArray zacatek;
    d = Denik();
    return PrectiRozsah(fd, 0, NejvetsiHlavicka, zacatek) == 0 && rozeber(zacatek, velikost, d);
}

// The journal of the file at cesta in the first folder that has one, its header
// checked against the file's name. fd stays open for reading the old contents.
bool najdi(const QString& cesta, QByteArray& cil, QByteArray& soubor, Denik& d, int& fd)
{
    char skutecna[PATH_MAX];
    if (!::realpath(QFile::encodeName(cesta).constData(), skutecna))
        return false;
    cil = skutecna;
    struct stat sc;
    if (::stat(cil.constData(), &sc) != 0 || !S_ISREG(sc.st_mode))
        return false;
    for (const QByteArray& slozka : SlozkyObnovy()) {
        soubor = slozka + '/' + nazevDeniku(cil);
        struct stat sj;
        if (OtevriCteni(soubor, fd, &sj, true) != 0)
            continue;
        if (ctiHlavicku(fd, sj.st_size, d) && d.cil == cil)
            return true;
        ::close(fd);
        fd = -1;
    }
    return false;
}

// Journals nobody came back for in StariDenikuDni days go, in every journal folder.
void uklidStare()
{
    const qint64 hranice = qint64(::time(nullptr)) - qint64(StariDenikuDni) * 24 * 3600;
    for (const QByteArray& slozka : SlozkyObnovy()) {
        DIR* dir = ::opendir(slozka.constData());
        if (!dir)
            continue;
        QList<QByteArray> stare;
        while (const dirent* e = ::readdir(dir)) {
            const QByteArrayView jmeno(e->d_name);
            if (!jmeno.endsWith(".zaloha") && !jmeno.endsWith(Odlozeny))
                continue;
            const QByteArray cesta = slozka + '/' + jmeno.toByteArray();
            struct stat st;
            if (::lstat(cesta.constData(), &st) == 0 && S_ISREG(st.st_mode) && qint64(st.st_mtime) < hranice)
                stare << cesta;
        }
        ::closedir(dir);
        for (const QByteArray& c : stare)
            ::unlink(c.constData());
    }
}

// A save in place may have left the file writable for its owner; give it back its mode.
void vratMode(int fd, const Denik& d)
{
    struct stat st;
    if (::fstat(fd, &st) == 0 && (st.st_mode & 07777) == (d.mode | S_IWUSR) && (st.st_mode & 07777) != d.mode)
        ::fchmod(fd, d.mode);
}

// The digest of bytes [od, od + n) of the file behind fd, read a piece at a time.
bool otiskRozsahu(int fd, qint64 od, qint64 n, const QByteArray& ocekavany)
{
    OtiskObsahu o;
    return PrectiPoKusech(fd, od, n, o.Zapis()) == 0 && o.hex() == ocekavany;
}

// The journal with its old contents checked whole; fd stays open on it.
bool nactiDenik(const QString& cesta, QByteArray& cil, QByteArray& soubor, Denik& d, int& fd)
{
    if (!najdi(cesta, cil, soubor, d, fd))
        return false;
    if (otiskRozsahu(fd, d.zacatek, d.staryVel, d.staryOtisk))
        return true;
    ::close(fd);
    fd = -1;
    return false;
}

// The journal's old contents into the file behind f, from the start.
int prepisZDeniku(int j, const Denik& d, int f, const PoZapisu& po)
{
    return Prepis(f, [&](const ZapisKusu& zapis) { return PrectiPoKusech(j, d.zacatek, d.staryVel, zapis); }, po);
}

}  // namespace

QByteArray SlozkaStavu()
{
    QByteArray zaklad = qgetenv("XDG_STATE_HOME");
    if (!zaklad.startsWith('/')) {
        QByteArray domov = qgetenv("HOME");
        if (!domov.startsWith('/')) {
            const passwd* pw = ::getpwuid(::geteuid());
            domov = pw && pw->pw_dir ? QByteArray(pw->pw_dir) : QByteArray("/tmp");
        }
        zaklad = domov + "/.local/state";
    }
    while (zaklad.size() > 1 && zaklad.endsWith('/'))
        zaklad.chop(1);
    return zaklad + "/kalvo";
}

QByteArray SlozkaObnovy() { return SlozkaStavu() + "/obnova"; }

QList<QByteArray> SlozkyObnovy()
{
    QList<QByteArray> v{SlozkaObnovy()};
    const QByteArray beh = qgetenv("XDG_RUNTIME_DIR");
    if (beh.startsWith('/'))
        v << beh + "/kalvo/obnova";
    v << SlozkaDocasnaUzivatele() + "/obnova";
    return v;
}

int OtiskObsahu::Pridej(QByteArrayView kus)
{
    m_sha1.addData(kus);
    m_velikost += kus.size();
    return 0;
}

int ZalozDenik(const QByteArray& cil, const struct stat& st, int fd, const OtiskObsahu& novy, QByteArray& denik)
{
    struct stat ted;
    if (::fstat(fd, &ted) != 0)
        return errno;
    Denik d;
    d.cil = cil;
    d.ino = quint64(st.st_ino);
    d.mode = st.st_mode & 07777;
    d.staryVel = ted.st_size;
    d.staryOtisk = QByteArray(40, '0');   // the header's length is known before the old contents are read
    d.novyVel = novy.velikost();
    d.novyOtisk = novy.hex();
    d.stav = stavSouboru(st);
    const qsizetype zacatek = hlavicka(d).size();
    // A folder that cannot take it (read-only, full, someone else's) passes it on;
    // the file itself failing to be read ends the save.
    for (const QByteArray& slozka : SlozkyObnovy()) {
        if (pripravSlozku(slozka) != 0)
            continue;
        denik = slozka + '/' + nazevDeniku(cil);
        UklidDocasne(denik);
        QByteArray docasny;
        const int j = NovyDocasny(denik, 0600, docasny);
        if (j < 0)
            continue;
        OtiskObsahu stary;
        off_t od = off_t(zacatek);
        int zapis = 0;
        const int cteni = PrectiPoKusech(fd, 0, d.staryVel, [&](QByteArrayView kus) {
            stary.Pridej(kus);
            zapis = ZapisVse(j, kus, od);
            od += off_t(kus.size());
            return zapis;
        });
        int chyba = cteni;
        if (!chyba) {
            d.staryOtisk = stary.hex();
            chyba = ZapisVse(j, hlavicka(d));
        }
        if (!chyba)
            chyba = Synchronizuj(j);
        if (::close(j) != 0 && !chyba)
            chyba = errno;
        // The final name marks the journal complete.
        if (!chyba && ::rename(docasny.constData(), denik.constData()) != 0)
            chyba = errno;
        if (chyba) {
            ::unlink(docasny.constData());
            if (cteni && cteni != zapis) {
                denik.clear();
                return cteni;
            }
            continue;
        }
        SynchronizujSlozku(denik);
        return 0;
    }
    denik.clear();
    return ChybiMistoDeniku;
}

int VratZDeniku(const QByteArray& denik, int fd, const PoZapisu& po)
{
    int j = -1;
    struct stat sj;
    if (const int chyba = OtevriCteni(denik, j, &sj, true))
        return chyba;
    Denik d;
    const int chyba = ctiHlavicku(j, sj.st_size, d) ? prepisZDeniku(j, d, fd, po) : EINVAL;
    ::close(j);
    return chyba;
}

void ZaznamenejStav(const QByteArray& denik, int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return;
    const int j = ::open(denik.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (j < 0)
        return;
    ZapisVse(j, stavSouboru(st), off_t(Hlavicka.size()));
    ::close(j);
}

void ZrusDenik(const QByteArray& denik)
{
    if (::unlink(denik.constData()) == 0)
        SynchronizujSlozku(denik);
}

void ZrusStaryDenik(const QByteArray& cil)
{
    for (const QByteArray& slozka : SlozkyObnovy())
        ZrusDenik(slozka + '/' + nazevDeniku(cil));
}

StavUlozeni NedokonceneUlozeni(const QString& cesta)
{
    uklidStare();
    QByteArray cil, soubor;
    Denik d;
    int j = -1;
    if (!nactiDenik(cesta, cil, soubor, d, j))
        return BezDeniku;
    ::close(j);
    int f = -1;
    struct stat st;
    if (OtevriCteni(cil, f, &st) != 0)
        return BezDeniku;
    const bool hotovo = (st.st_size == d.staryVel && otiskRozsahu(f, 0, d.staryVel, d.staryOtisk))
                        || (st.st_size == d.novyVel && otiskRozsahu(f, 0, d.novyVel, d.novyOtisk));
    if (hotovo) {
        vratMode(f, d);
        ZrusDenik(soubor);
    }
    ::close(f);
    if (hotovo)
        return BezDeniku;
    // Another inode, size or time than the save's last write left: written since.
    return quint64(st.st_ino) == d.ino && d.stav == stavSouboru(st) ? Preruseno : Zmeneno;
}

void OdlozDenik(const QString& cesta)
{
    QByteArray cil, soubor;
    Denik d;
    int fd = -1;
    if (!najdi(cesta, cil, soubor, d, fd))
        return;
    ::close(fd);
    const QByteArray stranou = soubor + '.' + QByteArray::number(qint64(::time(nullptr))) + Odlozeny.toByteArray();
    if (::rename(soubor.constData(), stranou.constData()) == 0)
        SynchronizujSlozku(soubor);
}

int ObnovUlozeni(const QString& cesta)
{
    QByteArray cil, soubor;
    Denik d;
    int j = -1;
    if (!nactiDenik(cesta, cil, soubor, d, j))
        return ENOENT;
    const auto zavri = qScopeGuard([&] { ::close(j); });
    int chyba = 0;
    int f = ::open(cil.constData(), O_RDWR | O_CLOEXEC);
    struct stat st;
    if (f < 0 && errno == EACCES && ::stat(cil.constData(), &st) == 0
        && ::chmod(cil.constData(), d.mode | S_IWUSR) == 0) {
        f = ::open(cil.constData(), O_RDWR | O_CLOEXEC);
        if (f < 0) {
            chyba = errno;
            ::chmod(cil.constData(), st.st_mode & 07777);
            return chyba;
        }
    }
    if (f < 0)
        return errno;
    // Recorded as it goes, so that a restore cut off in turn is offered again.
    chyba = prepisZDeniku(j, d, f, [&] {
        if (d.stav.size() == DelkaStavu)
            ZaznamenejStav(soubor, f);
    });
    if (!chyba) {
        vratMode(f, d);
        ZrusDenik(soubor);
    }
    ::close(f);
    return chyba;
}
