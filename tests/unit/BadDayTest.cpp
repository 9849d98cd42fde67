// UNIT4_SEED, in the environment, picks other storms than the usual ones.
#include "tests/unit/Storm.h"
#include "tools/content/ContentCheck.h"

#include <SQLiteCpp/Database.h>

#include <iostream>

namespace tests {
namespace {

// Strikes at the program with seeded storms while the platform misbehaves, then looks for a way
// back to the unit menu. BadDay does it for each document, reopening it when the storm has left it
// and checking that a result on show has reached the platform's database. BadDayInTheShell storms
// the shell from the login screen on, for three users. The platform is calmed before each search
// for the menu, which needs good answers.
constexpr int kStrikes = 400;

// Unset or not a number, the variable reads as 0, which is the usual storm's seed.
std::uint32_t announcedSeed() {
    const auto seed = static_cast<std::uint32_t>(qEnvironmentVariableIntValue("UNIT4_SEED"));
    std::cout << "To repeat this storm: UNIT4_SEED=" << seed << std::endl; // flushed, in case of a crash
    return seed;
}

// From whatever the storm has left, by clicks alone, to a unit menu that is built from good answers.
void findTheWayToTheMenu(Pilot& pilot) {
    pilot.stage().releasePointer({-1, -1});
    // The first name found is clicked, so the order counts when several are there: the buttons
    // that close a popup come before the one that goes back.
    const auto ways = {"bt_not", "popAvatar_mc.cerrar_btn", "popMensajePlataforma_mc.cerrar_btn", "btnUnload",
                       "btn_back"};
    for (int attempt = 0; attempt < 10; ++attempt) {
        pilot.run(1);
        const auto way = std::ranges::find_if(ways, [&](const char* name) { return pilot.find(name) != nullptr; });
        if (way != ways.end())
            pilot.click(*way);
        else if (pilot.scene() == shell::scene::kMain)
            return pilot.openUnitMenu();
        else if (pilot.scene() == shell::scene::kLogin)
            pilot.logIn();
        else
            tools::solve(pilot); // a game shows its page bar only when it is over
    }
    FAIL() << "no way on from " << pilot.scene() << ' ' << pilot.documentPath();
}

class BadDay : public testing::TestWithParam<std::string> {
protected:
    // Takes the number of results sent before the document was opened. There must be more by now,
    // and the newest one's start time must be stored; the ASSERT also keeps back() off an empty
    // list.
    void expectResultOnPlatform(std::size_t resultsSentBefore) {
        const auto sent = pilot.wire().sent("registraEvaluacion");
        ASSERT_GT(sent.size(), resultsSentBefore) << "a result is shown that was never sent";
        SQLite::Database school(pilot.standin().database());
        SQLite::Statement stored(school, "SELECT 1 FROM results WHERE user = 'demo' AND start_time = ?");
        stored.bind(1, sent.back().parameter("hora_ini"));
        EXPECT_TRUE(stored.executeStep()) << "a result is shown that the platform did not get";
    }

    // Declared before the pilot, whose initializer reads it.
    std::uint32_t seed = announcedSeed();
    Pilot pilot{{.seed = seed}};
};

TEST_P(BadDay, InADocument) {
    const std::string& path = GetParam();
    const int resultFrame = pilot.library().load(path)["frames"].integer("result", 0);
    std::size_t resultsSentBefore = 0;
    bool resultSeen = false;

    Storm storm(pilot, seed + static_cast<std::uint32_t>(qChecksum(QByteArray::fromStdString(path))));
    // The path is tested first, so that document() is read while this document is open, and the
    // exchange last, so that the result frame alone sets the flag and one check is made per
    // opening.
    storm.watch = [&] {
        if (pilot.documentPath() == path && pilot.document()->currentFrame() == resultFrame &&
            !std::exchange(resultSeen, true))
            expectResultOnPlatform(resultsSentBefore);
    };
    for (int strike = 0; strike < kStrikes; ++strike) {
        // True on the first round too, which is how the document gets opened. The results are
        // counted just before the opening, so that an earlier one can't pass for a new one.
        if (pilot.documentPath() != path) {
            storm.calmPlatform();
            findTheWayToTheMenu(pilot);
            // A quiz that has been passed takes no further press.
            if (resultFrame != 0 && pilot.find(tools::moduleButtonFor(path) + ".btn_press") == nullptr)
                return;
            resultSeen = false;
            resultsSentBefore = pilot.wire().sent("registraEvaluacion").size();
            pilot.open(path);
            storm.spoilPlatform();
        }
        storm.strike();
    }
    storm.calmPlatform();
    findTheWayToTheMenu(pilot);
}

INSTANTIATE_TEST_SUITE_P(Unit, BadDay, testing::ValuesIn(tools::documentPaths(desktop::dataFolder())), documentName);

TEST(BadDayInTheShell, FromTheLoginScreenOn) {
    const std::uint32_t seed = announcedSeed();
    for (const char* user : {"demo", "valentina", "mateo"}) {
        Pilot pilot({.seed = seed});
        // The first letters differ, so each user meets another storm, and the same one again with
        // the same seed.
        Storm storm(pilot, seed + static_cast<std::uint32_t>(*user));
        storm.spoilPlatform();
        for (int strike = 1; strike <= 2 * kStrikes; ++strike) {
            storm.strike();
            pilot.window.hasQuit = false;
            if (strike % 10 == 0 && pilot.scene() == shell::scene::kLogin)
                pilot.typeLogin(user, user);
            if (strike % 10 == 0 && pilot.document() != nullptr)
                pilot.shell().host().exitMovie({});
        }
        storm.calmPlatform();
        // A pupil who has confirmed the exit starts the program again, and logs in.
        if (!pilot.wire().sent("cerrarSesion").empty()) {
            pilot.shell().gotoAndPlay(shell::scene::kLogin);
            pilot.logIn(user);
        }
        if (user != std::string("mateo")) // whose unit is closed
            findTheWayToTheMenu(pilot);
    }
}

} // namespace
} // namespace tests
