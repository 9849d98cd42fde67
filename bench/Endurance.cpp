#include "bench/Endurance.h"

#include "bench/Documents.h"
#include "desktop/Painter.h"
#include "tools/pilot/solvers/Bounce.h"
#include "tools/pilot/solvers/Runners.h"

#include <algorithm>
#include <malloc.h>

namespace bench {
namespace {

using tools::Pilot;
using tools::Solver;

constexpr std::size_t kWarmUpSeconds = 120;
constexpr std::size_t kSeconds = 600;
// Longer than any game, so that both stretches which are compared hold every phase of one.
constexpr int kStretchSeconds = 120;
constexpr int kFramesToAPainting = 10;
constexpr double kNoiseMiB = 1;
// In a running game, chance decides which objects are on show.
constexpr double kNoiseClips = 10;

Solver doNothing(Pilot&) {
    return [] {};
}

Solver runAgainAndAgain(Pilot& pilot) {
    return [&pilot, play = tools::runnerSolver(pilot, *pilot.document(), 0)] {
        if (pilot.find("score_mc") != nullptr) {
            pilot.key(stage::Key::enter);
            pilot.key(stage::Key::enter);
        }
        play();
    };
}

// Its results would move the page on, so each game is given up for a new one before its time is up.
Solver bounceAgainAndAgain(Pilot& pilot) {
    return [&pilot, play = tools::bounceSolver(pilot, *pilot.document(), 0)] {
        if (pilot.find("btn_back") != nullptr && pilot.textOf("timeLeft_txt") == "60")
            pilot.click("btn_back");
        play();
    };
}

struct State {
    const char* name;
    std::vector<const char*> way;       // what is clicked to get there
    Solver (*stay)(Pilot&) = doNothing; // what is done on every frame to stay there
};

struct Game {
    const char* path;
    std::vector<State> states;
};

std::vector<Game> arcadeGames() {
    const std::vector<State> runner{{"waiting", {}},
                                    {"playing", {}, runAgainAndAgain},
                                    {"halted", {"btn_start", "btn_back"}},
                                    {"results", {"btn_start", "exitGame"}}};
    // Its pause cannot last, since the count runs on.
    const std::vector<State> bounce{{"waiting", {}},
                                    {"settings", {"btn_settings"}},
                                    {"playing", {}, bounceAgainAndAgain},
                                    {"results", {"btn_play", "exitGame"}}};
    return {{"U4/L2P7", runner}, {"U4/L4P7", bounce}, {"U4/L5P7", runner}};
}

// Resident memory would not do: it stays at its highest mark, and hides a leak in what was freed before.
double heapMiB() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// Effects come and go, so it is the lowest figure of a stretch that shows a leak.
double growth(const std::vector<double>& samples) {
    const auto first = samples.begin() + kWarmUpSeconds;
    return *std::min_element(samples.end() - kStretchSeconds, samples.end()) -
           *std::min_element(first, first + kStretchSeconds);
}

void measure(const std::string& row, const std::string& path, const State& state) {
    Pilot pilot;
    desktop::Painter painter(pilot.typeface());
    painter.fitInto(kFullHd);
    pilot.open(path);
    // Without an answer to its report the page stays.
    pilot.wire().treat("registraTiempo", tools::Wire::Fate::delayed());
    for (const char* button : state.way) {
        pilot.runUntil([&] { return pilot.find(button) != nullptr; });
        pilot.run(1);
        pilot.click(button);
    }

    const Solver stay = state.stay(pilot);
    const double began = pilot.clock.now;
    std::vector<double> nodes;
    std::vector<double> memory;
    while (nodes.size() < kWarmUpSeconds + kSeconds) {
        if (pilot.documentPath() != path)
            throw std::runtime_error(row + ": the page was left");
        stay();
        pilot.runFrames(1);
        if (pilot.stage().ticks() % kFramesToAPainting == 0)
            painter.update(pilot.stage());
        if (pilot.clock.now - began >= 1000.0 * static_cast<double>(nodes.size())) {
            pilot.heard(); // the pilot's own record would grow
            nodes.push_back(static_cast<double>(pilot.stage().root().all().size()));
            memory.push_back(heapMiB());
        }
    }
    Table::add(row + ": clips gained in 10 min", growth(nodes), state.stay == doNothing ? 0 : kNoiseClips, "");
    Table::add(row + ": memory gained in 10 min", growth(memory), kNoiseMiB, "MiB");
}

} // namespace

void measureEndurance(const Table& table) {
    for (const auto& [path, states] : arcadeGames()) {
        for (const State& state : states) {
            if (const std::string row = std::string("endurance ") + path + ' ' + state.name; table.wants(row))
                measure(row, path, state);
        }
    }
}

} // namespace bench
