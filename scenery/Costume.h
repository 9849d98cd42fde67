// The pictures that one of the cast is made of, in the clothes of the moment, and the poses that they can take.
#pragma once

#include "scenery/Builder.h"

#include <array>

namespace scenery {

enum class Hand { rest, open, point };
enum class Eyes { open, shut, happy };
enum class Mouth { smile, half, open, sad }; // the first three are also the steps of talking

struct Pose {
    struct Arm {
        double upper = 0; // degrees away from the body
        double fore = 0;
        Hand hand = Hand::rest;
        bool operator==(const Arm&) const = default;
    };
    std::array<Arm, 2> arms; // the viewer's right, then left
    double swing = 0;
    double hop = 0;
    Eyes eyes = Eyes::open;
    Mouth mouth = Mouth::smile;
};

// Every part is drawn in place on the same sheet.
struct Costume {
    using Parts = std::vector<stage::Art>;

    static constexpr stage::Rect kSheet{0, 0, 240, 360};
    static constexpr stage::Point kFeet{120, 345};

    stage::Point shoulder;
    stage::Point elbow;
    stage::Point neck;
    double scale = 1;
    double headScale = 1;

    Parts shadow;
    Parts backHair;
    Parts body;
    Parts upperArm;
    Parts upperSleeve;
    std::array<Parts, 3> forearm; // with each hand, and the sleeve
    Parts head;
    Parts eyes;
    Parts mouths;
    Parts overFace;
};

// `wear` maps garments to colors. Each takes the place of what the person usually wears there; "none" takes it off.
Costume readCostume(const Data& person, const Data& wear, const Builder& builder);
Pose readPose(const Data& name, const Library& library);

} // namespace scenery
