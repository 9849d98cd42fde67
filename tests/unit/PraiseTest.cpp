// Praise and rewards come only for work that the pupil did: a page that the play button moved on, or a game left by
// its exit button, says and shows none, and the same page solved by the pupil does.
#include "stage/TextField.h"
#include "tests/support/Pupil.h"
#include "tools/pilot/solvers/TicTacToe.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace tests {
namespace {

// What a line or a text says in praise or thanks of the pupil's work, in lower case; with ^ at its start.
const std::vector<std::string> kPraise{
    "good job",    "great job",    "great!",        "well done",          "very good",    "good work", "excellent",
    "fantastic",   "perfect",      "that is right", "six right answers",  "champion",     "is yours",  "eight stars",
    "^six pairs!", "you know the", "^thank you!",   "look at my clothes", "what a great",
};

std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

bool praises(const std::string& text) {
    const std::string words = lowered(text);
    return std::ranges::any_of(kPraise, [&](const std::string& praise) {
        return praise.starts_with('^') ? words.starts_with(praise.substr(1)) : words.find(praise) != std::string::npos;
    });
}

// The praise heard and seen while a page was on show.
struct Witness {
    std::set<std::string> heard;
    std::set<std::string> seen;

    void take(Pilot& pilot) {
        for (const std::string& line : linesHeard(pilot)) {
            if (praises(line))
                heard.insert(line);
        }
        for (const stage::TextField* field : pilot.stage().root().all<stage::TextField>()) {
            if (field->shown() && praises(field->shownText()))
                seen.insert(field->shownText());
        }
    }
};

// The pages where the pupil does something: pages 3, 4, 6 and 7 of every lesson.
std::vector<std::string> activityPages() {
    std::vector<std::string> paths;
    for (int lesson = 1; lesson <= shell::kLessons; ++lesson) {
        for (const int page : {3, 4, 6, 7})
            paths.push_back("U4/" + shell::PageCode{lesson, page}.text());
    }
    return paths;
}

// Until the page is left, or for five minutes: it presses the play button whenever it shows, and starts a game and
// leaves it at once by its exit button. A page that waits for its answer, as a listening hunt does, stays.
Witness passByPlayAlone(Pilot& pilot, const std::string& path) {
    pilot.open(path);
    pilot.heard();
    Witness witness;
    for (int step = 0; step < 3600 && pilot.documentPath() == path; ++step) {
        for (const char* button : {"btnPlay", "btn_start", "btn_play", "exitGame", "play_btn"}) {
            if (stage::Node* found = pilot.find(button); found != nullptr && found->shown())
                pilot.click(*found);
        }
        pilot.runFrames(2);
        if (pilot.documentPath() == path)
            witness.take(pilot);
    }
    return witness;
}

Witness solve(Pilot& pilot, const std::string& path) {
    pilot.open(path);
    pilot.heard();
    Witness witness;
    pilot.afterStep = [&] { witness.take(pilot); };
    tools::solve(pilot);
    pilot.afterStep = [] {};
    return witness;
}

class Praise : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(ActivityPages, Praise, testing::ValuesIn(activityPages()), documentName);

TEST_P(Praise, ComesOnlyForWhatThePupilDid) {
    // Their closings thank or praise nobody, whoever did the work. The arcade games praise a good score.
    const std::set<std::string> unpraising{"U4/L1P7", "U4/L8P7"};
    const std::string& path = GetParam();
    {
        Pilot pilot;
        const Witness passed = passByPlayAlone(pilot, path);
        EXPECT_THAT(passed.heard, testing::IsEmpty());
        EXPECT_THAT(passed.seen, testing::IsEmpty());
    }
    Pilot pilot;
    const Witness solved = solve(pilot, path);
    EXPECT_NE(solved.heard.empty(), !unpraising.contains(path)) << testing::PrintToString(solved.heard);
    EXPECT_EQ(solved.heard.empty(), solved.seen.empty());
}

TEST(Praising, TicTacToeLeftAfterOneWinEndsOnNoClothesThatWereNotWon) {
    constexpr int kFirstGame = 11, kSecondGame = 52;
    Pilot pilot;
    pilot.open("U4/L3P7");
    pilot.runUntil([&] { return pilot.document()->currentFrame() == kFirstGame; });
    // Drops on the first free cell, match after match, until the first game is won.
    for (int drop = 0; drop < 500; ++drop) {
        const games::TicTacToeBoard& board = tools::ticTacToeOnShow(pilot)->board();
        std::size_t cell = 0;
        while (board.at(cell) != games::Mark::neither)
            ++cell;
        tools::dragCross(pilot, tools::middleOfFreeCell(pilot, cell));
        if (pilot.find("m_winLose") == nullptr)
            continue;
        if (pilot.textOf("tf_winLose") == "Win")
            break;
        pilot.click("b_title");
        pilot.run(1);
    }
    pilot.runUntil([&] { return pilot.document()->currentFrame() == kSecondGame; }, 30);
    ASSERT_EQ(pilot.document()->currentFrame(), kSecondGame);
    pilot.click("exitGame");
    pilot.run(4);
    EXPECT_EQ(pilot.frameOf("premio_estrella_mc"), 6) << "the strip shows five stars however the games went";
    EXPECT_EQ(pilot.find("girl"), nullptr);
    EXPECT_FALSE(pilot.shows("gloves"));
    EXPECT_FALSE(pilot.shows("clothes"));
}

} // namespace
} // namespace tests
