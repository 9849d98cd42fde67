/*
 * Starts at most one thread per core, and each takes the next index from a shared counter until
 * none is left.
 */
#include "tools/sound/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace tools {

std::size_t coreCount() {
    return std::max(1U, std::thread::hardware_concurrency());
}

void runInParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        try {
            for (std::size_t index = next++; index < count; index = next++)
                job(index);
        } catch (...) {
            // Moves the counter to the end, so the other workers stop after their present job.
            next = count;
            throw;
        }
    };
    std::vector<std::future<void>> workers;
    while (workers.size() < std::min(count, coreCount()))
        workers.push_back(std::async(std::launch::async, work));
    // If get throws, the destructors of the remaining futures still wait for their threads, which
    // use the locals above.
    for (auto& worker : workers)
        worker.get();
}

} // namespace tools
