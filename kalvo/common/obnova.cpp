#include "common/obnova.h"

#include "common/posix_io.h"

#include <QCryptographicHash>
#include <QFile>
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

// A checksum against damage of the journal or a torn write, not against forgery.
QByteArray otisk(QByteArrayView bajty)
{
    return QCryptographicHash::hash(bajty, QCryptographicHash::Sha1).toHex();
}

QByteArray nazevDeniku(const QByteArray& cil)
{
    return otisk(cil) + ".zaloha";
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
        QByteArray zacatek(NejvetsiHlavicka, Qt::Uninitialized);
        const ssize_t n = ::pread(fd, zacatek.data(), size_t(zacatek.size()), 0);
        d = Denik();
        if (n > 0 && rozeber(QByteArrayView(zacatek).first(n), sj.st_size, d) && d.cil == cil)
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

// The journal with its old contents, checked whole.
bool nactiDenik(const QString& cesta, QByteArray& cil, QByteArray& soubor, Denik& d, QByteArray& stary)
{
    int fd = -1;
    if (!najdi(cesta, cil, soubor, d, fd))
        return false;
    QByteArray obsah;
    const int chyba = PrectiVse(fd, obsah);
    ::close(fd);
    if (chyba)
        return false;
    stary = obsah.mid(d.zacatek);
    return stary.size() == d.staryVel && otisk(stary) == d.staryOtisk;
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

int ZalozDenik(const QByteArray& cil, const struct stat& st, QByteArrayView stary, QByteArrayView novy,
               QByteArray& denik)
{
    Denik d;
    d.cil = cil;
    d.ino = quint64(st.st_ino);
    d.mode = st.st_mode & 07777;
    d.staryVel = stary.size();
    d.staryOtisk = otisk(stary);
    d.novyVel = novy.size();
    d.novyOtisk = otisk(novy);
    d.stav = stavSouboru(st);
    const QByteArray h = hlavicka(d);
    // A folder that cannot take it (read-only, full, someone else's) passes it on.
    for (const QByteArray& slozka : SlozkyObnovy()) {
        if (pripravSlozku(slozka) != 0)
            continue;
        denik = slozka + '/' + nazevDeniku(cil);
        UklidDocasne(denik);
        QByteArray docasny;
        const int fd = NovyDocasny(denik, 0600, docasny);
        if (fd < 0)
            continue;
        int chyba = ZapisVse(fd, h);
        if (!chyba)
            chyba = ZapisVse(fd, stary, off_t(h.size()));
        if (!chyba)
            chyba = Synchronizuj(fd);
        if (::close(fd) != 0 && !chyba)
            chyba = errno;
        // The final name marks the journal complete.
        if (!chyba && ::rename(docasny.constData(), denik.constData()) != 0)
            chyba = errno;
        if (chyba) {
            ::unlink(docasny.constData());
            continue;
        }
        SynchronizujSlozku(denik);
        return 0;
    }
    denik.clear();
    return ChybiMistoDeniku;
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
    QByteArray cil, soubor, stary;
    Denik d;
    if (!nactiDenik(cesta, cil, soubor, d, stary))
        return BezDeniku;
    stary.clear();
    int f = -1;
    struct stat st;
    if (OtevriCteni(cil, f, &st) != 0)
        return BezDeniku;
    QByteArray obsah;
    const int chyba = PrectiVse(f, obsah);
    if (chyba) {
        ::close(f);
        return BezDeniku;
    }
    const QByteArray o = otisk(obsah);
    const bool hotovo = (obsah.size() == d.staryVel && o == d.staryOtisk) || (obsah.size() == d.novyVel && o == d.novyOtisk);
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
    QByteArray cil, soubor, stary;
    Denik d;
    if (!nactiDenik(cesta, cil, soubor, d, stary))
        return ENOENT;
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
    chyba = Prepis(f, stary, [&] {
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
