#include "tools/pilot/solvers/Bounce.h"

#include "games/bounce/BounceClip.h"
#include "games/bounce/BounceGame.h"

namespace tools {
namespace {

using games::BounceWorld;
using Kind = BounceWorld::Happening::Kind;

constexpr double kReadingSeconds = 5;
// A shorter glide ends on a mushroom whose coin is gone, which will do only when there is no time for another.
constexpr double kLeastHop = 100;
constexpr int kLastMoment = 55; // frames before landing

void hold(Pilot& pilot, bool down) {
    const stage::Point button = pilot.get("btn_right").bounds().center();
    if (down)
        pilot.stage().pressPointer(button);
    else
        pilot.stage().releasePointer(button);
}

} // namespace

bool glideEndsWell(BounceWorld world) {
    desktop::SeededRandom unseen(1); // what is placed meanwhile lies far ahead
    world.hero.spin = 0;             // it is over long before the landing
    const double start = world.travelled;
    for (int frame = 0; world.hero.enabled; ++frame) {
        for (const BounceWorld::Happening& happening : world.step({}, unseen)) {
            if (happening.kind == Kind::bounce)
                return world.travelled - start > kLeastHop || frame < kLastMoment;
            if (happening.kind == Kind::hurt || happening.kind == Kind::fall)
                return false;
        }
    }
    return true;
}

Solver bounceSolver(Pilot& pilot, shell::ActivityDocument& document, int /*wrongAnswers*/) {
    auto* page = dynamic_cast<games::BounceGame*>(&document);
    if (page == nullptr)
        return {};
    return [&pilot, page, holding = false]() mutable {
        const auto* game = page->find<games::BounceClip>("all_mc");
        if (game == nullptr || (page->currentFrame() != page->setupFrame() && !game->playing()))
            return; // the results play the page on
        const auto& world = game->world();
        if (pilot.find("btn_back_config") != nullptr) {
            pilot.click("btn_back_config");
        } else if (pilot.find("btn_play") != nullptr) {
            pilot.run(world ? 0 : kReadingSeconds);
            pilot.click("btn_play");
        } else if (pilot.find("btn_pause") != nullptr && pilot.frameOf("btn_pause") == 2) {
            pilot.click("btn_pause");
        } else if (const bool wanted = !glideEndsWell(*world); wanted != std::exchange(holding, wanted)) {
            hold(pilot, wanted);
        }
    };
}

} // namespace tools
