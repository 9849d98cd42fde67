// Work for the threads of Qt's pool. Qt's raster engine shares a large fill out among them unless it already runs
// on one of them, and the hand-overs cost more than the fill; so pixels are made on those threads.
#pragma once

#include <cstddef>
#include <functional>

namespace desktop {

// Runs the work on a thread of the pool while the caller waits.
void onPoolThread(const std::function<void()>& work);

// Runs `count` jobs on this thread and on up to three free threads of the pool. A helper that cannot start at once
// is not waited for, so this never waits on a pool that it fills itself.
void runTogether(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace desktop
