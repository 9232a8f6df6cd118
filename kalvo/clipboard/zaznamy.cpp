#include "clipboard/zaznamy.h"

#include "common/kodovani.h"
#include "shell/dokumenty/nacteni.h"
#include "shell/dokumenty/ulozeni.h"
#include "common/zapis.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray Bom("\xEF\xBB\xBF");
// What the Windows-1250 reader makes of those three bytes: "ď»ż" in UTF-8.
const QByteArray BomJako1250("\xC4\x8F\xC2\xBB\xC5\xBC");

QByteArray jmeno(const QString& adresar, int n) { return QFile::encodeName(SouborSchranky(adresar, n)); }
QByteArray jmeno(const QString& adresar, const char* pripona)
{
    return QFile::encodeName(adresar + QStringLiteral("/kalvo_su.0") + QLatin1String(pripona));
}

bool existuje(const QByteArray& j)
{
    struct stat st;
    return ::lstat(j.constData(), &st) == 0;
}

// Only a-z fold; in UTF-8 no byte of a longer sequence is ASCII, so bytes compare.
bool stejneBezVelikosti(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z')
            x = char(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = char(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

// A file of `velikost` bytes can hold a text of `delka` UTF-8 bytes only within these
// bounds (a Windows-1250 byte is 1-3 UTF-8 bytes, a line break 1-2 file bytes, plus
// the mark): outside them entry 1 need not be read to know that it differs.
bool muzeBytStejny(qint64 velikost, qsizetype delka)
{
    return velikost * 3 >= delka && velikost <= 2 * qint64(delka) + Bom.size();
}

// Entry n becomes entry n + 1 and stays as entry n too, so that no moment of the
// rotation has a gap: a hard link under a temporary name replaces n + 1 in one
// rename. Where the file system has no hard links, a plain rename. False when
// neither could be done.
bool posunNahoru(const QString& adresar, int n)
{
    const QByteArray z = jmeno(adresar, n);
    const QByteArray na = jmeno(adresar, n + 1);
    if (!existuje(z)) {
        // The gap moves up with the entries.
        return ::unlink(na.constData()) == 0 || errno == ENOENT;
    }
    const QByteArray odkaz = jmeno(adresar, "odkaz");
    ::unlink(odkaz.constData());
    if (::link(z.constData(), odkaz.constData()) == 0) {
        const bool ok = ::rename(odkaz.constData(), na.constData()) == 0;
        ::unlink(odkaz.constData());   // left when both names were already one file, or when na stood in the way
        return ok;
    }
    return ::rename(z.constData(), na.constData()) == 0;
}

bool jeSlozka(const QByteArray& j)
{
    struct stat st;
    return ::lstat(j.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// What no entry can be (a folder) is put aside under a name of its own, kept for
// whoever made it.
bool odlozStranou(const QByteArray& j)
{
    for (int i = 0; i < 100; ++i) {
        const QByteArray stranou = j + ".vadny" + (i ? QByteArray::number(i) : QByteArray());
        if (!existuje(stranou))
            return ::rename(j.constData(), stranou.constData()) == 0;
    }
    return false;
}

// Entry n, left a second name of entry n + 1 by a rotation that stopped, goes.
void zrusDruheJmeno(const QString& adresar, int n)
{
    struct stat a, b;
    const QByteArray j = jmeno(adresar, n);
    if (::lstat(j.constData(), &a) == 0 && ::lstat(jmeno(adresar, n + 1).constData(), &b) == 0
        && a.st_dev == b.st_dev && a.st_ino == b.st_ino)
        ::unlink(j.constData());
}

// A step that cannot be done (a folder in the way of an entry, or one that is
// itself an entry) sets the folder aside and is done again: the entry above would
// otherwise stay a second name of the one above it.
bool posun(const QString& adresar, int n)
{
    if (posunNahoru(adresar, n))
        return true;
    const QByteArray na = jmeno(adresar, n + 1);
    return odlozStranou(jeSlozka(na) ? na : jmeno(adresar, n)) && posunNahoru(adresar, n);
}
}  // namespace

QString SouborSchranky(const QString& adresar, int n)
{
    return adresar + QStringLiteral("/kalvo_su.0") + QString::number(n);
}

QByteArray ZakodujZaznam(QByteArrayView utf8)
{
    Ulozeni u = PrevedUlozeni(utf8, KodWin1250);
    // A Windows-1250 text that begins as the mark does is stored in UTF-8 as well,
    // so that the mark always means UTF-8.
    if (u.chybi.isEmpty() && !u.bajty.startsWith(Bom))
        return u.bajty;
    QByteArray v;
    v.reserve(Bom.size() + utf8.size() + utf8.count('\r'));
    v += Bom;
    for (const char c : utf8) {
        if (c == '\r')
            v += "\r\n";
        else
            v += c;
    }
    return v;
}

int CtiZaznam(const QString& cesta, QByteArray& utf8)
{
    Nacteni n;
    const int chyba = NactiSouborText(cesta, KodWin1250, n);
    if (chyba != 0)
        return chyba;
    if (!n.text.startsWith(BomJako1250)) {
        utf8 = std::move(n.text);
        return 0;
    }
    // Back to the file's own bytes (every Windows-1250 byte survives the round trip),
    // with the reader's line breaks kept; a damaged sequence becomes U+FFFD.
    QByteArray bajty = PrevedUlozeni(QByteArrayView(n.text).sliced(BomJako1250.size()), KodWin1250).bajty;
    bajty.replace("\r\n", "\r");
    utf8 = QString::fromUtf8(bajty).toUtf8();
    return 0;
}

PridaniZaznamu PridejZaznam(const QString& adresar, QByteArrayView utf8)
{
    PridaniZaznamu v;
    if (utf8.isEmpty())
        return v;
    const QString prvni = SouborSchranky(adresar, 1);
    struct stat st;
    if (::stat(QFile::encodeName(prvni).constData(), &st) == 0
        && (!S_ISREG(st.st_mode) || muzeBytStejny(st.st_size, utf8.size()))) {
        QByteArray stary;
        v.chybaCteni = CtiZaznam(prvni, stary);
        if (v.chybaCteni == 0 && stejneBezVelikosti(stary, utf8))
            return v;
    }
    const QByteArray nova = jmeno(adresar, "nova");
    v.chybaZapisu = ZapisSoukrome(QFile::decodeName(nova), ZakodujZaznam(utf8));
    if (v.chybaZapisu != 0)
        return v;
    for (int n = SchrankaKapacita - 1; n >= 1; --n)
        if (!posun(adresar, n)) {
            v.chybaZapisu = errno;
            zrusDruheJmeno(adresar, n + 1);
            ::unlink(nova.constData());
            return v;
        }
    if (::rename(nova.constData(), jmeno(adresar, 1).constData()) != 0) {
        // The text is not in the history: said like a failed write.
        v.chybaZapisu = errno;
        ::unlink(nova.constData());
        return v;
    }
    v.pridano = true;
    return v;
}

void PresunZaznamNaVrch(const QString& adresar, int n)
{
    if (n <= 1 || n > SchrankaKapacita)
        return;
    // Without the entry in the temporary place, moving the others would put a stale
    // temporary file at the top.
    if (::rename(jmeno(adresar, n).constData(), jmeno(adresar, 0).constData()) != 0)
        return;
    for (int m = n - 1; m >= 0; --m) {
        const QByteArray z = jmeno(adresar, m);
        if (existuje(z))
            ::rename(z.constData(), jmeno(adresar, m + 1).constData());
    }
}
