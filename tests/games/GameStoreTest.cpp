/*
 * Checks the store of game results and settings over an in-memory disk. Values written by one
 * GameStore have to be found by the next one opened on the same disk under the same name, and
 * nowhere else.
 */
#include "games/GameStore.h"

#include "tools/pilot/VirtualPorts.h"

#include <gtest/gtest.h>

namespace {

using games::GameStore;

TEST(GameStore, KeepsTheBestScoreOfEachGameApart) {
    tools::VirtualStorage disk;
    // Each score goes to a new store, so the best can only come from the disk. The first -30 is
    // kept, which shows that having no score is not the same as having 0.
    for (const auto& [score, best] : {std::pair{-30, -30}, {0, 0}, {250, 250}, {250, 250}, {40, 250}})
        EXPECT_EQ(GameStore(disk, "L2P7").recordScore(score), best);
    EXPECT_EQ(GameStore(disk, "L5P7").recordScore(10), 10);
}

TEST(GameStore, OnlyWhatIsFlushedOutlastsTheVisit) {
    tools::VirtualStorage disk;
    GameStore store(disk, "L4P7");
    store.write("accelerometer_sensitivity", 100.0 / 3);
    store.flush();
    store.write("mute", 1);
    EXPECT_EQ(store.read("mute"), 1);

    const GameStore later(disk, "L4P7");
    EXPECT_EQ(later.read("accelerometer_sensitivity"), 100.0 / 3);
    EXPECT_EQ(later.read("mute"), std::nullopt);
}

TEST(GameStore, ACorruptFileIsEmptyAndAValueThatIsNoNumberIsAbsent) {
    const struct {
        const char* file;
        bool keepsVolume;
    } cases[] = {{"volume=0\nmax_score=lots\n", true},
                 {"volume=0\nmax_score=nan\n", true},
                 {"volume=0\nmax_score=12x\n", true},
                 {"volume=0\nmax_score=12", false},
                 {"volume=0\n\x7f\x01\xff\n", false}};
    for (const auto& [file, keepsVolume] : cases) {
        tools::VirtualStorage disk;
        disk.texts["L2P7.game"] = file;
        GameStore store(disk, "L2P7");
        EXPECT_EQ(store.read("volume").has_value(), keepsVolume) << file;
        // Had the 12 been taken from the unfinished last line, it would beat -10.
        EXPECT_EQ(store.recordScore(-10), -10) << file;
    }
}

} // namespace
