#pragma once
// Big buffers are converted in pieces side by side, one thread each.
#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// How many pieces a buffer of n bytes is worth: each at least 256 KiB, at most 8.
inline int PocetKusu(qsizetype n)
{
    const qsizetype jader = qBound(1, int(std::thread::hardware_concurrency()), 8);
    return int(qBound<qsizetype>(1, n >> 18, jader));
}

// Runs f(0) .. f(pocet - 1) and waits for all. The pieces run on the threads of Qt's
// pool, which stay for the next call: a buffer of a few pieces is worth splitting
// only when no thread has to be started for it. A piece that no thread has begun by
// the time this one is done runs here, so a call made from a pool thread never waits
// for a thread of its own pool.
inline void PoKusech(int pocet, const std::function<void(int)>& f)
{
    QThreadPool* const pool = QThreadPool::globalInstance();
    if (!pool) {   // gone once the program ends
        for (int i = 0; i < pocet; ++i)
            f(i);
        return;
    }
    QSemaphore hotovo;
    std::vector<std::unique_ptr<QRunnable>> ulohy;
    ulohy.reserve(size_t(qMax(pocet - 1, 0)));
    const auto dokonci = [&] {
        for (const auto& u : ulohy)
            if (pool->tryTake(u.get()))
                u->run();
        hotovo.acquire(int(ulohy.size()));
    };
    try {
        for (int i = 1; i < pocet; ++i) {
            std::unique_ptr<QRunnable> u(QRunnable::create([&f, &hotovo, i] {
                f(i);
                hotovo.release();
            }));
            u->setAutoDelete(false);
            pool->start(u.get());
            ulohy.push_back(std::move(u));   // room reserved: cannot throw
        }
        f(0);
    } catch (...) {
        // The pieces begun still use f: they end before the error goes on.
        dokonci();
        throw;
    }
    dokonci();
}
