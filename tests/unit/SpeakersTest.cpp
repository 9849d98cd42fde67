// Whoever is heard is seen talking, as a pupil meets every document: nobody talks from two figures at once, and a
// quiz's question is said by the host or by a figure on its card whose mouth moves, never from a still picture beside
// the host. (That a cue's turn has a line of the speaker's own, the content check sees.)
#include "scenery/Figure.h"
#include "tests/support/Pupil.h"
#include "tools/content/ContentCheck.h"

namespace tests {
namespace {

using scenery::Figure;

struct Seen {
    int talking = 0;  // figures on show that can talk
    int pictures = 0; // still pictures on show
};

// Each person's figures on show now.
std::map<std::string, Seen> figuresOnShow(Pilot& pilot) {
    std::map<std::string, Seen> seen;
    pilot.document()->visit([&](stage::Node& node) {
        const auto* figure = dynamic_cast<const Figure*>(&node);
        if (figure == nullptr || !figure->shown() || !stage::kStageRect.intersects(figure->bounds()))
            return;
        Seen& person = seen[figure->person()];
        ++(figure->talks() ? person.talking : person.pictures);
    });
    return seen;
}

class Speakers : public testing::TestWithParam<std::string> {};

TEST_P(Speakers, AreSeenTalkingWhileTheirVoiceIsHeard) {
    const std::string& path = GetParam();
    Pilot pilot;
    pilot.open(path);
    const bool quiz = static_cast<bool>(pilot.library().load(path)["frames"].find("result"));
    std::vector<std::string> people;
    for (const auto& [person, look] : pilot.library().cast()["people"].entries())
        people.push_back(person);

    std::map<std::string, int> faults; // and the first frame at which each was found
    pilot.afterStep = [&] {
        if (pilot.documentPath() != path)
            return;
        std::map<std::string, Seen> seen = figuresOnShow(pilot);
        for (const std::string& person : people) {
            if (!pilot.stage().mixer().mouthOf(person))
                continue;
            const int frame = pilot.document()->currentFrame();
            if (seen[person].talking > 1)
                faults.try_emplace(person + " is on show twice, and both talk", frame);
            if (quiz && seen[person].talking == 0 && seen[person].pictures > 0)
                faults.try_emplace(person + " is heard while only a still picture of them is on show", frame);
        }
    };
    tools::solve(pilot, 3);
    pilot.afterStep = [] {};
    for (const auto& [fault, frame] : faults)
        ADD_FAILURE() << fault << ", from frame " << frame;
}

INSTANTIATE_TEST_SUITE_P(Unit, Speakers, testing::ValuesIn(tools::documentPaths(desktop::dataFolder())), documentName);

} // namespace
} // namespace tests
