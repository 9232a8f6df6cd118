#include "shell/okno/jedina_instance.h"

#include "common/dejadresar.h"
#include "common/obnova.h"
#include "common/posix_io.h"
#include "settings/ini.h"
#include "settings/nastaveni.h"
#include "settings/schema.h"
#include "shell/okno/parametry.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int CekaniMs = 10000;
constexpr quint32 MaxRamec = 64u << 20;   // far above any real command line
const QByteArray Potvrzeno = QByteArrayLiteral("ok\n");

void pridejDelku(QByteArray& b, quint32 n)
{
    const quint32 be = qToBigEndian(n);
    b.append(reinterpret_cast<const char*>(&be), 4);
}

quint32 ctiDelku(const char* p)
{
    quint32 be;
    std::memcpy(&be, p, 4);
    return qFromBigEndian(be);
}

// Why a candidate folder cannot serve, in words.
QString procNe(const QByteArray& slozka, int chyba)
{
    const QString d = QFile::decodeName(slozka);
    if (chyba == EPERM)
        return QStringLiteral("%1 nepatří vám nebo do ní smějí zapisovat i jiní").arg(d);
    if (chyba == ENOTDIR)
        return QStringLiteral("%1 není složka").arg(d);
    return QStringLiteral("%1 nelze vytvořit (%2)").arg(d, QString::fromLocal8Bit(std::strerror(chyba)));
}
}  // namespace

QString AdresarInstance(QString& chyba)
{
    chyba.clear();
    // Qt checks that a given runtime folder belongs to the user and is 0700.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString d = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!d.isEmpty())
            return d;
    }
    // Without a runtime folder: the user's folder in the shared temp folder, as before.
    // Someone else may have made that one first, and the user cannot remove it from a
    // sticky /tmp: the user's own cache or state folder serves then.
    const QByteArray mista[] = {
        SlozkaDocasnaUzivatele(),
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)) + "/kalvo",
        SlozkaStavu(),
    };
    QStringList duvody;
    for (const QByteArray& m : mista) {
        if (m.startsWith("/kalvo"))
            continue;   // no home folder to put it in
        const int e = VytvorSoukromouSlozku(m);
        if (e == 0)
            return QFile::decodeName(m);
        duvody << procNe(m, e);
    }
    chyba = QStringLiteral("Pro předávání souborů mezi spuštěními editoru není žádná soukromá složka: %1.\n"
                           "Nastavte proměnnou XDG_RUNTIME_DIR na vlastní složku.")
                .arg(duvody.join(QStringLiteral("; ")));
    return QString();
}

QByteArray ZpravaPredani(const QList<QByteArray>& jmena)
{
    QByteArray telo;
    for (const QByteArray& j : jmena) {
        pridejDelku(telo, quint32(j.size()));
        telo += j;
    }
    QByteArray r;
    pridejDelku(r, quint32(telo.size()));
    return r + telo;
}

bool CtiPredani(const QByteArray& ramec, QList<QByteArray>& jmena)
{
    jmena.clear();
    if (ramec.size() < 4 || ctiDelku(ramec.constData()) != quint64(ramec.size()) - 4)
        return false;
    qsizetype i = 4;
    while (i < ramec.size()) {
        if (ramec.size() - i < 4)
            return false;
        const quint32 n = ctiDelku(ramec.constData() + i);
        i += 4;
        if (n > quint64(ramec.size() - i))
            return false;
        jmena << ramec.mid(i, n);
        i += n;
    }
    return true;
}

JedinaInstance::JedinaInstance(const QString& dir) : m_dir(dir.isEmpty() ? AdresarInstance(m_chyba) : dir) {}

JedinaInstance::~JedinaInstance()
{
    if (m_server)
        m_server->close();
}

bool JedinaInstance::Zacni()
{
    if (m_dir.isEmpty())
        return false;
    m_zamek = std::make_unique<QLockFile>(m_dir + QLatin1Char('/') + nazev() + QStringLiteral(".lock"));
    // Only a live holder counts: the lock of a crashed instance is taken over.
    m_zamek->setStaleLockTime(0);
    if (!m_zamek->tryLock(0)) {
        m_zamek.reset();
        return false;
    }
    const QString cesta = m_dir + QLatin1Char('/') + nazev();
    // A socket left by a crash is replaced; the lock proves nobody uses it.
    QLocalServer::removeServer(cesta);
    m_server = new QLocalServer(this);
    // Only this user may connect; the folder is the user's own as well.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(cesta))
        qWarning("kalvo: cannot listen on %s: %s", qPrintable(cesta), qPrintable(m_server->errorString()));
    connect(m_server, &QLocalServer::newConnection, this, &JedinaInstance::spojeni);
    return true;
}

void JedinaInstance::spojeni()
{
    while (QLocalSocket* s = m_server->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s] { cti(s); });
    }
}

void JedinaInstance::cti(QLocalSocket* s)
{
    if (s->bytesAvailable() < 4)
        return;
    char hlava[4];
    s->peek(hlava, 4);
    const quint32 n = ctiDelku(hlava);
    if (n > MaxRamec) {
        s->abort();
        return;
    }
    if (s->bytesAvailable() < qint64(n) + 4)
        return;
    QList<QByteArray> jmena;
    if (!CtiPredani(s->read(qint64(n) + 4), jmena)) {
        s->abort();
        return;
    }
    emit prevzit(jmena);
    // The sender ends successfully only on this answer.
    s->write(Potvrzeno);
    s->flush();
}

bool JedinaInstance::Predej(const QList<QByteArray>& argumenty)
{
    if (m_dir.isEmpty())
        return false;
    QList<QByteArray> jmena;
    for (const QByteArray& a : argumenty)
        jmena << CestaPredani(a);

    // What a reader of section "Soubory" expects; the names themselves travel on the socket,
    // since the section cannot hold a blank at a name's end, a line break or a long path.
    try {
        IniDavka ini(IniCesta());
        ini.pisCislo(Ini::Soubory, Ini::Pocet, int(jmena.size()));
        for (int i = 0; i < jmena.size(); ++i)
            ini.pis(Ini::Soubory, QString::number(i + 1), QFile::decodeName(jmena.at(i)));
        ini.Uloz();
    } catch (const IniChyba& e) {
        qWarning("kalvo: %s", qPrintable(e.zprava()));
    }

    QLocalSocket s;
    const QDeadlineTimer limit(CekaniMs);
    // The first instance may still be starting: its lock is held before it listens.
    while (true) {
        s.connectToServer(m_dir + QLatin1Char('/') + nazev());
        if (s.waitForConnected(500))
            break;
        if (limit.hasExpired())
            return false;
        QThread::msleep(50);
    }
    s.write(ZpravaPredani(jmena));
    while (s.bytesToWrite() > 0)
        if (limit.hasExpired() || !s.waitForBytesWritten(int(qMax<qint64>(1, limit.remainingTime()))))
            return false;
    QByteArray odpoved;
    while (!odpoved.contains('\n')) {
        if (limit.hasExpired() || !s.waitForReadyRead(int(qMax<qint64>(1, limit.remainingTime()))))
            return false;
        odpoved += s.readAll();
    }
    return odpoved.startsWith(Potvrzeno);
}
