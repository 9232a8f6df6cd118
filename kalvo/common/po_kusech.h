#pragma once
// Big buffers are converted in pieces side by side, one thread each.
#include <QtGlobal>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

// How many pieces a buffer of n bytes is worth: each at least 1 MiB, at most 8.
inline int PocetKusu(qsizetype n)
{
    const qsizetype jader = qBound(1, int(std::thread::hardware_concurrency()), 8);
    return int(qBound<qsizetype>(1, n >> 20, jader));
}

// Runs f(0) .. f(pocet - 1) and waits for all; a piece whose thread cannot be
// started runs here.
inline void PoKusech(int pocet, const std::function<void(int)>& f)
{
    std::vector<std::thread> t;
    for (int i = 1; i < pocet; ++i) {
        try {
            t.emplace_back(f, i);
        } catch (const std::system_error&) {
            f(i);
        }
    }
    f(0);
    for (auto& x : t)
        x.join();
}
