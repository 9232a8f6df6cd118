#pragma once
// Writes the recovery files in a thread of its own, so that a big document's write
// never holds up typing: the editor hands over a snapshot and goes on. Jobs run in
// the order given; a newer snapshot of a file replaces one still waiting.
#include "shell/neulozene/beh.h"
#include "shell/neulozene/neulozeny.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class Zapisovac {
public:
    explicit Zapisovac(const QString& adresar);
    ~Zapisovac();                  // finishes every job, then removes an empty run folder
    Zapisovac(const Zapisovac&) = delete;
    Zapisovac& operator=(const Zapisovac&) = delete;

    // The path of a new recovery file of this run; empty when its folder cannot be had.
    QByteArray NovySoubor();
    void Zapis(const QByteArray& cesta, Neulozeny n);
    void Smaz(const QByteArray& cesta);
    void Pockej();                 // until every job given so far is done
    int chyba();                   // the errno of the last failed job, then 0 again
    Beh& beh() { return m_beh; }

private:
    struct Uloha {
        QByteArray cesta;
        bool zapsat = false;
        Neulozeny n;
    };
    void smycka();

    Beh m_beh;                     // outlives the thread: its folder is locked while jobs run
    int m_cislo = 0;
    std::mutex m_zamek;
    std::condition_variable m_zmena;
    std::deque<Uloha> m_ulohy;
    bool m_pracuje = false;
    bool m_konec = false;
    int m_chyba = 0;
    std::thread m_vlakno;
};
