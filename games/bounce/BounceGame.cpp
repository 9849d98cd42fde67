#include "games/bounce/BounceGame.h"

#include "games/MessagePanel.h"
#include "games/bounce/BounceClip.h"
#include "stage/Stage.h"

namespace games {
namespace {

using scenery::Builder;
using scenery::Data;
using stage::Clip;

constexpr int kBlinkFrames = 5;
constexpr double kLongestStareMs = 3000;

std::unique_ptr<Clip> blinkingHead() {
    auto head = std::make_unique<Clip>(kBlinkFrames);
    head->onFrame(1, [&self = *head] {
        self.stop();
        self.stage().timers().after(self, kLongestStareMs * self.stage().ports().random.next(),
                                    [&self] { self.play(); });
    });
    return head;
}

Builder::ClipFactory distantStrip(const Data& prop) {
    return [pace = prop["pace"].number()] { return std::make_unique<DistantStrip>(pace); };
}

} // namespace

BounceGame::BounceGame(const shell::DocumentSource& source) : GamePage(source), script_(source.data, builder()) {
    BounceScene::Makers makers{{}, builder().widget("bounce-bird")};
    for (const Data& color : source.data["mushrooms"].items())
        makers.mushrooms.push_back(
            builder().widget("bounce-mushroom", {{"color", color["color"]}, {"ink", color.find("ink")}}));
    if (makers.mushrooms.empty())
        source.data["mushrooms"].fail("there must be a mushroom to bounce on");

    MessagePanel::define(builder(), MessagePanel::Entrance::fade, {"ready", "pause", "play", "over"});
    builder().defineClip("BlinkingHead", blinkingHead);
    builder().defineClip("DistantStrip", Builder::ClipClass(distantStrip));
    builder().defineClip("BounceClip", [this, makers] { return std::make_unique<BounceClip>(script_, makers); });
    stageScenes(source.data);
    place({{setupFrame()}, builder().widget("bounce-game")});
    onFrame(setupFrame(), [this] {
        stop();
        get<BounceClip>("all_mc").setUp(
            code().text(), [this] { holdPage(); },
            [this] {
                showPageFrame(true);
                play();
            });
    });
    onFrame(barFrame(), [this] { showPageFrame(true); });
    if (standingFrame() + 1 >= saveFrame())
        source.data["frames"].fail("the page needs two frames between `bar` and `save`");
    holdAt(standingFrame(), [this] { return get<BounceClip>("all_mc").playing(); });
}

bool BounceGame::workDone() const {
    const auto* game = find<BounceClip>("all_mc");
    return game != nullptr && game->cheers();
}

// A game started again from the results takes the page back from its closing frames, paused or not, and the whole
// stage with it, until that game's results. The first game finds the page still on its set-up frame.
void BounceGame::holdPage() {
    if (currentFrame() == setupFrame())
        return;
    takePageBack(standingFrame());
    showPageFrame(false);
}

// The title and the page bar lie where the lives and the hold buttons are, which do nothing while the bar is there.
void BounceGame::showPageFrame(bool shown) {
    if (find("pageBar") == nullptr)
        return;
    for (const char* instance : {"pageTitle", "pageBar"})
        setShown(get(instance), shown);
    for (const char* instance : {"life_mc", "btn_left", "btn_right"})
        setShown(get(instance), !shown);
}

} // namespace games
