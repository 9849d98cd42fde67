/*
 * Hands work to Qt's global pool and blocks the caller until it is done, so the lambdas may use
 * the caller's locals by reference.
 */
#include "desktop/Threads.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

namespace desktop {

void onPoolThread(const std::function<void()>& work) {
    QSemaphore done;
    QThreadPool::globalInstance()->start([&] {
        work();
        done.release();
    });
    done.acquire();
}

void runTogether(std::size_t count, const std::function<void(std::size_t)>& job) {
    // More threads bring little, and each keeps a heap and a font cache of its own.
    constexpr std::size_t kMostThreads = 4;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter gives each index to one thread, and a quicker thread simply takes
        // more of them.
        for (std::size_t index = next++; index < count; index = next++)
            job(index);
    };
    QSemaphore finished;
    int helpers = 0;
    // The caller counts as one worker: a count of 1 starts no helper, a count of 10 at most three.
    while (static_cast<std::size_t>(helpers) + 1 < std::min(kMostThreads, count) &&
           QThreadPool::globalInstance()->tryStart([&] {
               work();
               finished.release();
           }))
        ++helpers;
    work();
    // Helpers still use `next` and `finished`, which die when this returns.
    finished.acquire(helpers);
}

std::vector<Rows> shareRows(int rows, int parts) {
    std::vector<Rows> runs;
    for (int part = 0; part < parts; ++part) {
        // Rounding each boundary down makes the runs adjoin: 10 rows in 4 parts give tops 0, 2, 5,
        // 7 and counts 2, 3, 2, 3.
        const int top = rows * part / parts;
        runs.push_back({top, rows * (part + 1) / parts - top});
    }
    return runs;
}

} // namespace desktop
