// Praise and rewards come only for work that the pupil did: a page that the play button moved on, or a game left by
// its exit button, says, plays and shows none, and the same page solved by the pupil does.
#include "activities/RewardDisplay.h"
#include "scenery/Figure.h"
#include "stage/Art.h"
#include "stage/TextField.h"
#include "tests/support/Pupil.h"
#include "tools/content/ContentCheck.h"
#include "tools/pilot/solvers/TicTacToe.h"

#include <set>

namespace tests {
namespace {

bool praises(const std::string& text) {
    return tools::Praise::inWords(text) || tools::Praise::thanks(text);
}

// The pictures that a node draws itself, each as its file under art or the emoji set, without its extension.
struct PictureNames : stage::Canvas {
    std::vector<std::string> names;

    void draw(const stage::Art& art) override {
        if (const auto* picture = std::get_if<stage::PictureArt>(&art)) {
            const std::filesystem::path file(picture->file);
            names.push_back((file.parent_path().filename() / file.stem()).string());
        }
    }
};

bool seenAt(const stage::Node& node) {
    double alpha = 1;
    for (const stage::Node* step = &node; step != nullptr; step = step->parent())
        alpha *= step->alpha * step->flourish.alpha;
    return node.shown() && alpha > 0;
}

// The star and trophy strips count as their Parts say, the play button too; and a demo shows what a win looks like.
bool aside(const stage::Node& node) {
    for (const stage::Node* step = &node; step != nullptr; step = step->parent()) {
        if (dynamic_cast<const activities::RewardDisplay*>(step) != nullptr || step->name == "demo")
            return true;
    }
    return false;
}

// The praise heard, and seen in words, pictures and faces, while a page was on show. Without `inWords`, only its
// sounds, pictures and faces count.
struct Witness {
    bool inWords = true;
    std::set<std::string> heard;
    std::set<std::string> seen;

    void take(Pilot& pilot) {
        for (const stage::Sound& sound : pilot.heard()) {
            if (inWords && praises(sound.text))
                heard.insert(sound.text);
            if (tools::Praise::sounds.contains(sound.name))
                heard.insert(sound.name);
        }
        pilot.stage().root().visit([this](stage::Node& node) {
            if (!seenAt(node) || aside(node))
                return;
            if (const auto* field = dynamic_cast<const stage::TextField*>(&node);
                inWords && field != nullptr && praises(field->shownText()))
                seen.insert(field->shownText());
            if (tools::Praise::props.contains(node.name))
                seen.insert(node.name);
            PictureNames drawn;
            node.draw(drawn);
            for (const std::string& name : drawn.names) {
                if (tools::Praise::pictures.contains(name))
                    seen.insert(name);
                if (const auto* figure = node.holder<scenery::Figure>(); figure && name == tools::Praise::cheer)
                    seen.insert("a cheer from " + figure->path());
            }
        });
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

// What a pupil meets who only presses the play button, and leaves each game at once.
Witness passByPlayAlone(Pilot& pilot, const std::string& path) {
    pilot.open(path);
    pilot.heard();
    Witness witness;
    passByPlay(pilot, path, [&] { witness.take(pilot); });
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
    const std::string& path = GetParam();
    {
        Pilot pilot;
        const Witness passed = passByPlayAlone(pilot, path);
        EXPECT_THAT(passed.heard, testing::IsEmpty());
        EXPECT_THAT(passed.seen, testing::IsEmpty());
    }
    Pilot pilot;
    const Witness solved = solve(pilot, path);
    EXPECT_THAT(solved.heard, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(solved.seen, testing::Not(testing::IsEmpty()));
}

// A quiz's goodbye follows every score alike, as its words do: after no right answer nobody cheers there, and
// nothing showers stars.
TEST(Praising, AQuizsGoodbyeCheersNobodyAfterNoRightAnswer) {
    for (const char* path : {"U4/evaluacion1", "U4/evaluacion2", "U4/evaluacion3", "U4/evaluacion4", "U4/evaluacion5",
                             "U4/evaluacion6", "U4/evaluacion7", "U4/evaluacion8", "POSTTEST/first_evaluation_5"}) {
        Pilot pilot;
        pilot.open(path);
        Witness goodbye;
        goodbye.inWords = false; // its words are held by the content check
        pilot.afterStep = [&] {
            const stage::Clip* quiz = pilot.document();
            if (quiz != nullptr && quiz->currentFrame() >= quiz->frameOf("salida"))
                goodbye.take(pilot);
        };
        tools::solve(pilot, 30);
        pilot.afterStep = [] {};
        EXPECT_EQ(pilot.document(), nullptr) << path;
        EXPECT_THAT(goodbye.heard, testing::IsEmpty()) << path;
        EXPECT_THAT(goodbye.seen, testing::IsEmpty()) << path;
    }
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
