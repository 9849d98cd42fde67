// Every document, walked on each way a pupil may take through it: solved, with wrong answers first, passed by the
// play button and a game's exit, and on a day when the platform answers nothing. On every frame the pupil sees and
// hears nothing that `faultsOnShow` finds wrong.
#include "tests/support/OnShow.h"
#include "tools/content/ContentCheck.h"
#include "tools/pilot/WholeUnit.h"

#include <map>

namespace tests {
namespace {

enum class Way { solved, wrongFirst, passedByPlay, platformGone };

constexpr int kWrongAnswers = 3;

std::string nameOf(Way way) {
    switch (way) {
    case Way::solved: return "solved";
    case Way::wrongFirst: return "wrong first";
    case Way::passedByPlay: return "passed by the play button and a game's exit";
    case Way::platformGone: return "with the platform gone";
    }
    return {};
}

// Each stretch of frames on which a fault was seen, as "frames 204 to 251: the stage is bare".
class Findings {
public:
    void take(int frame, const std::vector<std::string>& faults, const std::string& where = {}) {
        for (const std::string& onShow : faults) {
            std::string fault = where;
            fault.append(where.empty() ? "" : ": ").append(onShow);
            auto [stretch, fresh] = open_.try_emplace(fault, Stretch{frame, frame});
            if (!fresh && frame != stretch->second.to && frame != stretch->second.to + 1) {
                close(fault, stretch->second);
                stretch->second.from = frame;
            }
            stretch->second.to = frame;
        }
    }
    std::vector<std::string> all() {
        for (const auto& [fault, stretch] : open_)
            close(fault, stretch);
        open_.clear();
        return std::exchange(closed_, {});
    }

private:
    struct Stretch {
        int from;
        int to;
    };
    void close(const std::string& fault, Stretch stretch) {
        closed_.push_back("frames " + std::to_string(stretch.from) + " to " + std::to_string(stretch.to) + ": " +
                          fault);
    }
    std::map<std::string, Stretch> open_;
    std::vector<std::string> closed_;
};

// Plays the document as a pupil would while every request is lost, and stays a while with the message that says so.
void solveWithThePlatformGone(Pilot& pilot) {
    constexpr double kReadingSeconds = 3;
    pilot.wire().fate = [](const Wire::Exchange&) { return Wire::Fate::lost(); };
    try {
        tools::solve(pilot);
    } catch (const std::runtime_error&) { // at the message
    }
    pilot.run(kReadingSeconds);
}

void walk(Pilot& pilot, const std::string& path, Way way) {
    switch (way) {
    case Way::solved: return tools::solve(pilot);
    case Way::wrongFirst: return tools::solve(pilot, kWrongAnswers);
    case Way::passedByPlay: return passByPlay(pilot, path);
    case Way::platformGone: return solveWithThePlatformGone(pilot);
    }
}

class Walk : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(Unit, Walk, testing::ValuesIn(tools::documentPaths(desktop::dataFolder())), documentName);

TEST_P(Walk, ShowsNothingWrongOnAnyWay) {
    const std::string& path = GetParam();
    const bool lessonPage = shell::PageCode::parse(documentName({path, 0})).has_value();
    for (const Way way : {Way::solved, Way::wrongFirst, Way::passedByPlay, Way::platformGone}) {
        if (way == Way::passedByPlay && !lessonPage)
            continue;
        Pilot pilot;
        pilot.open(path);
        if (way == Way::wrongFirst && !tools::answersWrongly(pilot))
            continue;
        Findings findings;
        std::uint64_t looked = 0;
        pilot.afterStep = [&] {
            if (pilot.documentPath() == path && pilot.stage().ticks() != std::exchange(looked, pilot.stage().ticks()))
                findings.take(pilot.document()->currentFrame(), faultsOnShow(pilot));
        };
        walk(pilot, path, way);
        pilot.afterStep = [] {};
        EXPECT_THAT(findings.all(), testing::IsEmpty()) << path << ", " << nameOf(way);
    }
}

TEST(Walk, SeesAStageBareOfAllButTheTitleAndThePageBar) {
    Pilot pilot;
    pilot.open("U4/L2P6");
    pilot.run(3);
    EXPECT_THAT(faultsOnShow(pilot), testing::IsEmpty());
    for (const auto& child : pilot.document()->children())
        child->visible = child->name == "pageTitle" || child->name == "pageBar";
    pilot.run(0.1);
    EXPECT_THAT(faultsOnShow(pilot), testing::Contains("the stage is bare"));
}

// From the opening, through every lesson, quiz and the post test in order, to the unit menu: the shell's own screens
// and its moves between documents show nothing wrong either. A document's own frames are walked above, so here only
// its first is looked at.
TEST(Walk, FromTheOpeningThroughTheWholeUnit) {
    Pilot pilot;
    Findings findings;
    std::uint64_t looked = 0;
    pilot.afterStep = [&] {
        if (pilot.stage().ticks() == std::exchange(looked, pilot.stage().ticks()))
            return;
        const stage::Clip* document = pilot.document();
        if (document != nullptr && document->currentFrame() > 1)
            return;
        const stage::Clip& shown = document != nullptr ? *document : static_cast<stage::Clip&>(pilot.shell());
        findings.take(shown.currentFrame(), faultsOnShow(pilot), pilot.scene() + ' ' + pilot.documentPath());
    };
    pilot.logIn("tomas");
    pilot.openUnitMenu();
    tools::playWholeUnit(pilot);
    pilot.afterStep = [] {};
    EXPECT_THAT(findings.all(), testing::IsEmpty());
}

} // namespace
} // namespace tests
