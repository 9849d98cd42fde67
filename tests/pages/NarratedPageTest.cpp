/*
 * Plays the narrated lesson pages with no input and measures what a pupil would see and hear until
 * the time report goes out. The table kPages gives the expected frames for each page, and watch
 * gathers the matching figures in a Viewing while the Pilot runs. NarratedPage compares the two
 * for every row. The remaining tests look at the silence after a question and at the wait point,
 * where a page stands until its resume clip sends it on.
 */
#include "pages/frame/ResumeClip.h"
#include "tests/support/Pupil.h"

namespace tests {
namespace {

// Counted in frames, like the silence that watch measures: five seconds at the usual rate.
constexpr int kLongestSilence = 5 * stage::kUsualFrameRate;

struct Page {
    std::string code;
    int saveFrame;
    // Zero means that the page has no wait point, and then resumeFrame is not used.
    int waitPoint = 0;
    int resumeFrame = 0;

    std::string path() const { return "U4/" + code; }
};

// A row with four values has a wait point. L2P1, for example, stands on 493, has its resume clip
// on frame 390 at the end, and saves on 514.
const std::vector<Page> kPages{{"L1P1", 412},
                               {"L1P2", 1660},
                               {"L1P8", 454}, //
                               {"L2P1", 514, 493, 390},
                               {"L2P2", 1623},
                               {"L2P8", 675}, //
                               {"L3P1", 568, 557, 319},
                               {"L3P2", 2558},
                               {"L3P8", 403}, //
                               {"L4P1", 556, 544, 263},
                               {"L4P2", 1853},
                               {"L4P8", 550}, //
                               {"L5P1", 465, 451, 339},
                               {"L5P2", 2023},
                               {"L5P8", 449}, //
                               {"L6P1", 388, 372, 300},
                               {"L6P2", 2350},
                               {"L6P8", 604}, //
                               {"L7P1", 1740, 1716, 327},
                               {"L7P2", 2459},
                               {"L7P8", 585}, //
                               {"L8P1", 499, 494, 474},
                               {"L8P2", 1525},
                               {"L8P8", 549}};

// What a pupil who touches nothing sees and hears, up to the time report.
struct Viewing {
    int frames = 0;
    int longestSilence = 0;
    // A set, so a frame on which the page stands for many steps is entered once.
    std::set<int> stoodOn;
    std::vector<int> resumedAt;      // the frames of the resume clips at the end
    std::set<std::string> outOfTurn; // lines that sound while their speaker is cued to be silent
};

Viewing watch(Pilot& pilot) {
    Viewing seen;
    stage::Clip& page = *pilot.document();
    int silence = 0;
    // The stop condition doubles as the probe: it takes one sample at each call and becomes true
    // once registraTiempo has been sent. It changes seen and silence, so calling it any extra time
    // would distort the counts.
    const auto reported = [&] {
        ++seen.frames;
        ++silence;
        for (const std::string speaker : {"narrator", "boy", "boy2", "boy3", "girl", "girl2", "girl3", "mom"}) {
            if (!pilot.stage().mixer().mouthOf(speaker))
                continue;
            silence = 0;
            // Frame 1 of a speaker's clip is its silent pose, so a voice at that moment is out of
            // turn. A speaker without an instance on the page, which find reports as null, cannot
            // be judged and is passed over.
            if (pilot.find(speaker) != nullptr && pilot.frameOf(speaker) == 1)
                seen.outOfTurn.insert(speaker + " at " + std::to_string(page.currentFrame()));
        }
        // The counter was raised at the top of the sample and set back to 0 if anyone spoke, so
        // the maximum is the longest run of samples without a voice.
        seen.longestSilence = std::max(seen.longestSilence, silence);
        if (!page.playing())
            seen.stoodOn.insert(page.currentFrame());
        return !pilot.wire().sent("registraTiempo").empty();
    };
    pilot.runUntil(reported);
    for (const auto* clip : page.all<pages::ResumeClip>())
        seen.resumedAt.push_back(clip->currentFrame());
    return seen;
}

class NarratedPage : public testing::TestWithParam<Page> {};

TEST_P(NarratedPage, PlaysByItselfKeepsTalkingReportsOnceAndGoesOn) {
    const Page& page = GetParam();
    Pilot pilot;
    pilot.open(page.path());
    // The answer is held back until release below, so the page is still standing at its save frame
    // when watch returns.
    pilot.wire().treat("registraTiempo", Wire::Fate::delayed());
    const Viewing seen = watch(pilot);

    EXPECT_LT(seen.longestSilence, kLongestSilence);
    EXPECT_THAT(seen.outOfTurn, testing::IsEmpty());
    if (page.waitPoint == 0) {
        // ElementsAre also rules out extra frames, so a page that stops anywhere else on its way
        // fails.
        EXPECT_THAT(seen.stoodOn, testing::ElementsAre(page.saveFrame));
        EXPECT_THAT(seen.resumedAt, testing::IsEmpty());
    } else {
        // The set is sorted and the wait point comes before the save frame, hence this order.
        EXPECT_THAT(seen.stoodOn, testing::ElementsAre(page.waitPoint, page.saveFrame));
        EXPECT_THAT(seen.resumedAt, testing::ElementsAre(page.resumeFrame));
    }

    const Wire::Exchange report = pilot.wire().sent("registraTiempo").front();
    EXPECT_EQ(report.parameter("usuario_id"), "1001");
    EXPECT_EQ(report.parameter("id_unidad"), "54");
    EXPECT_EQ(report.parameter("paso"), "1");
    // For L1P1 about 412 / 24, or 17.2 seconds. The margin of just over one second leaves room for
    // a report in whole seconds.
    EXPECT_NEAR(std::stod(report.parameter("Ttotal")), 1.0 * seen.frames / stage::kUsualFrameRate, 1.1);
    pilot.wire().release();
    expectPageFinishes(pilot, page.path());
    EXPECT_TRUE(pilot.shell().pageMarks().has(page.code));
}

// The page codes become test names, so they have to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(All, NarratedPage, testing::ValuesIn(kPages),
                         [](const auto& page) { return page.param.code; });

// A question put to the class is followed by a silence long enough to answer it, before the next voice or the end of
// the page: a number or a color that the class names, and longer for a question about the pupil's own day.
TEST(QuestionToTheClass, LeavesTimeToAnswerIt) {
    constexpr double kToName = 1.5;
    constexpr double kAboutOneself = 3.5;
    struct Question {
        const char* path;
        int asked; // the frame on which the question is asked
        int save;
        double seconds;
    };
    for (const Question& question : std::initializer_list<Question>{{"U4/L4P2", 1438, 1853, kToName},
                                                                    {"U4/L6P2", 1529, 2350, kToName},
                                                                    {"U4/L6P2", 1706, 2350, kToName},
                                                                    {"U4/L6P2", 1801, 2350, kToName},
                                                                    {"U4/L7P1", 1589, 1740, kAboutOneself}}) {
        const int save = question.save;
        SCOPED_TRACE(std::string(question.path) + " at frame " + std::to_string(question.asked));
        Pilot pilot;
        pilot.open(question.path);
        const stage::Clip& page = *pilot.document();
        // Stops a frame short, so that the sound of the question itself falls into the second run.
        pilot.runUntil([&] { return page.currentFrame() >= question.asked - 1; });
        // Called for its effect: lines heard up to here are taken out, or the first of them would
        // pass for the question.
        pilot.heard();
        double questionEnds = 0;
        // If nobody speaks again, the silence is measured up to the save frame.
        double nextVoice = save;
        pilot.runUntil([&] {
            for (const stage::Sound& sound : pilot.heard()) {
                // A sound without a speaker is no voice and does not end the time to answer.
                if (sound.speaker.empty())
                    continue;
                const double at = page.currentFrame();
                // The first voice is the question, and its end is worked out in frames. Asked on
                // frame 1438 and 2000 ms long, it would end on 1486, and 1.5 seconds to answer
                // would then reach to 1522.
                if (questionEnds == 0)
                    questionEnds = at + sound.lengthMs * stage::kUsualFrameRate / 1000;
                else
                    nextVoice = std::min(nextVoice, at);
            }
            return page.currentFrame() >= save || nextVoice < save;
        });
        // If no question was heard, questionEnds would stay 0 and the gap below would look far
        // longer than it is.
        ASSERT_GT(questionEnds, 0);
        EXPECT_GE((nextVoice - questionEnds) / stage::kUsualFrameRate, question.seconds);
    }
}

TEST(WaitPoint, APauseHoldsTheResumeClipAndPlayDoesNotWaitForIt) {
    constexpr int kWaitPoint = 493; // of L2P1
    Pilot pilot;
    pilot.open("U4/L2P1");
    const stage::Clip& page = *pilot.document();
    pilot.runUntil([&] { return page.currentFrame() == kWaitPoint; });
    const auto& resume = *pilot.document()->all<pages::ResumeClip>().at(0);
    pilot.click("pause_btn");
    pilot.run(10);
    EXPECT_EQ(page.currentFrame(), kWaitPoint);

    pilot.click("play_btn");
    // Two frames after play the page is two frames further, while its resume clip has not reached
    // its end. Play therefore releases the page at once.
    pilot.runFrames(2);
    EXPECT_EQ(page.currentFrame(), kWaitPoint + 2);
    EXPECT_LT(resume.currentFrame(), resume.totalFrames());
    expectPageFinishes(pilot, "U4/L2P1");
}

} // namespace
} // namespace tests
