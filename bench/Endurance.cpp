#include "bench/Endurance.h"

#include "bench/Documents.h"
#include "desktop/Painter.h"
#include "tools/pilot/Solve.h"

#include <algorithm>

namespace bench {
namespace {

using tools::Pilot;

constexpr int kWarmUpSeconds = 120;
constexpr int kSeconds = 600;
// Longer than any game, so that both stretches which are compared hold every phase of one.
constexpr int kStretchSeconds = 120;
constexpr double kNoiseMiB = 1;

struct State {
    const char* name;
    std::vector<const char*> way;      // what is clicked to get there
    std::vector<const char*> upkeep{}; // what is clicked whenever it shows, to stay there
};

struct Game {
    const char* path;
    std::vector<State> states;
};

std::vector<Game> games() {
    const std::vector<State> runner{{"waiting", {}},
                                    {"playing", {}, {"score_mc", "btn_start"}},
                                    {"halted", {"btn_start", "btn_back"}},
                                    {"results", {"btn_start", "exitGame"}}};
    const std::vector<State> bounce{{"waiting", {}},
                                    {"settings", {"btn_settings"}},
                                    {"playing", {}, {"txt_max_score", "btn_play"}},
                                    {"paused", {"btn_play", "btn_pause"}},
                                    {"results", {"btn_play", "exitGame"}}};
    return {{"U4/L2P7", runner}, {"U4/L4P7", bounce}, {"U4/L5P7", runner}};
}

// Effects come and go, so it is the lowest figure of a stretch that shows a leak.
double growth(const std::vector<double>& samples) {
    return *std::min_element(samples.end() - kStretchSeconds, samples.end()) -
           *std::min_element(samples.begin(), samples.begin() + kStretchSeconds);
}

void measure(const std::string& row, const std::string& path, const State& state) {
    Pilot pilot;
    desktop::Painter painter(pilot.typeface());
    painter.fitInto(kFullHd);
    pilot.open(path);
    // Without an answer to its report the page stays, however often its game ends.
    pilot.wire().treat("registraTiempo", tools::Wire::Fate::delayed());
    for (const char* button : state.way) {
        pilot.runUntil([&] { return pilot.find(button) != nullptr; });
        pilot.run(1);
        pilot.click(button);
    }

    std::vector<double> nodes;
    std::vector<double> memory;
    for (int second = -kWarmUpSeconds; second < kSeconds; ++second) {
        for (const char* button : state.upkeep) {
            if (pilot.find(button) != nullptr)
                pilot.click(button);
        }
        pilot.run(1);
        painter.update(pilot.stage());
        pilot.heard();
        if (second >= 0) {
            nodes.push_back(static_cast<double>(pilot.stage().root().all().size()));
            memory.push_back(residentMiB());
        }
    }
    if (pilot.documentPath() != path)
        throw std::runtime_error(row + ": the page was left");
    Table::add(row + ": clips gained in 10 min", growth(nodes), 0, "");
    Table::add(row + ": memory gained in 10 min", growth(memory), kNoiseMiB, "MiB");
}

} // namespace

void measureEndurance(const Table& table) {
    for (const auto& [path, states] : games()) {
        for (const State& state : states) {
            if (const std::string row = std::string("endurance ") + path + ' ' + state.name; table.wants(row))
                measure(row, path, state);
        }
    }
}

} // namespace bench
