/*
 * Opens nine matching pages and checks that each can be finished both untouched and after 400
 * random actions, then spoils single entries of the content and expects the fault to be named.
 */
#include "tests/support/Pupil.h"

namespace tests {
namespace {

using testing::Contains;
using testing::HasSubstr;

class MatchingPage : public testing::TestWithParam<std::string> {};

TEST_P(MatchingPage, IsFinishedFromTheStart) {
    Pilot pilot;
    pilot.open(GetParam());
    expectPageFinishes(pilot, GetParam());
}

TEST_P(MatchingPage, IsFinishedAfterRandomClicksAndDrags) {
    for (const std::uint32_t seed : {1U, 2U, 3U}) {
        // Each seed gets a fresh Pilot, so nothing done under one seed carries over to the next.
        Pilot pilot;
        pilot.open(GetParam());
        flail(pilot, 400, seed);
        expectPageFinishes(pilot, GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(All, MatchingPage,
                         testing::Values("U4/L1P3", "U4/L4P4", "U4/L6P3", "U4/L4P3", "U4/L8P3", "U4/L2P3", "U4/L2P6",
                                         "U4/L6P6", "U4/L7P3"),
                         documentName);

TEST(MatchingContent, MistakesThatWouldSpoilAGameAreFound) {
    struct Case {
        std::string path, from, to, fault;
    };
    // One piece of text is swapped per case, and the message must contain the given words: turning
    // ejlnpuy into ejlmpuy puts an m among the wrong letters, and the fault names that m.
    for (const Case& each : std::vector<Case>{
             {"U4/L1P3", "places: [8, 2]", "places: [8, 1]", "takes one card"},
             {"U4/L1P3", "places: [8, 2]", "places: [0, 2]", "takes one card"},
             {"U4/L1P3", "wait: 289", "wait: 270", "the frames must run"},
             {"U4/L4P3", "row: 5", "row: 3", "takes one button"},
             {"U4/L2P3", "wrong: ejlnpuy", "wrong: ejlmpuy", "the letter m is in the word"},
             {"U4/L2P6", "buena1: 156", "buena: 156", "buena1"},
         })
        EXPECT_THAT(faultsAfterChanging(each.path, each.from, each.to), Contains(HasSubstr(each.fault))) << each.to;
}

} // namespace
} // namespace tests
