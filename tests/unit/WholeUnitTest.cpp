#include "tools/pilot/WholeUnit.h"
#include "tests/support/Pupil.h"

#include <SQLiteCpp/Database.h>

namespace tests {
namespace {

TEST(WholeUnit, ANewPupilEarnsTheGoldMedalAndThePlatformHoldsExactlyThatWork) {
    Pilot pilot;
    pilot.logIn("tomas");
    pilot.openUnitMenu();
    EXPECT_EQ(pilot.frameOf("btn_leccion2"), 1) << "the unit is not taken in order";

    std::string medals;
    tools::playWholeUnit(pilot, [&] { medals += std::to_string(pilot.frameOf("medallas")); });
    EXPECT_EQ(medals, "11111112222333344"); // after each lesson, each quiz and the post test
    EXPECT_EQ(pilot.frameOf("btn_posttest1"), 4);

    SQLite::Database school(pilot.standin().database());
    const auto ask = [&](const std::string& query) { return school.execAndGet(query).getString(); };
    EXPECT_EQ(ask("SELECT count(*) || ' ' || count(DISTINCT module || step) FROM times "
                  "WHERE user = 'tomas' AND module LIKE 'lesson%' AND seconds > 0"),
              "64 64");
    EXPECT_EQ(ask("SELECT count(*) FROM times WHERE user = 'tomas'"), "73");
    EXPECT_EQ(ask("SELECT group_concat(module || ' ' || correct || '/' || total, ', ') "
                  "FROM (SELECT * FROM results WHERE user = 'tomas' ORDER BY id)"),
              "quiz1 14/14, quiz2 14/14, quiz3 14/14, quiz4 14/14, quiz5 14/14, quiz6 14/14, quiz7 14/14, "
              "quiz8 14/14, posttest 30/30");
    EXPECT_EQ(ask("SELECT count(*) || ' ' || sum(verdict = 'Correcta' AND given = expected) FROM answers "
                  "JOIN results ON results.id = result_id WHERE user = 'tomas'"),
              "142 142");
}

} // namespace
} // namespace tests
