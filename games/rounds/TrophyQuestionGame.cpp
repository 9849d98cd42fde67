/*
 * Plays a row of questions, each a stretch of frames with a lead-in, one frame that waits for an
 * answer and a part that follows a right answer. The page's position carries the state: a right
 * answer simply lets the page play on, and the frame after the wait records the trophy. A wrong
 * answer and a run-out count take the same path, through the feedback clip. The count is started
 * on the waiting frame and stopped by whatever ends the wait.
 */
#include "games/rounds/TrophyQuestionGame.h"

#include "activities/ClipActions.h"
#include "games/rounds/Options.h"

#include <algorithm>

namespace games {
namespace {

using activities::setClip;
using scenery::Data;

constexpr int kSeconds = 60;
constexpr int kFramesBeforeQuestion = 6;
constexpr std::size_t kMostOptions = 3;
// The second half opens with the five trophies of the first on the strip (its frame 6), however the page came there.
constexpr int kSecondHalf = 6;
constexpr int kFirstHalfWon = 6;

std::string labelOf(int question) {
    return "juego" + std::to_string(question);
}

} // namespace

TrophyQuestionGame::TrophyQuestionGame(const shell::DocumentSource& source)
    : GamePage(source), world_(source.data["world"].text()),
      count_(*this,
             {.seconds = kSeconds, .timeOut = [this] { respuestaMala(); }, .afterTick = [this] { showExit(); }}) {
    // The clip classes are defined before any widget that may use them is placed.
    defineOption(builder(), "respBien", true, [this] { respuestaBien(); });
    defineOption(builder(), "respMal", false, [this] { respuestaMala(); });
    Hero::define(builder(), [this] { return mood(); });
    stageScenes(source.data);

    const std::vector<Data>& questions = source.data["questions"].items();
    const int last = static_cast<int>(questions.size());
    questions_ = last;
    const int finalFrame = closingFrame(source.data, "final", frameOf(labelOf(last)));
    for (int number = 1; const Data& question : questions) {
        // A question's stretch ends just before the next label, or before the closing frames for
        // the last question.
        const int following = number < last ? frameOf(labelOf(number + 1)) : finalFrame;
        addQuestion(question, number, {frameOf(labelOf(number)), following - 1});
        ++number;
    }

    // With fewer than six questions there is no second half and no such label to look up.
    if (last >= kSecondHalf)
        onFrame(frameOf(labelOf(kSecondHalf)), [this] { setClip(*this, "trofeos", kFirstHalfWon); });

    const stage::FrameSpan game{frameOf(labelOf(1)), finalFrame - 1};
    // Each passage through the first question's label begins a new game, with no trophies.
    onFrame(game.from, [this] {
        count_.startClock();
        won_ = 0;
    });
    placeExit(game, [this] { chaoGame(); });
    place(builder().widgetPlacements("trophy-dashboard", {{"seconds", Data::of(kSeconds)}}, game), kDashboardLayer);
    place({{game.from}, builder().widget("won-trophies", {{"count", Data::of(last)}}), kDashboardLayer});
}

void TrophyQuestionGame::addQuestion(const Data& question, int number, stage::FrameSpan span) {
    const int waitFrame = span.from + kFramesBeforeQuestion;
    // A question that begins on frame 100 waits on 106, so its stretch must reach at least 107 to
    // leave a frame for the part after a right answer.
    if (span.from <= setupFrame() || waitFrame >= span.to)
        question.fail("the label \"" + labelOf(number) + "\" is missing, or too close to the next");
    const Data pictures = question["pictures"];
    if (pictures.items().empty())
        pictures.fail("a question needs a picture");

    const scenery::Parameters look{{"pictures", pictures},
                                   {"first", pictures.items().front()},
                                   {"wear", question.find("wear")},
                                   {"answer", question["answer"]},
                                   {"options", readOptions(question, kMostOptions).list}};
    place(builder().widgetPlacements(world_ + "-stop", look, span));
    place(builder().widgetPlacements(world_ + "-question", look, {waitFrame, waitFrame}));
    place(builder().widgetPlacements(world_ + "-won", look, {waitFrame + 1, span.to}));

    // Returning to the label clears the happy mood and makes this question the one to return to.
    onFrame(span.from, [this, number] {
        retorno = labelOf(number);
        answered_ = false;
    });
    onFrame(waitFrame, [this] {
        stop();
        count_.start();
    });
    onFrame(waitFrame + 1, [this, number] {
        // Only a right answer plays the page on from a question; a question asked again keeps its trophy.
        won_ = std::max(won_, number);
        answered_ = true;
        // Frame 1 of the strip stands for no trophies, so question 3 turns it to frame 4.
        setClip(*this, "trofeos", number + 1);
        // A wrong answer's feedback may still be playing when the right one is clicked; it must
        // not reach into the next stretch.
        setClip(*this, "audioMal_mc", 1);
    });
}

// Playing on leads to the next frame, whose script awards the trophy.
void TrophyQuestionGame::respuestaBien() {
    count_.stop();
    play();
}

// The count rests during the feedback and starts afresh when the page comes to the waiting frame
// again.
void TrophyQuestionGame::respuestaMala() {
    count_.stop();
    activities::startClip(*this, "audioMal_mc");
}

void TrophyQuestionGame::chaoGame() {
    count_.stop();
    gotoAndPlay("final");
}

// After a right answer the hero stays happy until the next question's label, whatever the feedback
// clip does.
Mood TrophyQuestionGame::mood() const {
    if (answered_)
        return Mood::happy;
    return get<Clip>("audioMal_mc").playing() ? Mood::sad : Mood::ready;
}

} // namespace games
