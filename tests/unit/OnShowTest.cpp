// The checks of what is on show, on a stage of their own making, and the places where a pupil met what they find.
#include "tests/support/OnShow.h"

#include "stage/Drawing.h"
#include "stage/Mixer.h"
#include "stage/TextField.h"

namespace tests {
namespace {

using stage::Point;
using testing::IsEmpty;

// Tests the checks for covered texts and for voices heard together, first on small made-up cases,
// then on real pages. Sheet hides the shell under an opaque panel; a case lays texts and drawings
// on it or plays sounds, runs the stage and compares the faults found with what it expects. Most
// page tests hook a check into afterStep, so that it looks on while the page is played, and gather
// the faults in a list that must stay empty. TwoVoices also follows the dialogue's frames and
// mouth steps directly.
constexpr stage::Color kPaper{255, 253, 247, 255};
constexpr stage::Color kCoral{255, 107, 94, 255};
// At an alpha of 150 out of 255 the text beneath stays visible, so lying under it is no fault.
constexpr stage::Color kShade{43, 45, 91, 150};

std::vector<std::string> textsCovered(Pilot& pilot) {
    std::vector<std::string> faults;
    checkTextsCovered(pilot, faults);
    return faults;
}

std::vector<std::string> voicesAtOnce(Pilot& pilot) {
    std::vector<std::string> faults;
    checkVoicesAtOnce(pilot, faults);
    return faults;
}

// A sheet laid over whatever the shell shows, so that only what a case puts on it is looked at.
class Sheet {
public:
    // The root owns the sheet and draws it over the shell's nodes, which were there first; sheet_
    // just points to it.
    Sheet() {
        sheet_ = &pilot.stage().root().emplace<stage::Node>();
        sheet_->emplace<stage::Drawing>(stage::PanelArt{stage::kStageRect, 0, kPaper});
    }

    // The box is centred on the field's own origin, so `at` is its middle: at 490, 280 it spans
    // 340 to 640 across and 260 to 300 down.
    stage::TextField& text(const std::string& words, Point at) {
        auto& field = sheet_->emplace<stage::TextField>(
            pilot.typeface(), stage::TextStyle{.box = {stage::Rect::around({}, 300, 40)}, .font = {.size = 24}});
        field.setText(words);
        field.moveTo(at);
        return field;
    }
    stage::Drawing& panel(stage::Rect box, stage::Color color, bool solid = false) {
        auto& drawing = sheet_->emplace<stage::Drawing>(stage::PanelArt{box, 12, color});
        drawing.solid = solid;
        return drawing;
    }

    Pilot pilot;

private:
    stage::Node* sheet_;
};

TEST(OnShow, FindsATextUnderADrawingOrAnotherTextAndNothingElse) {
    const Point label{490, 280};
    // Reaches 20 beyond the text's box on each side, so a panel of this size hides the text whole.
    const stage::Rect card = stage::Rect::around(label, 340, 80);
    struct Case {
        const char* what;
        std::function<void(Sheet&)> lay; // over the text, or with `behind` under it
        bool covered;
        bool behind = false;
    };
    const std::vector<Case> cases{
        {"on its own card", [&](Sheet& sheet) { sheet.panel(card, kCoral); }, false, true},
        {"half under a pill",
         [&](Sheet& sheet) {
             sheet.panel({label.x + 20, label.y - 30, 200, 60}, kCoral);
         },
         true},
        {"beside a pill",
         [&](Sheet& sheet) {
             // The pill starts at 610 and the text's box ends at 640, yet this is no fault: the
             // words count, not the box around them.
             sheet.panel({label.x + 120, label.y - 30, 200, 60}, kCoral);
         },
         false},
        {"under another text",
         [&](Sheet& sheet) {
             sheet.text("Try again!", label + Point{60, 8});
         },
         true},
        {"over another text",
         [&](Sheet& sheet) {
             // Laid first, with `behind`, so the label is the one on top; two texts that run into
             // each other are a fault in either order.
             sheet.text("Try again!", label + Point{60, 8});
         },
         true, true},
        {"above another text",
         [&](Sheet& sheet) {
             // Boxes 40 high and 34 apart overlap by 6, which is not yet a covered text.
             sheet.text("Try again!", label + Point{0, 34});
         },
         false},
        {"under a shade", [&](Sheet& sheet) { sheet.panel(stage::kStageRect, kShade, true); }, false},
        {"hidden whole by what takes its place", [&](Sheet& sheet) { sheet.panel(card, kCoral); }, false},
        {"under a copy of itself", [&](Sheet& sheet) { sheet.text("Favorite color", label); }, false},
    };
    for (const Case& one : cases) {
        Sheet show;
        if (one.behind)
            one.lay(show);
        show.text("Favorite color", label);
        if (!one.behind)
            one.lay(show);
        show.pilot.runFrames(1);
        const auto faults = textsCovered(show.pilot);
        EXPECT_EQ(!faults.empty(), one.covered) << one.what << ": " << testing::PrintToString(faults);
        if (one.covered) {
            EXPECT_THAT(faults.front(), testing::HasSubstr("\"Favorite color\"")) << one.what;
        }
    }
}

// What glides over a word that stands still passes it; a word that moves, alone or with a storm, is under the storm.
TEST(OnShow, FindsAMovingTextUnderADrawingButNotAStillOneThatADrawingPasses) {
    Sheet sheet;
    stage::TextField& word = sheet.text("my ball", {300, 200});
    stage::Drawing& storm = sheet.panel({260, 170, 120, 50}, kCoral);
    for (const bool wordMoves : {true, false}) {
        word.moveTo({300, 200});
        storm.moveTo({});
        std::vector<std::string> seen;
        // A movement shows between frames, so several are run, and the last one's faults count.
        // The storm's box goes from 260-380 to 200-320, still over a resting word's point at 300;
        // a moving word shifts by the same 60 and stays under it.
        for (int frame = 0; frame < 3; ++frame) {
            storm.x -= 20;
            word.x -= wordMoves ? 20 : 0;
            sheet.pilot.runFrames(1);
            seen = textsCovered(sheet.pilot);
        }
        EXPECT_EQ(seen.empty(), !wordMoves) << testing::PrintToString(seen);
    }
}

TEST(OnShow, HearsTwoLinesAtOnceButNotALoweredDialogueMusicAFilmOrTheSilenceAroundALine) {
    // The length follows from the mouth at 24 steps a second: 24 characters make 1000 ms.
    const auto line = [](const std::string& text, const std::string& mouth) {
        return stage::Sound{text, {}, 1000.0 * static_cast<double>(mouth.size()) / 24, "girl", text, mouth};
    };
    const std::string spoken(24, '2');
    // Silent for 500 ms, voiced for 125 and silent again, so at the 250 ms where the test listens
    // nothing is said yet.
    const std::string lateAndShort = std::string(12, '0') + std::string(3, '2') + std::string(9, '0');
    const stage::Sound dialogue = line("I live in Lake Town.", spoken);
    struct Case {
        const char* what;
        stage::Sound second;
        stage::SoundRole secondRole;
        bool heardAtOnce;
        bool dialogueLoud = false; // heard at its full loudness all the same
    };
    const std::vector<Case> cases{
        {"a question over a dialogue, which the mixer lowers", line("Where does she live?", spoken),
         stage::SoundRole::speech, false},
        {"a question over a dialogue heard at its full loudness", line("Where does she live?", spoken),
         stage::SoundRole::speech, true, true},
        {"a voice that lowers nothing over a dialogue", line("Where does she live?", spoken), stage::SoundRole::effect,
         true},
        {"a tune under a dialogue", {"tune", {}, 2000}, stage::SoundRole::music, false},
        {"a film under a dialogue", {"film", {}, 2000}, stage::SoundRole::film, false},
        {"a line whose voice has not begun", line("Hello!", lateAndShort), stage::SoundRole::speech, false},
    };
    for (const Case& one : cases) {
        Sheet show;
        stage::Mixer& mixer = show.pilot.stage().mixer();
        stage::Node& owner = show.pilot.stage().root();
        const stage::ChannelId talk = mixer.play(owner, dialogue, {stage::SoundRole::dialogue});
        mixer.play(owner, one.second, {one.secondRole});
        // Undoes the mixer's lowering, so it has to come after the second sound has started. The
        // check must go by the loudness heard, not by the roles alone.
        if (one.dialogueLoud)
            show.pilot.sound.setVolume(talk, 1);
        show.pilot.run(0.25);
        EXPECT_EQ(!voicesAtOnce(show.pilot).empty(), one.heardAtOnce) << one.what;
    }
}

// Where a reader met them. Each case plays a document on a path and looks at every frame of it.
class WhereTheyWereMet : public testing::Test {
protected:
    // Adds up the faults of each step that follows. The document may close while it is played,
    // hence the look at document() first.
    void watch(const std::function<std::vector<std::string>(Pilot&)>& check) {
        pilot.afterStep = [this, check] {
            if (pilot.document() != nullptr)
                std::ranges::move(check(pilot), std::back_inserter(found));
        };
    }
    // What the check finds that names one of these.
    static std::function<std::vector<std::string>(Pilot&)> naming(std::vector<std::string> names) {
        return [names = std::move(names)](Pilot& on) {
            std::vector<std::string> named;
            for (std::string& fault : textsCovered(on)) {
                // A fault is kept when its message contains one of the names, so other covered
                // texts on the page don't fail the test.
                if (std::ranges::any_of(names,
                                        [&](const std::string& name) { return fault.find(name) != std::string::npos; }))
                    named.push_back(std::move(fault));
            }
            return named;
        };
    }
    // Takes the item from where it is now, then gives the page three seconds to answer while the
    // watch looks on.
    void dragHomeTo(const std::string& item, Point to) {
        pilot.drag(pilot.get(item).position(), to);
        pilot.run(3);
    }

    Pilot pilot;
    std::vector<std::string> found;
};

TEST_F(WhereTheyWereMet, L7P3TryAgainAndTimeIsUpCoverNoLabelNorLeosWords) {
    pilot.open("U4/L7P3");
    pilot.runUntil([&] { return pilot.document()->currentFrame() == 292; });
    watch(naming({"audioMal_mc", "Try again!", "One more try!", "Look again!", "Keep trying!", "Time is up!"}));
    dragHomeTo("btn1a", pilot.get("btn6aTarget").position()); // a name on "Favorite color"
    EXPECT_THAT(found, IsEmpty());
    // Falling back below frame 292 is the sign that the time is up. `found` still holds the faults
    // of the drag, so the last check covers both.
    pilot.runUntil([&] { return pilot.document()->currentFrame() < 292; }, 70); // the time is up
    pilot.run(4);
    EXPECT_THAT(found, IsEmpty());
}

TEST_F(WhereTheyWereMet, L6P6TryAgainCoversNoCardsWords) {
    pilot.open("U4/L6P6");
    pilot.runUntil([&] { return pilot.document()->currentFrame() == 164; });
    watch(naming({"audioMal_mc", "Try again!", "One more try!", "Look again!", "Keep trying!"}));
    dragHomeTo("btn2a", pilot.get("btn1aTarget").position());
    EXPECT_THAT(found, IsEmpty());
}

TEST_F(WhereTheyWereMet, L5P7NoThingsWordsPassUnderAStormOrItsSquall) {
    pilot.open("U4/L5P7");
    watch(naming({"colisionesBad"}));
    tools::solve(pilot);
    EXPECT_THAT(found, IsEmpty());
}

TEST_F(WhereTheyWereMet, L7P4ThePraiseGoesWithTheQuestionThatThePlayButtonPasses) {
    pilot.open("U4/L7P4");
    pilot.runUntil([&] { return pilot.document()->currentFrame() == 195; });
    pilot.run(0.5);
    pilot.click(Point{712, 290}); // "I eat breakfast."
    pilot.run(0.3);
    ASSERT_TRUE(pilot.get("respuestaBien_mc").shown());
    const auto praiseShown = [&] {
        const auto texts = pilot.get("respuestaBien_mc").all<stage::TextField>();
        return std::ranges::any_of(texts, [](const stage::TextField* text) { return text->shown(); });
    };
    // Without this, the check after the play button would also pass on a page that had shown no
    // praise.
    ASSERT_TRUE(praiseShown());
    pilot.click("play_btn");
    pilot.run(1.5);
    EXPECT_FALSE(praiseShown());
    EXPECT_EQ(pilot.document()->currentFrame(), 219) << "the next question waits, unanswered";
}

class TwoVoices : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(DialoguePages, TwoVoices, testing::Values("U4/L7P6", "U4/L8P6"), documentName);

// The page's questions, its praise and its reminders come while the dialogue beside them still talks.
TEST_P(TwoVoices, NeverTalkAtOnceWhileThePageAsksAndPraises) {
    for (const bool wrongFirst : {false, true}) {
        Pilot pilot;
        pilot.open(GetParam());
        std::vector<std::string> found;
        pilot.afterStep = [&] { std::ranges::move(voicesAtOnce(pilot), std::back_inserter(found)); };
        if (wrongFirst)
            flail(pilot, 80, 7);
        // The wrong presses can lead off the page, and then there is nothing left here to solve.
        if (pilot.documentPath() == GetParam())
            tools::solve(pilot);
        // The hook refers to `found`, which is destroyed before the pilot, so it is taken out
        // first.
        pilot.afterStep = [] {};
        EXPECT_THAT(found, IsEmpty()) << (wrongFirst ? "wrong first" : "solved");
    }
}

// Beside the questions the dialogue keeps its own clock: while the page asks, praises or reminds, it plays on, and
// its voices go on beneath the page's.
TEST_P(TwoVoices, TheDialoguePlaysOnBeneathThePagesVoice) {
    for (const bool wrongFirst : {false, true}) {
        Pilot pilot;
        pilot.open(GetParam());
        const stage::Clip* dialogue = nullptr;
        int frame = 0;
        double since = 0;
        double longestStand = 0;
        bool heardBeneath = false;
        pilot.afterStep = [&] {
            const auto* shown = dynamic_cast<const stage::Clip*>(pilot.find("video1"));
            // The wait is counted anew when the clip is another one, is gone, has moved on or has
            // reached its last frame, so a finished dialogue isn't taken for one that stands
            // still. The null test has to come before the frames are read.
            if (shown != dialogue || shown == nullptr || shown->currentFrame() != frame ||
                shown->currentFrame() == shown->totalFrames()) {
                dialogue = shown;
                frame = shown != nullptr ? shown->currentFrame() : 0;
                since = pilot.clock.now;
            }
            longestStand = std::max(longestStand, pilot.clock.now - since);
            const stage::Mixer& mixer = pilot.stage().mixer();
            const auto sounding = [&](stage::SoundRole role) {
                return std::ranges::any_of(pilot.sound.channels, [&](const auto& channel) {
                    return !channel.second.sound.text.empty() && mixer.roleOf(channel.first) == role;
                });
            };
            // Once true it stays true: a single step with both voices is enough.
            heardBeneath = heardBeneath || (sounding(stage::SoundRole::dialogue) && sounding(stage::SoundRole::speech));
        };
        if (wrongFirst)
            flail(pilot, 80, 7);
        if (pilot.documentPath() == GetParam())
            tools::solve(pilot);
        pilot.afterStep = [] {};
        const char* path = wrongFirst ? "wrong first" : "solved";
        EXPECT_LT(longestStand, 100.0) << path << ": the dialogue stood still while it played";
        EXPECT_TRUE(heardBeneath) << path << ": the page never spoke over the dialogue";
    }
}

// For the quickest pupil, the page's opening words and its first question fit into the silence before the dialogue's
// lines or between them.
TEST_P(TwoVoices, TheOpeningAndTheFirstQuestionComeWhileTheDialogueIsSilent) {
    Pilot pilot;
    pilot.open(GetParam());
    std::vector<std::string> pageLines; // as they are first heard
    std::set<std::string> overDialogue;
    pilot.afterStep = [&] {
        std::vector<std::string> page;
        bool dialogueTalks = false;
        for (const auto& [id, channel] : pilot.sound.channels) {
            const std::string& mouth = channel.sound.mouth;
            const double step = pilot.sound.positionMs(channel) * 24 / 1000;
            const std::size_t first = mouth.find_first_not_of('0');
            // Skips a sound without words or voice, and the silence at either end of a line. With
            // twelve '0', three '2' and nine '0', the line talks from step 12 until before step
            // 15, which is 500 to 625 ms.
            if (channel.sound.text.empty() || first == std::string::npos || step < static_cast<double>(first) ||
                step >= static_cast<double>(mouth.find_last_not_of('0') + 1))
                continue;
            const auto role = pilot.stage().mixer().roleOf(id);
            dialogueTalks = dialogueTalks || role == stage::SoundRole::dialogue;
            if (role == stage::SoundRole::speech)
                page.push_back(channel.sound.text);
        }
        // Has to wait for the end of the loop above, as the dialogue's channel may come after the
        // page's.
        for (const std::string& line : page) {
            if (std::ranges::find(pageLines, line) == pageLines.end())
                pageLines.push_back(line);
            // Goes by the line's words, so a later repeat of it over the dialogue counts too.
            if (dialogueTalks)
                overDialogue.insert(line);
        }
    };
    tools::solve(pilot);
    pilot.afterStep = [] {};
    // Fatal, because the lookups below need both lines. From the third on, a line may fall over
    // the dialogue.
    ASSERT_GE(pageLines.size(), 2U);
    EXPECT_FALSE(overDialogue.contains(pageLines[0])) << pageLines[0];
    EXPECT_FALSE(overDialogue.contains(pageLines[1])) << pageLines[1];
}

} // namespace
} // namespace tests
