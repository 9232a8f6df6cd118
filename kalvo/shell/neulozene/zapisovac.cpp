#include "shell/neulozene/zapisovac.h"

#include "common/posix_io.h"
#include "common/zapis.h"

#include <QFile>
#include <cerrno>
#include <unistd.h>

Zapisovac::Zapisovac(const QString& adresar) : m_beh(adresar), m_vlakno([this] { smycka(); }) {}

Zapisovac::~Zapisovac()
{
    {
        std::lock_guard<std::mutex> z(m_zamek);
        m_konec = true;
    }
    m_zmena.notify_all();
    m_vlakno.join();
}

QByteArray Zapisovac::NovySoubor()
{
    const QByteArray s = m_beh.slozka();
    if (s.isEmpty())
        return {};
    return s + '/' + QByteArray::number(++m_cislo) + PriponaObnovy;
}

void Zapisovac::Zapis(const QByteArray& cesta, Neulozeny n)
{
    {
        std::lock_guard<std::mutex> z(m_zamek);
        bool nahrazeno = false;
        for (Uloha& u : m_ulohy)
            if (u.cesta == cesta && u.zapsat) {
                u.n = std::move(n);
                nahrazeno = true;
                break;
            }
        if (!nahrazeno)
            m_ulohy.push_back({cesta, true, std::move(n)});
    }
    m_zmena.notify_all();
}

void Zapisovac::Smaz(const QByteArray& cesta)
{
    {
        std::lock_guard<std::mutex> z(m_zamek);
        for (auto it = m_ulohy.begin(); it != m_ulohy.end();)
            it = it->cesta == cesta ? m_ulohy.erase(it) : it + 1;
        m_ulohy.push_back({cesta, false, {}});
    }
    m_zmena.notify_all();
}

void Zapisovac::Pockej()
{
    std::unique_lock<std::mutex> z(m_zamek);
    m_zmena.wait(z, [this] { return m_ulohy.empty() && !m_pracuje; });
}

int Zapisovac::chyba()
{
    std::lock_guard<std::mutex> z(m_zamek);
    const int c = m_chyba;
    m_chyba = 0;
    return c;
}

void Zapisovac::smycka()
{
    std::unique_lock<std::mutex> z(m_zamek);
    for (;;) {
        m_zmena.wait(z, [this] { return m_konec || !m_ulohy.empty(); });
        if (m_ulohy.empty())
            return;   // m_konec, and nothing left to do
        Uloha u = std::move(m_ulohy.front());
        m_ulohy.pop_front();
        m_pracuje = true;
        z.unlock();
        int chyba = 0;
        if (u.zapsat) {
            const QByteArray bajty = ZapisNeulozeny(u.n);
            u.n = {};
            chyba = ZapisSoukrome(QFile::decodeName(u.cesta), bajty);
        } else if (::unlink(u.cesta.constData()) == 0) {
            SynchronizujSlozku(u.cesta);
        } else if (errno != ENOENT) {
            chyba = errno;
        }
        z.lock();
        m_pracuje = false;
        if (chyba)
            m_chyba = chyba;
        m_zmena.notify_all();
    }
}
