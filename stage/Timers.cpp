/*
 * Counts timers down and runs the scripts of those that reach zero. Advancing first drops timers
 * whose owner is gone, then notes the due ids, and only then runs scripts, looking each id up
 * again because an earlier script may have added or cancelled timers and so moved or removed
 * entries.
 */
#include "stage/Timers.h"

#include <algorithm>

namespace stage {

TimerId Timers::add(Node& owner, double ms, double periodMs, Script script) {
    timers_.push_back({++lastId_, owner, ms, periodMs, std::move(script)});
    return lastId_;
}

void Timers::cancel(TimerId id) {
    std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; });
}

double Timers::msUntilNext() const {
    double soonest = kNever;
    for (const Timer& timer : timers_)
        soonest = std::min(soonest, timer.leftMs);
    return soonest;
}

void Timers::advance(double ms) {
    std::erase_if(timers_, [](const Timer& timer) { return !timer.owner; });
    std::vector<TimerId> due;
    for (Timer& timer : timers_) {
        timer.leftMs -= ms;
        if (timer.leftMs <= 0)
            due.push_back(timer.id);
    }
    for (const TimerId id : due) {
        const auto timer = std::ranges::find(timers_, id, &Timer::id);
        if (timer == timers_.end() || !timer->owner)
            continue;
        const Script script = timer->script;
        // Adding to the overshoot keeps the beat: a timer of 100 ms that is 20 ms late has 80
        // left.
        if (timer->periodMs > 0)
            timer->leftMs += timer->periodMs;
        else
            timers_.erase(timer);
        script();
    }
}

} // namespace stage
