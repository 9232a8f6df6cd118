#pragma once
// Pieces made on a thread of their own and taken in order on the caller's, so that
// the next piece is made while the last one is taken. Only a few wait at a time, so
// the memory held stays small, and a piece taken comes back to be filled again.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

template <typename Kus>
class Predani {
public:
    explicit Predani(std::size_t cekajicich) : m_cekajicich(cekajicich) {}

    // The maker's side: queues k, then waits while the queue is full, and leaves in k
    // a piece taken before (or an empty one) to fill next. The next piece is begun
    // only when it will have room: one made ahead of that would be held for nothing.
    // False once the taker takes no more.
    bool dej(Kus& k)
    {
        std::unique_lock z(m_zamek);
        if (m_zastaveno)
            return false;
        m_fronta.push_back(std::move(k));
        m_pripraven.notify_one();
        m_misto.wait(z, [&] { return m_fronta.size() < m_cekajicich || m_zastaveno; });
        k = Kus();
        if (!m_vracene.empty()) {
            k = std::move(m_vracene.back());
            m_vracene.pop_back();
        }
        return !m_zastaveno;
    }
    // No more pieces; chyba: what went wrong in the maker, if anything.
    void dokonceno(std::exception_ptr chyba = nullptr)
    {
        const std::lock_guard z(m_zamek);
        m_hotovo = true;
        m_chyba = std::move(chyba);
        m_pripraven.notify_one();
    }

    // The taker's side: the next piece into k (what k held goes back to the maker),
    // false when there is none left.
    bool vezmi(Kus& k)
    {
        std::unique_lock z(m_zamek);
        m_vracene.push_back(std::move(k));
        k = Kus();
        m_pripraven.wait(z, [&] { return !m_fronta.empty() || m_hotovo; });
        if (m_fronta.empty())
            return false;
        k = std::move(m_fronta.front());
        m_fronta.pop_front();
        m_misto.notify_one();
        return true;
    }
    // The taker takes no more: a maker waiting for room is let go.
    void zastav()
    {
        const std::lock_guard z(m_zamek);
        m_zastaveno = true;
        m_misto.notify_one();
    }
    // After the maker is done: what it threw, to be thrown again on the taker's side.
    std::exception_ptr chyba() const { return m_chyba; }

private:
    const std::size_t m_cekajicich;
    std::mutex m_zamek;
    std::condition_variable m_misto, m_pripraven;
    std::deque<Kus> m_fronta;
    std::vector<Kus> m_vracene;
    bool m_hotovo = false, m_zastaveno = false;
    std::exception_ptr m_chyba;
};

// Runs vyrob on a thread of its own; each piece it gives to its dej is given here to
// prijmi, in order. Returns what vyrob returns; what vyrob throws is thrown here.
// Where no thread can be started, vyrob gives its pieces to prijmi itself.
template <typename Kus>
int VyrobVeVlakne(std::size_t cekajicich, const std::function<int(const std::function<bool(Kus&)>& dej)>& vyrob,
                  const std::function<void(Kus&)>& prijmi)
{
    Predani<Kus> p(cekajicich);
    int vysledek = 0;
    std::thread vlakno;
    try {
        vlakno = std::thread([&] {
            try {
                vysledek = vyrob([&](Kus& k) { return p.dej(k); });
                p.dokonceno();
            } catch (...) {
                p.dokonceno(std::current_exception());
            }
        });
    } catch (const std::system_error&) {
        return vyrob([&](Kus& k) {
            prijmi(k);
            return true;
        });
    }
    // Also when prijmi throws, the maker is let go and waited for.
    struct Konec {
        Predani<Kus>& p;
        std::thread& vlakno;
        ~Konec()
        {
            p.zastav();
            vlakno.join();
        }
    } konec{p, vlakno};
    Kus k;
    while (p.vezmi(k))
        prijmi(k);
    if (p.chyba())
        std::rethrow_exception(p.chyba());
    return vysledek;
}
