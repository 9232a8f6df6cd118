#include "shell/okno/jedina_instance.h"

#include "settings/ini.h"
#include "settings/nastaveni.h"
#include "settings/schema.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int CekaniMs = 10000;
const QByteArray Potvrzeno = QByteArrayLiteral("ok\n");
}  // namespace

QString AdresarInstance()
{
    // Qt checks that the runtime folder belongs to the user and is 0700.
    QString d = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (d.isEmpty()) {
        d = QDir::tempPath() + QStringLiteral("/kalvo-%1").arg(::getuid());
        QDir().mkpath(d);
        ::chmod(QFile::encodeName(d).constData(), 0700);
    }
    return d;
}

JedinaInstance::JedinaInstance(const QString& dir) : m_dir(dir.isEmpty() ? AdresarInstance() : dir) {}

JedinaInstance::~JedinaInstance()
{
    if (m_server)
        m_server->close();
}

bool JedinaInstance::zacni()
{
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
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            while (s->canReadLine()) {
                const QByteArray radek = s->readLine().trimmed();
                if (radek == "0")
                    emit obnovit();
                else if (radek == "1")
                    emit prevzit();
                else
                    continue;
                // The sender waits for this before it lets the next hand-over write "Soubory".
                s->write(Potvrzeno);
                s->flush();
            }
        });
    }
}

bool JedinaInstance::predej(const QStringList& argumenty)
{
    // Hand-overs take turns, so two second starts never overwrite each other's "Soubory".
    QLockFile poradi(m_dir + QLatin1Char('/') + nazev() + QStringLiteral(".predani.lock"));
    poradi.setStaleLockTime(0);
    if (!poradi.tryLock(CekaniMs))
        return false;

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

    try {
        IniDavka ini(IniCesta());
        ini.pisCislo(Ini::Soubory, Ini::Pocet, int(argumenty.size()));
        for (int i = 0; i < argumenty.size(); ++i) {
            // Every relative name, not only a bare one, means this process's folder: the
            // running instance has a working folder of its own.
            QString a = argumenty.at(i);
            if (QFileInfo(a).isRelative())
                a = QDir::currentPath() + QLatin1Char('/') + a;
            ini.pis(Ini::Soubory, QString::number(i + 1), a);
        }
        ini.uloz();
    } catch (const IniChyba& e) {
        qWarning("kalvo: %s", qPrintable(e.zprava()));
    }

    s.write("1\n");
    if (!s.waitForBytesWritten(CekaniMs))
        return false;
    QByteArray odpoved;
    while (!odpoved.contains('\n')) {
        if (limit.hasExpired() || !s.waitForReadyRead(int(qMax<qint64>(1, limit.remainingTime()))))
            return false;
        odpoved += s.readAll();
    }
    return odpoved.startsWith(Potvrzeno);
}
