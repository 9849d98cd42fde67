// What holds for every game that draws by chance.
#include "tests/support/Pupil.h"

namespace tests {
namespace {

// Where everything stands, once a second, during the game's first seconds.
std::vector<stage::Rect> courseOf(const std::string& path, std::uint32_t seed) {
    constexpr int kSeconds = 8;
    Pilot pilot({.seed = seed});
    pilot.open(path);
    pilot.run(1);
    for (const char* start : {"btnPlay", "btn_play", "btn_start"}) {
        if (pilot.find(start) != nullptr) {
            pilot.click(start);
            break;
        }
    }
    std::vector<stage::Rect> course;
    for (int second = 0; second < kSeconds; ++second) {
        pilot.run(1);
        pilot.document()->visit([&](const stage::Node& node) { course.push_back(node.bounds()); });
    }
    return course;
}

class GamesOfChance : public testing::TestWithParam<std::string> {};

TEST_P(GamesOfChance, AreTheSameForTheSameSeedOnly) {
    const auto course = courseOf(GetParam(), 1);
    EXPECT_TRUE(courseOf(GetParam(), 1) == course);
    EXPECT_FALSE(courseOf(GetParam(), 2) == course && courseOf(GetParam(), 3) == course);
}

INSTANTIATE_TEST_SUITE_P(, GamesOfChance, testing::Values("U4/L2P7", "U4/L3P7", "U4/L4P7", "U4/L7P7"), documentName);

} // namespace
} // namespace tests
