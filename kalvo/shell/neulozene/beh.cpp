#include "shell/neulozene/beh.h"

#include "common/obnova.h"
#include "common/posix_io.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {
constexpr char JmenoZamku[] = "zamek";

std::unique_ptr<QLockFile> zamek(const QByteArray& slozka)
{
    auto z = std::make_unique<QLockFile>(QFile::decodeName(slozka + '/' + JmenoZamku));
    // Only a process that is gone leaves a lock: a long run must never look stale.
    z->setStaleLockTime(0);
    if (!z->tryLock(0))
        return nullptr;
    return z;
}
}  // namespace

QByteArray SlozkaBehu(const QString& adresar)
{
    const QString kanonicky = QFileInfo(adresar).canonicalFilePath();
    const QByteArray klic = QFile::encodeName(kanonicky.isEmpty() ? adresar : kanonicky);
    return SlozkaStavu() + "/neulozene/"
           + QCryptographicHash::hash(klic, QCryptographicHash::Sha256).toHex().left(32);
}

Beh::~Beh()
{
    if (!m_zamek)
        return;
    m_zamek->unlock();
    if (::rmdir(m_slozka.constData()) == 0)
        SynchronizujSlozku(m_slozka);
}

QByteArray Beh::slozka()
{
    if (m_zamek || m_chyba)
        return m_slozka;
    if ((m_chyba = VytvorSoukromouSlozku(m_koren)))
        return {};
    // A new name each time: another start may lock a folder it finds between its
    // making and its locking.
    for (int pokus = 0; pokus < 10; ++pokus) {
        const QByteArray s = m_koren + '/' + QByteArray::number(::getpid()) + '-'
                             + QByteArray::number(QRandomGenerator::system()->generate(), 16);
        if (::mkdir(s.constData(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            m_chyba = errno;
            return {};
        }
        if ((m_zamek = zamek(s))) {
            m_slozka = s;
            SynchronizujSlozku(s);
            return m_slozka;
        }
    }
    m_chyba = EAGAIN;
    return {};
}

void UkoncenyBeh::Uvolni()
{
    if (zamek)
        zamek->unlock();
    zamek.reset();
}

void UkoncenyBeh::Zrus()
{
    for (const QByteArray& s : soubory)
        ::unlink(s.constData());
    Uvolni();
    if (::rmdir(slozka.constData()) == 0)
        SynchronizujSlozku(slozka);
}

std::vector<UkoncenyBeh> UkonceneBehy(const QByteArray& koren, const QByteArray& vlastni)
{
    std::vector<UkoncenyBeh> behy;
    const QDir d(QFile::decodeName(koren));
    const QStringList slozky = d.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString& jmeno : slozky) {
        const QByteArray s = koren + '/' + QFile::encodeName(jmeno);
        if (s == vlastni)
            continue;
        UkoncenyBeh b;
        b.zamek = zamek(s);
        if (!b.zamek)
            continue;   // a run still going
        b.slozka = s;
        const QStringList soubory = QDir(QFile::decodeName(s)).entryList(
            {QStringLiteral("*") + QLatin1String(PriponaObnovy)}, QDir::Files | QDir::NoSymLinks, QDir::Name);
        for (const QString& f : soubory)
            b.soubory << s + '/' + QFile::encodeName(f);
        behy.push_back(std::move(b));
    }
    return behy;
}
