#include "settings/ini.h"

#include "common/kodovani.h"
#include "common/posix_io.h"
#include "common/zapis.h"

#include <QFile>
#include <QDeadlineTimer>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Longest text a read returns.
constexpr int MaxDelka = 1023;

const QByteArray Bom("\xEF\xBB\xBF");

// A writer holds the lock for one read and one write of at most IniMaxVelikost
// bytes; one that waits longer than this reports the write as refused rather
// than freezing the editor behind a process that hangs.
constexpr int CekaniNaZamekMs = 5000;

enum class Cteni { Chybi, Precten, Necitelny };

// The file's bytes. Only a regular file of at most IniMaxVelikost bytes is read.
Cteni CtiSoubor(const QString& cesta, QByteArray& data)
{
    data.clear();
    struct stat st;
    int fd = -1;
    if (const int chyba = OtevriCteni(QFile::encodeName(cesta), fd, &st))
        return chyba == ENOENT || chyba == ENOTDIR ? Cteni::Chybi : Cteni::Necitelny;
    Cteni vysledek = Cteni::Precten;
    if (st.st_size > IniMaxVelikost) {
        vysledek = Cteni::Necitelny;
    } else {
        // One byte past the limit tells a file that grew meanwhile.
        data.resize(qMin<qsizetype>(st.st_size, IniMaxVelikost) + 1);
        qsizetype n = 0;
        while (n < data.size()) {
            const ssize_t r = ::read(fd, data.data() + n, size_t(data.size() - n));
            if (r < 0 && errno == EINTR)
                continue;
            if (r < 0) {
                vysledek = Cteni::Necitelny;
                break;
            }
            if (r == 0)
                break;
            n += r;
            if (n == data.size() && n <= IniMaxVelikost)
                data.resize(qMin<qsizetype>(n * 2, IniMaxVelikost + 1));
        }
        if (n > IniMaxVelikost)
            vysledek = Cteni::Necitelny;
        data.resize(vysledek == Cteni::Precten ? n : 0);
    }
    ::close(fd);
    return vysledek;
}

bool PlatneUtf8(QByteArrayView b, QString* text = nullptr)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString t = utf8(b);
    if (text)
        *text = std::move(t);
    return !utf8.hasError();
}

// A line without its line end and, on the first line, without a byte-order mark.
// A line that is not UTF-8 was written in the Windows code page by an older program.
QString Obsah(const QByteArray& radek, bool prvni)
{
    QByteArray b = radek;
    while (b.endsWith('\n') || b.endsWith('\r'))
        b.chop(1);
    if (prvni && b.startsWith(Bom))
        b.remove(0, Bom.size());
    QString text;
    if (PlatneUtf8(b, &text))
        return text;
    text.resize(b.size());
    for (qsizetype i = 0; i < b.size(); ++i)
        text[i] = QChar(Win1250NaUnicode(static_cast<std::uint8_t>(b.at(i))));
    return text;
}

bool Stejne(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Name of the section a line opens, or a null string when it opens none.
QString JmenoSekce(const QString& radek)
{
    const QString t = radek.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return {};
    const int konec = t.indexOf(QLatin1Char(']'));
    if (konec < 0)
        return {};
    const QString jmeno = t.mid(1, konec - 1).trimmed();
    return jmeno.isNull() ? QString(QLatin1String("")) : jmeno;
}

// Key a line holds (text before the first "="), or a null string for other lines.
QString JmenoKlice(const QString& radek)
{
    const int rovno = radek.indexOf(QLatin1Char('='));
    if (rovno < 0 || radek.trimmed().startsWith(QLatin1Char(';')))
        return {};
    const QString jmeno = radek.left(rovno).trimmed();
    return jmeno.isNull() ? QString(QLatin1String("")) : jmeno;
}

QString Hodnota(const QString& radek)
{
    QString h = radek.mid(radek.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (h.size() >= 2 && (h.front() == QLatin1Char('"') || h.front() == QLatin1Char('\''))
        && h.back() == h.front())
        h = h.mid(1, h.size() - 2);
    if (h.size() > MaxDelka) {
        int delka = MaxDelka;
        if (h.at(delka - 1).isHighSurrogate())
            --delka;   // never cut a character in half
        h.truncate(delka);
    }
    return h;
}

int Cislo(const QString& text, int def)
{
    bool ok = false;
    if (text.size() > 2 && (text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1String("0X")))) {
        const QString cifry = text.mid(2);
        for (QChar c : cifry)
            if (!c.isDigit() && !QStringLiteral("abcdefABCDEF").contains(c))
                return def;
        const uint u = cifry.toUInt(&ok, 16);
        return ok ? static_cast<int>(u) : def;
    }
    const int i = text.toInt(&ok, 10);
    return ok ? i : def;
}

// A value is one line of the file: a line break in it would end the line and
// start another that the reader takes for a key or a section.
QByteArray JedenRadek(const QString& hodnota)
{
    QString h = hodnota;
    h.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return h.toUtf8();
}

}  // namespace

IniChyba::IniChyba(const QString& cesta)
    : std::runtime_error((QStringLiteral("Unable to write to ") + cesta).toStdString()), m_cesta(cesta)
{
}

QString IniChyba::zprava() const
{
    return QStringLiteral("Unable to write to ") + m_cesta;
}

// flock on "<path>.lock". The kernel drops the lock when its holder ends, however
// it ends, so a crash never leaves the file locked. The holder removes the file
// before it lets go; a waiter that then gets the lock of the removed file tries again
// with the file now at the path, so two writers never hold two different files.
IniDavka::Zamek::Zamek(const QString& cesta) : m_jmeno(QFile::encodeName(cesta + QStringLiteral(".lock")))
{
    QDeadlineTimer limit(CekaniNaZamekMs);
    for (;;) {
        m_fd = ::open(m_jmeno.constData(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        if (m_fd < 0)
            throw IniChyba(cesta);
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || limit.hasExpired()) {
                ::close(m_fd);
                throw IniChyba(cesta);
            }
            ::usleep(2000);
        }
        struct stat drzeny, naCeste;
        if (::fstat(m_fd, &drzeny) == 0 && ::stat(m_jmeno.constData(), &naCeste) == 0
            && drzeny.st_ino == naCeste.st_ino && drzeny.st_dev == naCeste.st_dev)
            return;
        ::close(m_fd);
        if (limit.hasExpired())
            throw IniChyba(cesta);
    }
}

IniDavka::Zamek::~Zamek()
{
    ::unlink(m_jmeno.constData());
    ::close(m_fd);   // releases the lock
}

IniDavka::IniDavka(const QString& cesta, Zamykani zamykani) : m_cesta(cesta)
{
    if (zamykani == Zamknout)
        m_zamek.emplace(cesta);
    // A missing or unreadable file reads as empty.
    m_precteno = CtiSoubor(cesta, m_puvodni) != Cteni::Necitelny;
    nastavObsah(m_puvodni);
}

IniDavka::~IniDavka() = default;

void IniDavka::nastavObsah(const QByteArray& data)
{
    m_radky.clear();
    qsizetype od = 0;
    while (od < data.size()) {
        const qsizetype nl = data.indexOf('\n', od);
        const qsizetype konec = nl < 0 ? data.size() : nl + 1;
        m_radky.append(data.mid(od, konec - od));
        od = konec;
    }
}

IniDavka::Misto IniDavka::najdi(const QString& sekce, const QString& klic) const
{
    Misto m;
    bool uvnitr = false;
    for (int i = 0; i < m_radky.size(); ++i) {
        const QString radek = Obsah(m_radky.at(i), i == 0);
        const QString s = JmenoSekce(radek);
        if (!s.isNull()) {
            uvnitr = Stejne(s, sekce);
            if (uvnitr && m.sekce < 0)
                m.sekce = i;
            continue;
        }
        if (uvnitr) {
            const QString k = JmenoKlice(radek);
            if (!k.isNull() && Stejne(k, klic)) {
                m.klic = i;
                return m;
            }
        }
    }
    return m;
}

QByteArray IniDavka::konecRadku() const
{
    return !m_radky.isEmpty() && m_radky.first().endsWith("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
}

QString IniDavka::cti(const QString& sekce, const QString& klic, const QString& def) const
{
    const Misto m = najdi(sekce, klic);
    if (m.klic < 0)
        return def;
    return Hodnota(Obsah(m_radky.at(m.klic), m.klic == 0));
}

int IniDavka::ctiCislo(const QString& sekce, const QString& klic, int def) const
{
    return Cislo(cti(sekce, klic, QString()), def);   // missing and empty alike give def
}

bool IniDavka::ctiLog(const QString& sekce, const QString& klic, bool def) const
{
    return ctiCislo(sekce, klic, def ? 1 : 0) != 0;
}

void IniDavka::pis(const QString& sekce, const QString& klic, const QString& hodnota)
{
    if (zmen(sekce, klic, hodnota))
        m_zapisy.append({sekce, klic, hodnota});
}

// Returns whether the lines changed.
bool IniDavka::zmen(const QString& sekce, const QString& klic, const QString& hodnota)
{
    const QByteArray nl = konecRadku();
    const QByteArray h = JedenRadek(hodnota);
    const Misto m = najdi(sekce, klic);
    if (m.klic >= 0) {
        // In place: the key keeps its spelling and the line its own line end.
        const QByteArray& stary = m_radky.at(m.klic);
        const qsizetype rovno = stary.indexOf('=');
        QByteArray konec;
        if (stary.endsWith("\r\n"))
            konec = "\r\n";
        else if (stary.endsWith('\n'))
            konec = "\n";
        if (stary.mid(rovno + 1, stary.size() - rovno - 1 - konec.size()).trimmed() == h)
            return false;   // already there: the line stays as it is
        QByteArray zacatek = stary.left(rovno + 1);
        // A key spelt in the Windows code page goes over into UTF-8 with the value: a
        // line of both would read as Windows 1250 and garble the value.
        if (!PlatneUtf8(zacatek))
            zacatek = Obsah(zacatek, false).toUtf8();
        m_radky[m.klic] = zacatek + h + konec;
        return true;
    }
    const QByteArray radek = klic.toUtf8() + '=' + h + nl;
    // After the section's last key or text line, before the blank lines that part it
    // from the next; a new section goes at the end.
    int za = m_radky.size() - 1;
    if (m.sekce >= 0) {
        za = m.sekce;
        for (int i = m.sekce + 1; i < m_radky.size(); ++i) {
            const QString obsah = Obsah(m_radky.at(i), false);
            if (!JmenoSekce(obsah).isNull())
                break;
            if (!obsah.trimmed().isEmpty())
                za = i;
        }
    }
    if (za >= 0 && !m_radky.at(za).endsWith('\n'))
        m_radky[za] += m_radky.at(za).endsWith('\r') ? QByteArray("\n") : nl;   // a lone CR gets its LF
    if (m.sekce < 0)
        m_radky.append('[' + sekce.toUtf8() + ']' + nl);
    m_radky.insert(m.sekce < 0 ? m_radky.size() : za + 1, radek);
    return true;
}

bool IniDavka::ma(const QString& sekce, const QString& klic) const
{
    return najdi(sekce, klic).klic >= 0;
}

void IniDavka::pisCislo(const QString& sekce, const QString& klic, int hodnota)
{
    pis(sekce, klic, QString::number(hodnota));
}

void IniDavka::pisLog(const QString& sekce, const QString& klic, bool hodnota)
{
    pis(sekce, klic, hodnota ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniDavka::Uloz()
{
    if (m_zapisy.isEmpty())
        return;
    std::optional<Zamek> zamek;
    if (!m_zamek) {
        zamek.emplace(m_cesta);
        QByteArray ted;
        m_precteno = CtiSoubor(m_cesta, ted) != Cteni::Necitelny;
        if (m_precteno && ted != m_puvodni) {
            // Another process wrote meanwhile: its changes stay, this batch's go on top.
            m_puvodni = ted;
            nastavObsah(ted);
            for (const Zapis& z : std::as_const(m_zapisy))
                zmen(z.sekce, z.klic, z.hodnota);
        }
    }
    if (!m_precteno)
        throw IniChyba(m_cesta);
    const QByteArray data = m_radky.join();
    // A file the reader would refuse is as good as lost.
    if (data.size() > IniMaxVelikost || ZapisSoukrome(m_cesta, data) != 0)
        throw IniChyba(m_cesta);
    m_puvodni = data;
    m_zapisy.clear();
}

QString CtiIniText(const QString& cesta, const QString& sekce, const QString& klic, const QString& def)
{
    return IniDavka(cesta).cti(sekce, klic, def);
}

void PisIniText(const QString& cesta, const QString& sekce, const QString& klic, const QString& hodnota)
{
    IniDavka d(cesta, IniDavka::Zamknout);
    d.pis(sekce, klic, hodnota);
    d.Uloz();
}

int CtiIniCislo(const QString& cesta, const QString& sekce, const QString& klic, int def)
{
    return IniDavka(cesta).ctiCislo(sekce, klic, def);
}

void PisIniCislo(const QString& cesta, const QString& sekce, const QString& klic, int hodnota)
{
    IniDavka d(cesta, IniDavka::Zamknout);
    d.pisCislo(sekce, klic, hodnota);
    d.Uloz();
}

bool CtiIniLog(const QString& cesta, const QString& sekce, const QString& klic, bool def)
{
    return IniDavka(cesta).ctiLog(sekce, klic, def);
}

void PisIniLog(const QString& cesta, const QString& sekce, const QString& klic, bool hodnota)
{
    IniDavka d(cesta, IniDavka::Zamknout);
    d.pisLog(sekce, klic, hodnota);
    d.Uloz();
}
