// One-shot and repeating timers. They run whatever the frame rate, for as long as their owner is on stage.
#pragma once

#include "stage/Node.h"

#include <limits>

namespace stage {

using TimerId = std::uint64_t; // 0 is no timer

inline constexpr double kNever = std::numeric_limits<double>::infinity();

class Timers {
public:
    TimerId after(Node& owner, double ms, Script script) { return add(owner, ms, 0, std::move(script)); }
    TimerId every(Node& owner, double ms, Script script) { return add(owner, ms, ms, std::move(script)); }
    void cancel(TimerId id);

    double msUntilNext() const;
    void advance(double ms);

private:
    struct Timer {
        TimerId id;
        Ref<Node> owner;
        double leftMs;
        double periodMs;
        Script script;
    };

    TimerId add(Node& owner, double ms, double periodMs, Script script);

    std::vector<Timer> timers_;
    TimerId lastId_ = 0;
};

} // namespace stage
