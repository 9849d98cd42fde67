/*
 * Runs the page as a chain of rounds. Each round plays its intro, stops on its own frame against
 * the count, and goes on when the win clip, at its end, sends the page to the round's win label,
 * which is the very next frame. Clicks and time-outs only start feedback clips; the scripts that
 * these run at their end move the page, take lives or end the game. The round being played is
 * known through the labels and lives that its prepare frame sets, so that frame must be passed
 * before the round can be won or retried.
 */
#include "games/rounds/TimedRounds.h"

#include "activities/ClipActions.h"
#include "activities/ClipKinds.h"
#include "activities/FeedbackClip.h"
#include "stage/Stage.h"

#include <algorithm>

namespace games {
namespace {

using activities::FeedbackClip;
using activities::setClip;
using activities::startClip;
using scenery::Data;
using stage::Event;

constexpr int kLives = 5;
constexpr int kWinClipEnd = 35;
constexpr int kFailureClipEnd = 50;
constexpr int kGameOverClipEnd = 50;

class StartClip : public stage::Clip {
public:
    explicit StartClip(Clip& page) {
        // The page is held by reference and must outlive this clip.
        onFrame(1, [this, &page] { get("btnPlay").on(Event::click, [this, &page] { startGame(page); }); });
    }

private:
    void startGame(Clip& page) const {
        get("btnPlay").off(Event::click);
        page.play();
    }
};

} // namespace

// The rounds are read first, since the final frame and the frame scripts depend on them. Those
// scripts keep references into `rounds_`, which must therefore not change after this constructor.
TimedRounds::TimedRounds(const shell::DocumentSource& source, int seconds, Retry retries)
    : GamePage(source), world_(source.data["world"].text()), count_(*this, {seconds, [this] { timeOut(); }}) {
    readRounds(source.data["rounds"], retries);
    finalFrame_ = closingFrame(source.data, "final", rounds_.back().frame);
    defineClips();

    const int firstFrame = setupFrame() + 1;
    stopOnFrame(setupFrame());
    onFrame(firstFrame, [this] { setUp(); });
    for (const Round& round : rounds_) {
        onFrame(round.prepare, [this, &round] { prepare(round); });
        onFrame(round.frame, [this] {
            stop();
            count_.start();
        });
        onFrame(round.frame + 1, [this, &round] { finish(round); });
    }

    placeExit({firstFrame, finalFrame_ - 1}, [this] { chaoGame(); });
    placeStars({firstFrame}, rounds_.size());
    place(builder().widgetPlacements("round-dashboard", {{"seconds", Data::of(seconds)}},
                                     {firstFrame, rounds_.back().frame}),
          kDashboardLayer);
}

// `first` is the first frame not taken by the round before. If a round's win label is on frame 50,
// the round waits on 49 and the next one may begin at 50, which is also the default for its `from`
// and `prepare`.
void TimedRounds::readRounds(const Data& list, Retry retries) {
    int first = setupFrame() + 1;
    for (const Data& data : list.items()) {
        const std::string win = readLabel(data["win"]);
        // In a game without retries the key is not read, and the empty value skips the check of
        // its label below.
        const Data retry = retries == Retry::byLabel ? data["retry"] : Data();
        const Round round{.number = static_cast<int>(rounds_.size()) + 1,
                          .from = data.integer("from", first),
                          .prepare = data.integer("prepare", first),
                          .frame = frameOf(win) - 1,
                          .nextLabel = win,
                          .retroLabel = retry ? readLabel(retry) : "",
                          .data = data};
        const auto inIntro = [&](int frame) { return frame >= first && frame < round.frame; };
        if (!inIntro(round.from) || !inIntro(round.prepare) || (retry && !inIntro(frameOf(round.retroLabel))))
            data.fail("`from`, `prepare` and `retry` must lie between the round before and this round's frame");
        rounds_.push_back(round);
        first = round.frame + 1;
    }
    if (rounds_.empty())
        list.fail("a game needs a round");
}

void TimedRounds::defineClips() {
    const auto defineFeedback = [this](const std::string& kind, int end, FeedbackClip::Rest rest,
                                       const stage::Script& ended) {
        builder().defineClip(kind, [=] { return std::make_unique<FeedbackClip>(end, rest, ended); });
    };
    defineFeedback("WinClip", kWinClipEnd, FeedbackClip::Rest::atEnd, [this] {
        // The round is counted here and not in win(), which may be called again while the clip is
        // still playing.
        stage().ports().debug.note("nextLabel", nextLabel_);
        ++won_;
        gotoAndPlay(nextLabel_);
    });
    defineFeedback("FailureClip", kFailureClipEnd, FeedbackClip::Rest::atStart, [this] { failureEnded(); });
    defineFeedback("GameOverClip", kGameOverClipEnd, FeedbackClip::Rest::atEnd, [this] { endGame(); });
    builder().defineClip("StartClip", [this] { return std::make_unique<StartClip>(*this); });
    Hero::define(builder(), [this] { return mood(); });
}

void TimedRounds::stageGame(const Data& file) {
    stageScenes(file);
    stageWidget("game", {}, {setupFrame() + 1, rounds_.back().frame});
}

// The intro ends on the frame before the round's own, so the two widgets never stand on one frame.
void TimedRounds::stageRound(const Round& round, const scenery::Parameters& look) {
    stageWidget("intro", look, {round.from, round.frame - 1});
    stageWidget("round", look, {round.frame, round.frame});
}

void TimedRounds::stageWidget(const std::string& part, const scenery::Parameters& look, stage::FrameSpan span) {
    place(builder().widgetPlacements(world_ + '-' + part, look, span));
}

// Runs on the first frame after the set-up frame, so passing there again starts the tally of won
// rounds from nothing.
void TimedRounds::setUp() {
    won_ = 0;
    showExit();
    count_.startClock();
    setShown(get("gameover_mc"), false);
}

// Lives are full again for each round. A retry label at or before the prepare frame leads through
// here too and so also refills them; a later one keeps what is left.
void TimedRounds::prepare(const Round& round) {
    nextLabel_ = round.nextLabel;
    retroLabel_ = round.retroLabel;
    vidas_ = kLives;
    setClip(*this, "life_mc", 1);
}

// Runs on the frame after the round's own, which is where a win sends the page.
void TimedRounds::finish(const Round& round) {
    count_.stop();
    showStars(round.number);
    // A failure belongs to its own round: it must not cost the next one a life or start its count.
    setClip(*this, "mal_mc", 1);
}

// A round won again while its win plays starts the win again, with the same praise.
void TimedRounds::win() {
    praise().start(*this, "bien_mc", isPlaying("bien_mc"));
}

void TimedRounds::fail() {
    startClip(*this, "mal_mc");
}

// The number and the lives on show change together; prepare puts both back.
void TimedRounds::takeLife() {
    --vidas_;
    activities::stepClip(*this, "life_mc");
}

// With lives left, the game itself decides what follows. With none, the game-over clip is shown,
// and endGame runs when that clip has ended.
void TimedRounds::timeOut() {
    stage().ports().debug.note("vidas", std::to_string(vidas_));
    if (vidas_ > 0)
        return timeOutWithLifeLeft();
    setShown(get("gameover_mc"), true);
    startClip(*this, "gameover_mc");
}

void TimedRounds::endGame() {
    count_.stop();
    gotoAndPlay(finalFrame_);
}

// A clip that is not on the stage counts as not playing, so this can be asked on frames where the
// widgets are absent.
bool TimedRounds::isPlaying(std::string_view clip) const {
    const Clip* found = find<Clip>(clip);
    return found != nullptr && found->playing();
}

// The page also stands on the round's frame while the win clip plays, hence the second condition.
bool TimedRounds::roundOpen() const {
    return std::ranges::count(rounds_, currentFrame(), &Round::frame) > 0 && !isPlaying("bien_mc");
}

Mood TimedRounds::mood() const {
    // A win goes before a failure that is still playing.
    if (isPlaying("bien_mc"))
        return Mood::happy;
    return isPlaying("mal_mc") || isPlaying("gameover_mc") ? Mood::sad : Mood::ready;
}

} // namespace games
