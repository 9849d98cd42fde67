/*
 * Steers by trying out the future. The stage is read into a view: the boxes on show, their speed
 * and their worth, along with the pointer positions to compare. For each position the hero's
 * lagging course is laid out frame by frame and scored by what it would hit, and the best becomes
 * the next aim. Both runners share this search and differ in the view, slope moving the hero along
 * x and sky along y.
 */
#include "tools/pilot/solvers/Runners.h"

#include "games/runners/ArcadeGame.h"

#include <cmath>

namespace tools {
namespace {

using stage::Clip;
using stage::Node;
using stage::Point;
using stage::Rect;

constexpr int kFramesAhead = 50;
// With the pointer 100 away, the hero has gone 6.5 after one frame and about 12.6 after two.
constexpr double kLag = 0.935; // the share of the way to the pointer that is still left after a frame
// Set against a worth of 1 for good things. A danger met at the last frame weighs -8 * 50 = -400,
// more than four good things met at once, at 99 each.
constexpr double kDanger = -8;
constexpr double kClearance = 10;
constexpr double kAimStep = 20;

struct Oncoming {
    Rect box;
    Point velocity;
    double worth;
};

struct View {
    Point firstAim;
    Point aimStep;
    int aims;
    std::vector<Oncoming> things{};

    // A thing counts once any of its drawing is on the stage.
    void add(const Node& hitArea, Point velocity, double worth) {
        // The parent's drawing decides whether the thing counts, but the box kept is the hit
        // area's, which is what the hero is tested against.
        if (hitArea.parent()->bounds().intersects(stage::kStageRect))
            things.push_back({hitArea.bounds(), velocity, worth});
    }
};

View slope(const Node& page) {
    // The aims run from x = 70 in 42 steps of 20, so up to 890.
    View view{{70, 300}, {kAimStep, 0}, 42};
    for (const auto& object : page.get("objects").children()) {
        const int face = dynamic_cast<const Clip&>(*object).currentFrame();
        if (object->enabled && face != games::kRampFace) {
            // The face on show selects the hit area, as hit3 for face 3. Faces other than the good
            // one and the ramp count as dangers.
            view.add(object->get("hit" + std::to_string(face)), {0, 12}, face == games::kGoodFace ? 1 : kDanger);
        }
    }
    return view;
}

// `badShift` is how far the bad strip moves in a frame.
View sky(const Node& page, double badShift) {
    View view{{600, 60}, {0, kAimStep}, 19};
    for (const char* strip : {"colisiones", "colisiones2", "colisiones3"}) {
        // The numbers must run on from 1, as the first one missing ends the strip.
        for (int number = 1; const Node* area = page.get(strip).find("objeto" + std::to_string(number)); ++number)
            view.add(*area, {-20, 0}, 1);
    }
    for (const char* storm : {"bad1", "bad2", "bad3", "bad5"})
        view.add(page.get(storm), {badShift, 0}, kDanger);
    return view;
}

Rect shifted(const Rect& box, Point by) {
    return {box.x + by.x, box.y + by.y, box.width, box.height};
}

// The hero's shift on each coming frame, when the pointer moves from one aim to the other after a delay.
std::vector<Point> courseOf(Point oldWay, Point newWay, int delay) {
    // Entry 0 is the hero where it stands now, so the index equals the frame and the shifts are
    // relative to its present box.
    std::vector<Point> course{{}};
    for (int frame = 1; frame <= kFramesAhead; ++frame)
        course.push_back(course.back() * kLag + (frame > delay ? newWay : oldWay) * (1 - kLag));
    return course;
}

// What the hero would meet on that course, the nearer the weightier.
double worthOf(const std::vector<Point>& course, const Rect& hero, const std::vector<Oncoming>& things) {
    double worth = 0;
    for (const Oncoming& thing : things) {
        // Dangers are given a margin of 10, so that a near miss counts as a hit; good things must
        // really be touched.
        const Rect box = thing.worth < 0 ? thing.box.grown(kClearance) : thing.box;
        for (int frame = 1; frame <= kFramesAhead; ++frame) {
            if (shifted(hero, course[static_cast<std::size_t>(frame)])
                    .intersects(shifted(box, thing.velocity * frame))) {
                // A hit at frame 10 weighs 90 and one at frame 50 weighs 50. The break counts a
                // thing once, at its first touch.
                worth += thing.worth * (2 * kFramesAhead - frame);
                break;
            }
        }
    }
    return worth;
}

Point bestAim(const View& view, const Node& hero, Point pointer, int delay) {
    const auto wayTo = [&](Point aim) {
        // The hero moves on one axis only, and the aim step tells which; the other part of the way
        // stays 0.
        return view.aimStep.x > 0 ? Point{aim.x - hero.x, 0} : Point{0, aim.y - hero.y};
    };
    const Rect box = hero.get("hit").bounds();
    Point best;
    double bestWorth = -stage::kNever;
    for (int index = 0; index < view.aims; ++index) {
        const Point aim = view.firstAim + view.aimStep * index;
        // Of equal ways, the one that ends nearest the middle leaves most choice.
        const double worth = worthOf(courseOf(wayTo(pointer), wayTo(aim), delay), box, view.things) -
                             0.1 * std::abs(index - view.aims / 2);
        // The part for the middle is at most 0.1 * 21 = 2.1, while the lightest hit weighs 50, so
        // it settles ties without outweighing a single thing.
        if (worth > bestWorth)
            std::tie(best, bestWorth) = std::pair(aim, worth);
    }
    return best;
}

} // namespace

Solver runnerSteering(Pilot& pilot, shell::ActivityDocument& runner, int reactionFrames) {
    return [&pilot, &runner, reactionFrames, frame = 0, aim = Point{}, stripX = 0.0]() mutable {
        const Node* strip = runner.find("colisionesBad");
        // Kept up on every call, also on those that return early below; otherwise the difference
        // would span several frames.
        const double lastX = std::exchange(stripX, strip != nullptr ? strip->x : 0);
        // A strip that jumps to the right, as when it is set back, gives a shift of 0 instead of a
        // false speed.
        const double shift = std::min(0.0, stripX - lastX);
        // The number of reaction frames must be at least 1, as it is the divisor here.
        if (frame++ % reactionFrames != 0)
            return;
        // The pointer goes to the aim chosen at the last look, and the new aim waits for the next.
        // With 10 reaction frames, what is seen on call 0 is acted on at call 10, which is the
        // delay the search reckons with.
        pilot.stage().movePointer(aim);
        aim = bestAim(strip != nullptr ? sky(runner, shift) : slope(runner), runner.get("hero"), aim, reactionFrames);
    };
}

Solver runnerSolver(Pilot& pilot, shell::ActivityDocument& document, int /*wrongAnswers*/) {
    auto* game = dynamic_cast<games::ArcadeGame*>(&document);
    if (game == nullptr)
        return {};
    // The steering keeps its own frame count, aim and strip position, which advance only while the
    // hero is enabled and the page is not playing.
    return [&pilot, game, steer = runnerSteering(pilot, document, 1)] {
        if (game->waiting()) {
            pilot.run(1);
            pilot.click("btn_start");
        } else if (game->halted()) {
            pilot.click("exitGame");
        } else if (!game->playing() && game->get("hero").enabled) {
            steer();
        }
    };
}

} // namespace tools
