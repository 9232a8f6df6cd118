#include "shell/dokumenty/stav_souboru.h"

#include <QFile>
#include <cerrno>

namespace {
bool stejne(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
}  // namespace

bool StavSouboru::operator==(const StavSouboru& o) const
{
    if (zjisten != o.zjisten || existuje != o.existuje)
        return false;
    return !existuje
           || (zarizeni == o.zarizeni && inode == o.inode && velikost == o.velikost && stejne(zmena, o.zmena)
               && stejne(stav, o.stav));
}

StavSouboru ZjistiStav(const QString& cesta)
{
    StavSouboru s;
    struct stat st;
    if (::stat(QFile::encodeName(cesta).constData(), &st) != 0) {
        s.zjisten = errno == ENOENT || errno == ENOTDIR;
        return s;
    }
    s.zjisten = s.existuje = true;
    s.zarizeni = st.st_dev;
    s.inode = st.st_ino;
    s.velikost = st.st_size;
    s.zmena = st.st_mtim;
    s.stav = st.st_ctim;
    return s;
}
