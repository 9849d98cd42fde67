// Spreads independent jobs over the processor's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace tools {

std::size_t coreCount();

// Calls job(0) to job(count - 1). Once one throws no more are started, and its exception is thrown again here.
void runInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace tools
