// Moves numbers to new values over time, whatever the frame rate.
#pragma once

#include "stage/Ease.h"
#include "stage/Node.h"

#include <list>

namespace stage {

struct Tween {
    struct Target {
        double* value; // must live as long as the tween's owner
        double end;
        std::vector<double> through{}; // passed on the way, evenly spaced along a smooth curve
    };
    double seconds = 0; // 0 sets the values at once
    std::vector<Target> to{};
    Ease ease = ease::quadOut;
    Script done{};
};

class Tweens {
public:
    // A value follows only its latest tween; a tween that has lost all its values ends without `done`.
    void start(Node& owner, Tween tween);
    // How a node faded in from nothing meets the pointer on its way in.
    enum class Arrival {
        shielded, // it takes no click until it has come in, as with every entrance of a screen's own
        live,     // it takes clicks from the start, as a game's control does that is enabled as it fades in
    };
    // Adds the node's alpha to a tween. The node is visible on the way, and hidden once it has faded to nothing.
    void fade(Node& node, double alpha, Tween tween, Arrival arrival = Arrival::shielded);
    // Whether a fade is bringing the node on from nothing, and how.
    bool revealing(const Node& node, Arrival arrival = Arrival::shielded) const;
    void tint(Node& node, Color color, double seconds, Script done = {});
    void removeTint(Node& node, double seconds);
    void cancel(const Node& owner);
    bool idle() const { return running_.empty(); }
    void advance(double ms);

private:
    struct Track {
        double* value;
        std::vector<double> stops; // from its start to its end
    };
    struct Running {
        Ref<Node> owner;
        std::vector<Track> tracks;
        double lengthMs;
        Ease ease;
        Script done;
        double elapsedMs = 0;
        const Node* revealed = nullptr; // faded in from nothing
        Arrival arrival = Arrival::shielded;
    };

    std::list<Running> running_;
};

} // namespace stage
