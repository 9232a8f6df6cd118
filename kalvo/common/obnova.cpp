#include "common/obnova.h"

#include "common/posix_io.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QList>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr QByteArrayView Hlavicka = "kalvo-obnova 1\n";
constexpr qsizetype NejvetsiHlavicka = 16384;

// A checksum against damage of the journal or a torn write, not against forgery.
QByteArray otisk(QByteArrayView bajty)
{
    return QCryptographicHash::hash(bajty, QCryptographicHash::Sha1).toHex();
}

QByteArray cestaDeniku(const QByteArray& cil)
{
    return SlozkaObnovy() + '/' + otisk(cil) + ".zaloha";
}

struct Denik {
    QByteArray cil;
    quint64 ino = 0;
    mode_t mode = 0;
    qint64 staryVel = -1;
    QByteArray staryOtisk;
    qint64 novyVel = -1;
    QByteArray novyOtisk;
    qsizetype zacatek = 0;   // where the old contents start in the journal file
};

QByteArray hlavicka(const Denik& d)
{
    return Hlavicka.toByteArray() + d.cil.toHex() + '\n' + QByteArray::number(d.ino) + '\n'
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
    if (!zacatek.startsWith(Hlavicka))
        return false;
    const qsizetype konec = zacatek.indexOf("\n\n");
    if (konec < 0)
        return false;
    const QList<QByteArray> r = zacatek.sliced(Hlavicka.size(), konec - Hlavicka.size()).toByteArray().split('\n');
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

// The journal of the file at cesta, its header checked against the file itself.
// fd stays open for reading the old contents.
bool najdi(const QString& cesta, QByteArray& cil, QByteArray& soubor, Denik& d, int& fd)
{
    char skutecna[PATH_MAX];
    if (!::realpath(QFile::encodeName(cesta).constData(), skutecna))
        return false;
    cil = skutecna;
    soubor = cestaDeniku(cil);
    struct stat sj, sc;
    if (OtevriCteni(soubor, fd, &sj, true) != 0)
        return false;
    QByteArray zacatek(NejvetsiHlavicka, Qt::Uninitialized);
    const ssize_t n = ::pread(fd, zacatek.data(), size_t(zacatek.size()), 0);
    const bool ok = n > 0
                    && rozeber(QByteArrayView(zacatek).first(n), sj.st_size, d) && d.cil == cil
                    && ::stat(cil.constData(), &sc) == 0 && S_ISREG(sc.st_mode) && quint64(sc.st_ino) == d.ino;
    if (!ok) {
        ::close(fd);
        fd = -1;
    }
    return ok;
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

int ZalozDenik(const QByteArray& cil, const struct stat& st, QByteArrayView stary, QByteArrayView novy,
               QByteArray& denik)
{
    const QByteArray slozka = SlozkaObnovy();
    if (const int chyba = VytvorSoukromouSlozku(slozka))
        return chyba;
    denik = cestaDeniku(cil);
    UklidDocasne(denik);
    Denik d;
    d.cil = cil;
    d.ino = quint64(st.st_ino);
    d.mode = st.st_mode & 07777;
    d.staryVel = stary.size();
    d.staryOtisk = otisk(stary);
    d.novyVel = novy.size();
    d.novyOtisk = otisk(novy);
    const QByteArray h = hlavicka(d);
    QByteArray docasny;
    const int fd = NovyDocasny(denik, 0600, docasny);
    if (fd < 0)
        return errno;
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
        return chyba;
    }
    SynchronizujSlozku(denik);
    return 0;
}

void ZrusDenik(const QByteArray& denik)
{
    if (::unlink(denik.constData()) == 0)
        SynchronizujSlozku(denik);
}

void ZrusStaryDenik(const QByteArray& cil)
{
    ZrusDenik(cestaDeniku(cil));
}

bool NedokonceneUlozeni(const QString& cesta)
{
    QByteArray cil, soubor, stary;
    Denik d;
    if (!nactiDenik(cesta, cil, soubor, d, stary))
        return false;
    stary.clear();
    int f = -1;
    if (OtevriCteni(cil, f) != 0)
        return false;
    QByteArray obsah;
    const int chyba = PrectiVse(f, obsah);
    if (chyba) {
        ::close(f);
        return false;
    }
    const QByteArray o = otisk(obsah);
    const bool hotovo = (obsah.size() == d.staryVel && o == d.staryOtisk) || (obsah.size() == d.novyVel && o == d.novyOtisk);
    if (hotovo) {
        vratMode(f, d);
        ZrusDenik(soubor);
    }
    ::close(f);
    return !hotovo;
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
    chyba = Prepis(f, stary);
    if (!chyba) {
        vratMode(f, d);
        ZrusDenik(soubor);
    }
    ::close(f);
    return chyba;
}
