/*
 * Plays a pupil on the question pages: it waits for a question, clicks right or wrong options and
 * checks verdicts, sounds, counters and the frame the page stands on. Answering adds to Pilot the
 * finding of options and the waiting for a question to open. The free functions read the verdicts
 * on show and gather faults frame by frame while feedback plays. Reading what was heard also
 * empties the list, so many tests read it once just before a click to leave only what that click
 * causes.
 */
#include "activities/OptionClip.h"
#include "stage/TextField.h"
#include "tests/support/OnShow.h"
#include "tests/support/Pupil.h"
#include "tools/content/ContentCheck.h"

namespace tests {
namespace {

using activities::OptionClip;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr bool kRight = true;
constexpr bool kWrong = false;

// The words of the verdicts that are on show, from back to front.
std::vector<std::string> verdictsOnShow(Pilot& pilot) {
    // Eight words of praise and four for wrong answers. A verdict worded differently is not seen
    // by the tests that count verdicts, so new wording has to be added here.
    static const std::set<std::string> kVerdicts{"Very good!", "Great job!",  "Excellent!",    "That is right!",
                                                 "Well done!", "Fantastic!",  "Good work!",    "Perfect!",
                                                 "Try again!", "Look again!", "One more try!", "Keep trying!"};
    std::vector<std::string> shown;
    for (const stage::TextField* text : pilot.stage().root().all<stage::TextField>()) {
        if (text->shown() && kVerdicts.contains(text->shownText()))
            shown.push_back(text->shownText());
    }
    return shown;
}

// What is covered and who talks over whom, on every frame for that long.
std::vector<std::string> faultsWhile(Pilot& pilot, double seconds) {
    std::vector<std::string> faults;
    // A fraction of a frame is dropped, and each check follows a step, so the state before the
    // first step is not looked at.
    for (int frame = 0; frame < static_cast<int>(seconds * stage::kUsualFrameRate); ++frame) {
        pilot.runFrames(1);
        checkTextsCovered(pilot, faults);
        checkVoicesAtOnce(pilot, faults);
    }
    return faults;
}

// A pupil on one question page.
class Answering : public Pilot {
public:
    explicit Answering(const std::string& path) { open(path); }

    int frame() { return document()->currentFrame(); }

    // Looks the options up on every call, because options leave the page as questions are
    // answered. The pointers should not be kept while the page runs on, unless the option is known
    // to stay.
    std::vector<OptionClip*> options(bool right) {
        std::vector<OptionClip*> found = document()->all<OptionClip>();
        std::erase_if(found, [right](const OptionClip* option) { return option->right() != right; });
        return found;
    }

    // Runs until a question takes answers, and its options have all come in.
    void awaitQuestion() {
        // An option already tried does not count, so after an answer the wait goes on to the next
        // question instead of ending at the one just answered.
        const auto open = [](const OptionClip* option) { return option->enabled && !option->tried(); };
        runUntil([&] { return std::ranges::any_of(options(kRight), open); }, 30);
        run(1);
    }

    // The index counts only options of the wanted kind, so choose(kRight, 2) clicks the third
    // right one. If there are too few, at() throws and the test fails.
    void choose(bool right, std::size_t which = 0) { click(*options(right).at(which)); }

    // Clicks every right option, and runs until they have left.
    void answer() {
        // There must be at least one right option, since front() is taken without a check. The
        // list is made before the first click, so the clicks cannot change what is still to be
        // clicked.
        const std::vector<OptionClip*> right = options(kRight);
        // The Ref turns false once its clip is gone, which a plain pointer could not tell.
        const stage::Ref first(*right.front());
        for (const OptionClip* option : right)
            click(*option);
        runUntil([&] { return !first; }, 10);
    }
};

class QuestionPage : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(All, QuestionPage,
                         testing::Values("U4/L1P4", "U4/L6P4", "U4/L5P4", "U4/L7P4", "U4/L1P6", "U4/L3P6", "U4/L4P6",
                                         "U4/L7P6", "U4/L5P3", "U4/L3P3", "U4/L8P4", "U4/L3P4", "U4/L2P4"),
                         documentName);

TEST_P(QuestionPage, IsSolvedFromTheStart) {
    Answering pupil(GetParam());
    expectPageFinishes(pupil, GetParam());
}

TEST_P(QuestionPage, EveryWrongAnswerGetsFeedbackAndLeavesTheQuestionOpen) {
    Answering pupil(GetParam());
    pupil.awaitQuestion();
    // Kept through both wrong answers, to show at the end that the very same option is still there
    // and enabled, not one that replaced it.
    const stage::Ref right(*pupil.options(kRight).front());

    pupil.heard();
    pupil.choose(kWrong);
    EXPECT_TRUE(pupil.shows("Try again!"));
    pupil.runFrames(3);
    // Another where there is one, since a wrong picture of L2P4 clicked again stays quiet.
    pupil.choose(kWrong, std::min<std::size_t>(1, pupil.options(kWrong).size() - 1));
    // Long enough for both verdicts to end, so that neither is still on show below.
    pupil.run(20);

    EXPECT_THAT(linesHeard(pupil), testing::IsSupersetOf({"Try again!", "Look again!"}));
    EXPECT_FALSE(pupil.shows("again!"));
    ASSERT_TRUE(right && right->enabled);
    expectPageFinishes(pupil, GetParam());
}

// Praise that comes while "Try again!" plays stands in front of it, whole over it, and both play to their end.
TEST_P(QuestionPage, PraiseComesInFrontOfATryAgainThatPlaysOnToItsEnd) {
    Answering pupil(GetParam());
    pupil.awaitQuestion();
    pupil.choose(kWrong);
    pupil.run(0.3);
    // All right options are clicked, since on some pages a single one does not finish the
    // question.
    for (OptionClip* option : pupil.options(kRight)) {
        pupil.click(*option);
        pupil.runFrames(1);
    }
    pupil.runUntil([&] { return verdictsOnShow(pupil).size() == 2; }, 1);
    const std::vector<std::string> shown = verdictsOnShow(pupil);
    ASSERT_EQ(shown.size(), 2) << testing::PrintToString(shown);
    // The list runs from back to front, so the first entry is the verdict that lies behind.
    EXPECT_EQ(shown.front(), "Try again!");
    EXPECT_THAT(faultsWhile(pupil, 3), IsEmpty());
    EXPECT_THAT(verdictsOnShow(pupil), IsEmpty()) << "a verdict at rest shows nothing";
}

// A wrong option clicked while the right answer is praised starts its own verdict beside the praise, in front of it,
// and the page still moves on once, when the praise ends.
TEST(QuestionPages, AWrongClickDuringThePraiseStartsTryAgainBesideIt) {
    for (const char* path : {"U4/L5P4", "U4/L7P4", "U4/L1P6", "U4/L3P6", "U4/L4P6", "U4/L7P6"}) {
        SCOPED_TRACE(path);
        Answering pupil(path);
        pupil.awaitQuestion();
        // Remembered so that the end of the wrong verdict, which comes after that of the praise,
        // can be shown not to bring the page back here.
        const int wait = pupil.frame();
        pupil.choose(kRight);
        pupil.runFrames(3);
        // If the praise had locked the wrong options, the click below would test nothing, so the
        // test stops here.
        ASSERT_TRUE(pupil.options(kWrong).front()->enabled);
        pupil.choose(kWrong);
        pupil.runUntil([&] { return verdictsOnShow(pupil).size() == 2; }, 1);
        const std::vector<std::string> shown = verdictsOnShow(pupil);
        ASSERT_EQ(shown.size(), 2) << testing::PrintToString(shown);
        EXPECT_THAT((std::set<std::string>{"Try again!", "Look again!", "One more try!", "Keep trying!"}),
                    Contains(shown.back()));
        EXPECT_THAT(faultsWhile(pupil, 3), IsEmpty());
        EXPECT_GT(pupil.frame(), wait);
        pupil.awaitQuestion();
        EXPECT_NE(pupil.frame(), wait) << "the wrong verdict's end took the page back";
    }
}

TEST_P(QuestionPage, IsSolvedAfterRandomClicks) {
    Answering pupil(GetParam());
    flail(pupil, 300, 7);
    expectPageFinishes(pupil, GetParam());
}

TEST_P(QuestionPage, IsSolvedAfterPausesInTheMiddleOfAnswers) {
    // 0 pauses before a single frame of the answer has played, 20 in the middle of it.
    for (const int framesIntoAnswer : {0, 20}) {
        Answering pupil(GetParam());
        pupil.awaitQuestion();
        pupil.choose(kRight);
        pupil.runFrames(framesIntoAnswer);
        pupil.click("pause_btn");
        pupil.run(2);
        pupil.click("play_btn");
        expectPageFinishes(pupil, GetParam());
    }
}

TEST(QuestionPages, StopAtEachWaitPointAndEarnOneRewardEach) {
    const struct {
        std::string path;
        std::vector<int> waits;
        std::string reward{};
    } pages[] = {
        {"U4/L1P4", {215, 248, 279, 312, 345, 377, 412, 444}, "estrellas_mc"},
        {"U4/L6P4", {266, 301, 333, 373}, "puzzle"},
        {"U4/L5P3", {220, 240, 260, 280, 300, 320, 340, 360}},
        {"U4/L7P4", {195, 219, 243, 267, 291}},
        {"U4/L3P3", {139, 167, 195, 223}},
        {"U4/L8P4", {211, 262, 315, 365, 417}, "trofeos"},
        {"U4/L3P4", {306, 417, 521, 631}, "trofeos"},
    };
    for (const auto& [path, waits, reward] : pages) {
        SCOPED_TRACE(path);
        Answering pupil(path);
        int won = 0;
        // One pupil goes through the whole page, so each wait point also shows that the answer
        // before it moved the page on just once.
        for (const int wait : waits) {
            pupil.awaitQuestion();
            EXPECT_EQ(pupil.frame(), wait);
            pupil.choose(kRight); // and once more below: a double click
            pupil.answer();
            // The reward starts on frame 1, so after the first question it must be on 2 and after
            // the second on 3. A page without a reward ends the test at empty(), and no clip is
            // looked up under an empty name.
            EXPECT_TRUE(reward.empty() || pupil.frameOf(reward) == ++won + 1) << "at frame " << wait;
        }
    }
}

TEST(QuestionPages, PlayPassesAQuestionWithoutPraiseOrItsAnswerWhichComeOnlyWhenEarned) {
    const std::vector<std::string> praise{"Very good!", "Great job!", "Excellent!", "That is right!",
                                          "Well done!", "Fantastic!", "Good work!", "Perfect!"};
    const auto praised = testing::Contains(testing::AnyOfArray(praise));
    const struct {
        std::string path;
        std::string answer{}; // said after the first question, when it has been answered
    } pages[] = {
        {"U4/L3P3"}, {"U4/L3P4"}, {"U4/L5P4", "It is mine."}, {"U4/L6P4", "thirteen"}, {"U4/L8P4"}, {"U4/L7P4"},
        {"U4/L5P3"}, {"U4/L1P4"}};
    for (const auto& [path, answer] : pages) {
        SCOPED_TRACE(path);
        Answering pupil(path);
        pupil.awaitQuestion();
        pupil.heard();
        pupil.click("play_btn");
        // Forty steps of two frames look at 80 frames in all, so praise that shows only briefly on
        // the way is caught as well.
        for (int step = 0; step < 40; ++step) {
            pupil.runFrames(2);
            EXPECT_FALSE(std::ranges::any_of(praise, [&](const std::string& words) { return pupil.shows(words); }));
        }
        pupil.awaitQuestion();
        // Kept in a variable because two checks need it and a second reading would find the list
        // empty.
        const std::vector<std::string> heard = linesHeard(pupil);
        EXPECT_THAT(heard, testing::Not(praised));
        if (!answer.empty()) {
            EXPECT_THAT(heard, testing::Not(testing::Contains(answer)));
        }

        // The question after the passed one is answered, to show that praise does come on this
        // page once it is earned.
        pupil.answer();
        pupil.run(1);
        EXPECT_THAT(linesHeard(pupil), praised);

        if (answer.empty())
            continue;
        // The same question answered does say it.
        Answering another(path);
        // A new pupil is needed, as the first one has passed this question and can no longer
        // answer it.
        another.awaitQuestion();
        another.heard();
        another.answer();
        another.run(1);
        EXPECT_THAT(linesHeard(another), testing::Contains(answer));
    }
}

TEST(QuestionPages, OptionsTakeNoClickBeforeTheirWaitPoint) {
    Answering pupil("U4/L1P4");
    // One frame before the first wait point, 215. The click must be lost: the page still stops
    // there, and the star clip stays on frame 1.
    pupil.runUntil([&] { return pupil.frame() == 214; });
    pupil.choose(kRight);
    pupil.run(5);
    EXPECT_EQ(pupil.frame(), 215);
    EXPECT_EQ(pupil.frameOf("estrellas_mc"), 1);
}

TEST(QuestionPages, ARightAnswerIsPraisedInOtherWordsEachTimeAndHidesTheWrongOption) {
    Answering pupil("U4/L1P4");
    for (const char* praise : {"Very good!", "Great job!"}) {
        pupil.awaitQuestion();
        EXPECT_NE(pupil.find("alternativaMala"), nullptr);
        pupil.heard();
        pupil.click("alternativaBuena");
        EXPECT_THAT(linesHeard(pupil), testing::ElementsAre(praise));
        // No frame has run since the click, so the wrong option has to be gone at once.
        EXPECT_EQ(pupil.find("alternativaMala"), nullptr);
    }
}

TEST(QuestionPages, AHeardSentenceIsShownOnlyOnceItsRightPictureIsClicked) {
    Answering pupil("U4/L1P4");
    for (const char* sentence : {"It is rainy today.", "It is windy today."}) {
        pupil.awaitQuestion();
        pupil.choose(kWrong);
        pupil.run(1);
        EXPECT_FALSE(pupil.shows(sentence));
        pupil.choose(kRight);
        EXPECT_TRUE(pupil.shows(sentence));
        // Clicks the right picture once more and waits until it has left, so that the next round
        // finds the next question.
        pupil.answer();
    }
}

// The play button passes the question, and its verdict plays on to its end under the next one, which it neither
// answers nor covers.
TEST(QuestionPages, AFeedbackThatOutlastsItsQuestionPlaysOnButDoesNotEndTheNext) {
    const struct {
        const char* path;
        bool right;
        int secondWait;
    } pages[] = {
        {"U4/L7P4", kRight, 219}, {"U4/L1P6", kRight, 157}, {"U4/L5P3", kRight, 240}, {"U4/L5P4", kWrong, 300}};
    for (const auto& [path, right, secondWait] : pages) {
        SCOPED_TRACE(path);
        Answering pupil(path);
        pupil.awaitQuestion();
        pupil.choose(right);
        pupil.click("play_btn");
        // The faults are gathered before the verdicts are counted, because gathering them is what
        // runs the page on for this second.
        const std::vector<std::string> faults = faultsWhile(pupil, 1);
        EXPECT_THAT(verdictsOnShow(pupil), testing::SizeIs(1)) << "still playing";
        EXPECT_THAT(faults, IsEmpty());
        pupil.run(10);
        // The verdict has ended by now. Had its end been taken as an answer to the second
        // question, the page would have left this wait point.
        EXPECT_EQ(pupil.frame(), secondWait);
        EXPECT_THAT(verdictsOnShow(pupil), IsEmpty());
    }
}

// A wrong pick while a right one is praised: "Try again!" comes in front, and the praise plays on behind it.
TEST(ListeningHunt, AWrongPictureWhileARightOneIsPraisedStandsInFront) {
    Answering pupil("U4/L2P4");
    pupil.awaitQuestion();
    pupil.choose(kRight);
    pupil.run(0.3);
    pupil.choose(kWrong);
    pupil.runFrames(2);
    // The order is from back to front, so "Try again!" has to come last.
    EXPECT_THAT(verdictsOnShow(pupil), testing::ElementsAre("Very good!", "Try again!"));
    EXPECT_THAT(faultsWhile(pupil, 2), IsEmpty());
}

TEST(QuestionPages, TheSpeakerButtonSaysTheQuestionAgain) {
    Answering pupil("U4/L1P4");
    pupil.awaitQuestion();
    pupil.heard();
    pupil.click("audio_pregunta");
    EXPECT_THAT(linesHeard(pupil), testing::ElementsAre(HasSubstr("rainy")));
}

TEST(LabelChainPage, FeedbackStopsTheQuestionAndTheBlockerIsOffForTheNext) {
    Answering pupil("U4/L5P3");
    pupil.awaitQuestion();
    EXPECT_GT(pupil.frameOf("pregunta1"), 1);
    pupil.choose(kWrong);
    // Back on frame 1 without a frame run in between: the choice itself stops the spoken question.
    EXPECT_EQ(pupil.frameOf("pregunta1"), 1);

    pupil.choose(kRight);
    // Frame 2 is the blocker switched on. Left there, it would still be on for the next question,
    // so it has to be back on 1 below.
    EXPECT_EQ(pupil.frameOf("bloqueaBotones_mc"), 2);
    EXPECT_TRUE(pupil.shows("It is my bike."));
    pupil.awaitQuestion();
    EXPECT_EQ(pupil.frameOf("bloqueaBotones_mc"), 1);
}

// A thing found plays its answer part again, with its sound and the words it was praised in, each time it is clicked
// again; it counts once.
TEST(FindAllPages, AFoundRightOptionPlaysAgainButCountsOnce) {
    for (const auto& [path, sound] :
         {std::pair{"U4/L3P3", "pop"}, {"U4/L8P4", "pop"}, {"U4/L3P4", "pop"}, {"U4/L2P4", "right"}}) {
        SCOPED_TRACE(path);
        Answering pupil(path);
        pupil.awaitQuestion();
        // The reference is used over several runs, which works because an option that was found
        // stays on these pages while others are still missing.
        OptionClip& found = *pupil.options(kRight).front();
        pupil.heard();
        pupil.click(found);
        pupil.runFrames(1);
        const std::vector<std::string> said = linesHeard(pupil);
        pupil.run(2);
        // The frame on which the option rests after its answer part. A smaller number after the
        // next click shows that the part has started over.
        const int rest = found.currentFrame();
        for (int click = 0; click < 2; ++click) {
            pupil.heard();
            pupil.click(found);
            pupil.runFrames(1);
            const std::vector<stage::Sound> heard = pupil.heard();
            EXPECT_THAT(heard, Contains(testing::Field(&stage::Sound::name, sound)));
            std::vector<std::string> lines;
            // The sounds are read only once, as reading empties the list, so the spoken lines are
            // picked out here from the same list that was searched for the effect. Sounds without
            // a text are not lines.
            for (const stage::Sound& line : heard) {
                if (!line.text.empty())
                    lines.push_back(line.text);
            }
            EXPECT_EQ(lines, said);
            EXPECT_LT(found.currentFrame(), rest);
            EXPECT_TRUE(found.playing());
            pupil.run(2);
        }
        // Three clicks on one option count as a single find: 1 + 1 = 2.
        EXPECT_EQ(pupil.frameOf("avanza"), 2);
    }
}

// Clicked again while its praise plays, a right answer is praised again from the start in the same words, and the
// page still moves on once, with one star.
TEST(QuestionPages, ARightAnswerClickedAgainIsPraisedAgainAndCountsOnce) {
    const struct {
        std::string path;
        int nextWait;
        std::string reward{};
    } pages[] = {{"U4/L1P4", 248, "estrellas_mc"}, {"U4/L5P4", 300}, {"U4/L1P6", 157}};
    for (const auto& [path, nextWait, reward] : pages) {
        SCOPED_TRACE(path);
        Answering pupil(path);
        pupil.awaitQuestion();
        const int wait = pupil.frame();
        OptionClip& right = *pupil.options(kRight).front();
        pupil.heard();
        pupil.click(right);
        pupil.runFrames(1);
        const std::vector<std::string> praise = linesHeard(pupil);
        // Exactly one line, and it must be praise; otherwise the comparison after the second click
        // would prove little.
        ASSERT_THAT(praise, testing::ElementsAre(testing::Truly(tools::Praise::inWords)));
        pupil.runFrames(10);
        // The second click must reach the same question, so the page may not have moved on in the
        // meantime.
        ASSERT_EQ(pupil.frame(), wait);
        pupil.click(right);
        pupil.runFrames(1);
        EXPECT_EQ(linesHeard(pupil), praise) << "the same words: nothing new was found";
        pupil.awaitQuestion();
        EXPECT_EQ(pupil.frame(), nextWait);
        // One star for two clicks: frame 2, where a double count would give 3.
        EXPECT_TRUE(reward.empty() || pupil.frameOf(reward) == 2);
    }
}

TEST(FindAllPages, AQuestionPassedWithPlayLeavesTheCounterAtItsRunningTotal) {
    Answering pupil("U4/L8P4");
    pupil.awaitQuestion();
    pupil.choose(kRight);
    pupil.click("play_btn");
    pupil.run(5);
    EXPECT_EQ(pupil.frame(), 262);
    // Only one option was found, which alone would give 2. Passing the question brings the counter
    // to 3, the total that the next question builds on.
    EXPECT_EQ(pupil.frameOf("avanza"), 3);
    EXPECT_EQ(pupil.frameOf("trofeos"), 2);
}

TEST(ListeningHunt, ARoundLoopsUntilItsThirdWord) {
    Answering pupil("U4/L2P4");
    pupil.awaitQuestion();
    // Two of the three words of the round, so the page has to go on looping.
    pupil.choose(kRight, 0);
    pupil.choose(kRight, 1);
    pupil.run(60);
    // However long the run, the page may not get beyond its loop while the third word is missing;
    // palabra3 still on frame 1 shows that it was not counted.
    EXPECT_LE(pupil.frame(), 607);
    EXPECT_EQ(pupil.frameOf("palabra2"), 2);
    EXPECT_EQ(pupil.frameOf("palabra3"), 1);

    pupil.choose(kRight, 2);
    // The third word moves the page to its label p2 at once, before another frame has run.
    EXPECT_EQ(pupil.frame(), pupil.document()->frameOf("p2"));
    EXPECT_EQ(pupil.frameOf("premio_estrella_mc"), 2);
    pupil.heard();
    pupil.run(1);
    EXPECT_THAT(linesHeard(pupil), Contains(HasSubstr("months of fall")));
}

TEST(ListeningHunt, AWrongPictureClickedAgainWhileItRestsSaysNothing) {
    Answering pupil("U4/L2P4");
    pupil.awaitQuestion();
    pupil.choose(kWrong);
    pupil.run(4);
    // This also empties the list, so the check after the next click hears that click alone.
    EXPECT_FALSE(pupil.heard().empty());
    pupil.choose(kWrong);
    pupil.run(4);
    EXPECT_THAT(pupil.heard(), IsEmpty());
    pupil.choose(kWrong, 1);
    EXPECT_FALSE(pupil.heard().empty()) << "another wrong picture still answers";
}

TEST(QuestionContent, AQuestionThatCannotBeAnsweredIsRefused) {
    const struct {
        const char *path, *from, *to, *fault;
    } cases[] = {
        {"U4/L1P4", "right: rainy", "right: stormy", "is not among the options"},
        {"U4/L1P4", ", right: rainy", "", "\"right\" is missing"},
        {"U4/L8P4", "right: [windy, foggy]", "right: []", "needs a right option"},
        {"U4/L8P4", "right: [windy, foggy]", "right: [windy]", "needs 2 right options"},
        {"U4/L8P4", "right: [windy, foggy]", "right: [windy, windy]", "stands twice"},
        {"U4/L3P3", "right: [coat, scarf, jeans, gloves, boots]", "right: [coat, scarf, jeans, gloves]",
         "needs 5 right options"},
        {"U4/L3P4", "right: [hat, cap]", "right: [hat]", "needs 2 right options"},
        {"U4/L2P4", "{word: May,", "{word: Mayo,", "needs a word clip"},
        {"U4/L5P3", "juego2: 230", "juego2: 245", "repeat or skip"},
    };
    for (const auto& [path, from, to, fault] : cases)
        EXPECT_THAT(faultsAfterChanging(path, from, to), Contains(HasSubstr(fault))) << to;
    // Changing only the order of the options is no fault, which shows that the faults above come
    // from the content and not from the mere change.
    EXPECT_THAT(faultsAfterChanging("U4/L1P4", "[sunny, rainy]", "[rainy, sunny]"), IsEmpty());
}

} // namespace
} // namespace tests
