// One of the cast, put together from the parts that content/cast.yaml names. It is also the speaker clip: frame 1
// is silent, frame 2 talking, frames 3 to 5 are poses. Its origin lies between its feet.
#pragma once

#include "scenery/Costume.h"
#include "stage/Clip.h"
#include "stage/Drawing.h"

namespace scenery {

// It blinks by itself, and its mouth follows whatever line of its own is sounding.
class Figure : public stage::Clip {
public:
    static constexpr int kSilentFrame = 1;
    static constexpr int kTalkingFrame = 2;
    static constexpr int kFrames = 5;

    struct Role {
        std::string person;
        Costume costume;
        std::vector<Pose> poses; // one for each frame
        bool still = false;      // a picture of the person, which neither talks nor blinks
    };

    explicit Figure(std::shared_ptr<const Role> role);

    stage::Rect ownBounds() const override;
    const std::string& person() const { return role_->person; }
    bool talks() const { return !role_->still; } // a still picture of somebody never does

private:
    class Arm;

    void onAdded() override;
    void animate(double share);

    std::shared_ptr<const Role> role_;
    stage::Node& body_;
    std::vector<Arm*> arms_;
    stage::Drawing* face_ = nullptr;
};

stage::Maker readPerson(const Data& prop, const Builder& builder);

} // namespace scenery
