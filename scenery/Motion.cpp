/*
 * Turns a prop's motion keys into changes to its node while it is on show. The keys are read once
 * into a constant plan that nodes from the same maker share; when a node is added to a stage it
 * gets a mover of its own, which runs at once and then on frame events. Entrance, idling and exit
 * are written afresh into the flourish, while `move` sets the node's real position, scale and
 * rotation.
 */
#include "scenery/Motion.h"

#include "stage/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scenery {
namespace {

using stage::Flourish;
using stage::Node;

constexpr int kLeavingFrames = 7;

// Shapes a flourish for a prop that is this far in, from 0 (away) to 1 (in its place).
struct Passage {
    void (*shape)(Flourish&, double share) = nullptr;
    double seconds = 0;
};

// Shapes a flourish for a moment in the prop's life, in seconds.
using Idling = void (*)(Flourish&, double seconds);

double wave(double seconds, double period) {
    return std::sin(seconds / period * 2 * std::numbers::pi);
}

void swell(Flourish& look, double factor) {
    look.scaleX *= factor;
    look.scaleY *= factor;
}

void slide(Flourish& look, double share, stage::Point from) {
    look.offset = look.offset + from * (1 - stage::ease::quadOut(share));
}

// The sine is zero at shares 0, 0.25, 0.5, 0.75 and 1, which makes four hops of 12 units on the
// way in.
void skipIn(Flourish& look, double share, double fromX) {
    slide(look, share, {fromX, 0});
    look.offset.y -= 12 * std::abs(wave(share, 0.5));
}

// A missing key and "none" both give a null shape, which callers test for. The seconds matter to
// entrances only; exits are paced by frames.
Passage readPassage(const Data& name) {
    if (!name)
        return {};
    return name.choice<Passage>({
        {"none", {}},
        {"pop", {[](Flourish& look, double share) { swell(look, stage::ease::backOut()(share)); }, 0.35}},
        {"flip", {[](Flourish& look, double share) { look.scaleX *= stage::ease::quadOut(share); }, 0.25}},
        {"fade", {[](Flourish& look, double share) { look.alpha *= share; }, 0.4}},
        {"rise",
         {[](Flourish& look, double share) {
              look.alpha *= share, slide(look, share, {0, 40});
          },
          0.4}},
        {"nudge",
         {[](Flourish& look, double share) {
              slide(look, share, {0, 18});
          },
          0.17}},
        {"drop",
         {[](Flourish& look, double share) { look.offset.y -= 420 * (1 - stage::ease::backOut(0.9)(share)); }, 0.6}},
        {"left", {[](Flourish& look, double share) { skipIn(look, share, -420); }, 0.8}},
        {"right", {[](Flourish& look, double share) { skipIn(look, share, 420); }, 0.8}},
    });
}

Idling readIdling(const Data& name) {
    if (!name)
        return nullptr;
    return name.choice<Idling>({
        {"none", nullptr},
        {"bob", [](Flourish& look, double time) { look.offset.y += 6 * wave(time, 2.4); }},
        {"hop", [](Flourish& look, double time) { look.offset.y -= 14 * std::abs(wave(time, 1.2)); }},
        {"drift", [](Flourish& look, double time) { look.offset.x += 28 * wave(time, 16); }},
        {"sway", [](Flourish& look, double time) { look.rotation += 7 * wave(time, 2.6); }},
        {"shake",
         [](Flourish& look, double time) { look.offset.x += 8 * wave(time, 0.2) * std::max(0.0, 1 - time * 1.6); }},
        {"pulse", [](Flourish& look, double time) { swell(look, 1 + 0.05 * wave(time, 1.4)); }},
        {"spin", [](Flourish& look, double time) { look.rotation += 14 * time; }},
        {"whirl", [](Flourish& look, double time) { look.rotation += 300 * time; }},
        {"rain",
         [](Flourish& look, double time) {
             look.offset = look.offset + stage::Point{-50, 460} * std::fmod(time / 0.9, 1);
         }},
        {"fall",
         [](Flourish& look, double time) {
             // A fall takes 6 seconds. The alpha rises over the first eighth and sinks over the
             // last, which hides the jump back to the top: at 0.375 seconds the share is 0.0625
             // and the alpha 0.5.
             const double share = std::fmod(time / 6, 1);
             look.offset = look.offset + stage::Point{22 * wave(time, 2.5), 440 * share};
             look.alpha *= std::min({1.0, 8 * share, 8 * (1 - share)});
         }},
        {"blow",
         [](Flourish& look, double time) {
             look.offset = look.offset + stage::Point{1100 * std::fmod(time / 3, 1), 24 * wave(time, 1.1)};
             look.rotation += 200 * time;
         }},
    });
}

struct Move {
    stage::FrameSpan span;
    std::optional<stage::Point> at;
    std::optional<double> scale;
    std::optional<double> turn;
    bool steady;
};

std::vector<Move> readMoves(const Data& list) {
    std::vector<Move> moves;
    for (const Data& item : list.items()) {
        Move move{{item["from"].integer(), item["to"].integer()}, {}, {}, {}, item.flag("steady")};
        // An empty span would make travel() divide by zero.
        if (move.span.to <= move.span.from)
            item.fail("a move must end after it starts");
        if (const Data at = item.find("at"))
            move.at = at.point();
        if (const Data scale = item.find("scale"))
            move.scale = scale.number();
        if (const Data turn = item.find("turn"))
            move.turn = turn.number();
        moves.push_back(move);
    }
    return moves;
}

struct Plan {
    Passage enter;
    Passage leave;
    Idling idle;
    double delay;
    std::vector<Move> moves;
    int lastFrame;
};

// Entrances and idling follow the time that the prop has been on show, and so go on while its timeline waits.
// Moves and exits follow that timeline's frames.
class Mover {
public:
    // Taken when the node is added, as the start of its moves. The scale comes from scaleY because
    // scaleX is negative in a mirrored node.
    Mover(Node& node, std::shared_ptr<const Plan> plan)
        : node_(node), plan_(std::move(plan)), home_(node.position()), scale_(node.scaleY), turn_(node.rotation),
          bornAt_(node.stage().frameRate() > 0 ? node.stage().playSeconds() : -stage::kNever) {}

    void operator()() const {
        const double age = node_.stage().playSeconds() - bornAt_ - plan_->delay;
        Flourish look;
        if (plan_->enter.shape != nullptr && age < plan_->enter.seconds) {
            // Through the delay the share and the alpha are held at 0, since shapes such as
            // `nudge` and `drop` do not hide the prop themselves.
            plan_->enter.shape(look, std::max(0.0, age / plan_->enter.seconds));
            look.alpha *= age > 0 ? 1 : 0;
            look.entering = true;
        }
        // With an entrance, idling waits out the delay at time 0. Without one, the delay only
        // shifts its phase: a delay of 2 starts it at second 2, as age is then -2 and twice the
        // delay is added. An infinite age is skipped, because sin and fmod would return NaN.
        if (plan_->idle != nullptr && std::isfinite(age))
            plan_->idle(look, plan_->enter.shape != nullptr ? std::max(0.0, age) : age + 2 * plan_->delay);

        const auto* timeline = node_.holder<stage::Clip>();
        const int frame = timeline != nullptr ? timeline->currentFrame() : 1;
        // Plays the shape backward: with a last frame of 100 the share is 7/8 at frame 94 and 1/8
        // at frame 100.
        if (const int left = plan_->lastFrame - frame; plan_->leave.shape != nullptr && left < kLeavingFrames)
            plan_->leave.shape(look, (left + 1.0) / (kLeavingFrames + 1));
        if (!plan_->moves.empty())
            travel(frame);
        node_.flourish = look;
    }

private:
    // Works from the start position through the moves on each call, so the result depends on the
    // frame alone and the timeline may jump. A move not yet begun has share 0; a finished one has
    // share 1 and hands its target to the next. A steady move from x 0 to 100 over frames 10 to 20
    // gives 50 at frame 15.
    void travel(int frame) const {
        stage::Point place = home_;
        double scale = scale_;
        double turn = turn_;
        for (const Move& move : plan_->moves) {
            const double time = std::clamp(1.0 * (frame - move.span.from) / (move.span.to - move.span.from), 0.0, 1.0);
            const double share = move.steady ? time : stage::ease::sineInOut(time);
            place = place + (move.at.value_or(place) - place) * share;
            scale = std::lerp(scale, move.scale.value_or(scale), share);
            turn = std::lerp(turn, move.turn.value_or(turn), share);
        }
        node_.moveTo(place);
        // Keeps a mirrored node mirrored.
        node_.scaleX = std::copysign(scale, node_.scaleX);
        node_.scaleY = scale;
        node_.rotation = turn;
    }

    Node& node_;
    std::shared_ptr<const Plan> plan_;
    stage::Point home_;
    double scale_;
    double turn_;
    double bornAt_; // a prop that comes during a pause is there at once
};

} // namespace

stage::Maker withMotion(const Data& prop, stage::FrameSpan span, stage::Maker make) {
    const auto plan = std::make_shared<const Plan>(
        Plan{readPassage(prop.find("enter")), readPassage(prop.find("leave")), readIdling(prop.find("idle")),
             prop.number("delay", 0), readMoves(prop.find("move")), span.to});
    // A delay alone counts as no motion.
    if (plan->enter.shape == nullptr && plan->leave.shape == nullptr && plan->idle == nullptr && plan->moves.empty())
        return make;

    return [make = std::move(make), plan] {
        auto made = make();
        Node& node = *made;
        node.on(
            stage::Event::added,
            [&node, plan] {
                // Built only when the node is added, since it reads the stage's clock and the
                // node's place. The first call keeps a delayed or entering prop from showing at
                // rest before the first frame event.
                const Mover mover(node, plan);
                mover();
                node.on(stage::Event::frame, mover, "motion");
            },
            "motion");
        return made;
    };
}

} // namespace scenery
