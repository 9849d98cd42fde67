// The arithmetic that the two runners share.
#pragma once

#include <cstddef>
#include <vector>

namespace games {

// Speeds are pixels a frame. On the ground the speed settles at `max_speed`; in a jump it grows to twice that.
double pacedSpeed(double speed, double max_speed, bool jumping);
// Once the hero is disabled this outweighs the pace, so that the world comes to rest.
double brakedSpeed(double speed);

// Where the pointer steers the hero, along the one axis on which the hero moves.
struct SteeringBand {
    double low;
    double high;

    // A pointer that has just left the band still steers once.
    bool steers(double before, double now) const {
        return (before > low && before < high) || (now > low && now < high);
    }
};

inline constexpr int kGoodFace = 1;
inline constexpr int kRampFace = 3;

// Deals the faces of the objects as they are placed.
class FaceCycle {
public:
    explicit FaceCycle(std::vector<int> newObjectFrame) : newObjectFrame_(std::move(newObjectFrame)) {}

    // The count starts over with each game, while the cycle goes on where it stood.
    void newGame() { current_object_ = 0; }
    int next();

private:
    std::vector<int> newObjectFrame_;
    int current_object_ = 0;
    std::size_t miFrame_ = 0;
};

} // namespace games
