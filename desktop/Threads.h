// Work for the threads of Qt's pool. Qt's raster engine shares a large fill out among them unless it already runs
// on one of them, and the hand-overs cost more than the fill; so pixels are made on those threads.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace desktop {

// Runs the work on a thread of the pool while the caller waits.
void onPoolThread(const std::function<void()>& work);

// Runs `count` jobs on this thread and on up to three free threads of the pool. A helper that cannot start at once
// is not waited for, so this never waits on a pool that it fills itself.
void runTogether(std::size_t count, const std::function<void(std::size_t)>& job);

// A run of rows, counted from the top of an image.
struct Rows {
    int top;
    int count;
};

// Shares `rows` rows out into `parts` runs, each as long as the others or one row longer, from the top down.
std::vector<Rows> shareRows(int rows, int parts);

} // namespace desktop
