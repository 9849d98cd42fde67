/*
 * Builds a person from layers of pictures on one shared sheet and moves them while the clip is on
 * the stage. readPerson reads the role once, with a pose for each frame, and returns a maker whose
 * figures all share it. The constructor stacks the layers from back to front, with joints at neck,
 * shoulders and elbows. onAdded then takes up the pose at once, and animate eases the arms toward
 * the pose of the current frame and picks eyes and mouth anew each time.
 */
#include "scenery/Figure.h"

#include "stage/Stage.h"

#include <cmath>

namespace scenery {
namespace {

using stage::Drawing;
using stage::Node;
using stage::Point;

constexpr std::array kUsualPoses{"rest", "talk", "point", "wave", "cheer"};
// Relative to the feet at the origin: 70 to either side and 295 upward, where y is negative.
constexpr stage::Rect kOutline{-70, -295, 140, 295};
constexpr double kPoseShare = 0.35; // of the way to a new pose, each frame
constexpr double kBlinkSeconds = 0.13;

// Adds a node that turns and scales about a point of the sheet, and returns a sheet inside it.
Node& addJoint(Node& sheet, Point pivot) {
    Node& joint = sheet.emplace<Node>();
    // The joint sits on the pivot and the sheet inside is moved back by as much, so at rest
    // nothing shifts. Callers turn or scale the joint, which is the parent() of what they get.
    joint.moveTo(pivot);
    Node& inside = joint.emplace<Node>();
    inside.moveTo(pivot * -1);
    return inside;
}

void approach(double& angle, double target, double share) {
    // With a share of 0.35, an angle going from 0 to 10 passes 3.5 and then 5.775. Easing alone
    // would never quite arrive, hence the jump within half a degree. A share of 1 arrives at once.
    angle = std::abs(target - angle) < 0.5 ? target : std::lerp(angle, target, share);
}

} // namespace

class Figure::Arm : public Node {
public:
    explicit Arm(const Costume& costume)
        : costume_(costume), upper_(addJoint(*this, costume.shoulder)), fore_(addJoint(upper_, costume.elbow)),
          forearm_(fore_.emplace<Drawing>(costume.forearm.front())) {
        // The elbow's joint already hangs in upper_, so the upper arm is moved to the front of the
        // list, behind the forearm, and the sleeve is added last, over both.
        upper_.emplace<Drawing>(costume.upperArm).moveToIndex(0);
        upper_.emplace<Drawing>(costume.upperSleeve);
    }

    void reach(const Pose::Arm& pose, double sway, double share) {
        approach(upper_.parent()->rotation, -pose.upper, share);
        approach(fore_.parent()->rotation, -pose.fore - sway, share);
        // The hand changes at once, without easing, and the art is replaced only when it differs.
        // The constructor's forearm.front() matches the initial Hand::rest.
        if (std::exchange(hand_, pose.hand) != pose.hand)
            forearm_.art = costume_.forearm.at(static_cast<std::size_t>(pose.hand));
    }

private:
    // Belongs to the role, which the figure holds on to.
    const Costume& costume_;
    Node& upper_;
    Node& fore_;
    Drawing& forearm_;
    Hand hand_ = Hand::rest;
};

Figure::Figure(std::shared_ptr<const Role> role) : Clip(kFrames), role_(std::move(role)), body_(emplace<Node>()) {
    stopOnEveryFrame();
    const Costume& costume = role_->costume;
    const auto addHeadLayer = [&]() -> Node& {
        Node& layer = addJoint(body_, costume.neck);
        layer.parent()->setScale(costume.headScale);
        return layer;
    };

    // The sheets are mostly empty, so only the outline takes the pointer or counts as the figure's box.
    body_.enabled = false;
    body_.measured = false;
    body_.setScale(costume.scale);
    // Puts the feet on the origin at any scale: at 0.5 they lie at (60, 172.5) on the scaled
    // sheet, which moves by (-60, -172.5).
    body_.moveTo(Costume::kFeet * -costume.scale);
    body_.emplace<Drawing>(costume.shadow);
    // The back hair needs a head layer of its own, as it lies behind the body while the rest of
    // the head lies in front of the arms.
    addHeadLayer().emplace<Drawing>(costume.backHair);
    body_.emplace<Drawing>(costume.body);
    arms_ = {&body_.emplace<Arm>(costume), &body_.emplace<Arm>(costume)};
    // Mirrors the second arm across the sheet, 240 wide: a point at x 150 lands at 90.
    arms_.back()->scaleX = -1;
    arms_.back()->x = Costume::kSheet.width;
    Node& head = addHeadLayer();
    head.emplace<Drawing>(costume.head);
    face_ = &head.emplace<Drawing>();
    head.emplace<Drawing>(costume.overFace);
}

stage::Rect Figure::ownBounds() const {
    return stage::Transform::of({}, role_->costume.scale, role_->costume.scale, 0).map(kOutline);
}

void Figure::onAdded() {
    Clip::onAdded();
    // Adopts the pose without easing. A still figure gets no frame handler, so it is posed only
    // when it is added.
    animate(1);
    if (!role_->still)
        on(
            stage::Event::frame, [this] { animate(kPoseShare); }, "life");
}

void Figure::animate(double share) {
    // Frames count from 1 and poses from 0.
    const Pose& pose = role_->poses.at(static_cast<std::size_t>(currentFrame() - 1));
    const double time = role_->still ? 0 : stage().playSeconds();
    const double sway = pose.swing * std::sin(time * 6);
    arms_.front()->reach(pose.arms.front(), sway, share);
    // The second arm sways only if both are posed alike, so a wave with one arm leaves the other
    // at rest.
    arms_.back()->reach(pose.arms.back(), pose.arms.front() == pose.arms.back() ? sway : 0, share);
    body_.flourish.offset.y = -pose.hop * std::abs(std::sin(time * 6));

    // Each person blinks to a beat of their own.
    const double blinkPeriod = 3 + static_cast<double>((role_->person.front() + role_->person.size() * 3) % 7) / 4;
    // The eyes shut for the last 0.13 seconds of each period, which lies between 3 and 4.5
    // seconds. For "girl" it is (103 + 12) % 7 = 3, so 3.75 seconds.
    const bool blinking = std::fmod(time, blinkPeriod) > blinkPeriod - kBlinkSeconds;
    const Eyes eyes = blinking && pose.eyes == Eyes::open ? Eyes::shut : pose.eyes;
    const auto talking = role_->still ? std::nullopt : stage().mixer().mouthOf(role_->person);
    // The mixer's step is used directly as a Mouth, so the order of that enum matters.
    Mouth mouth = talking ? static_cast<Mouth>(*talking) : pose.mouth;
    // Somebody sad talks without a smile or a grin: the mouth closes sad and opens only half.
    if (talking && pose.mouth == Mouth::sad)
        mouth = mouth == Mouth::smile ? Mouth::sad : Mouth::half;
    face_->art = {role_->costume.eyes.at(static_cast<std::size_t>(eyes)),
                  role_->costume.mouths.at(static_cast<std::size_t>(mouth))};
}

stage::Maker readPerson(const Data& prop, const Builder& builder) {
    const Data person = prop["person"];
    Figure::Role role{person.text(), readCostume(person, prop.find("wear"), builder), {}, prop.flag("still")};
    for (const char* usual : kUsualPoses) {
        // The keys are "1" to "5". Frame 1 may also take its pose from "pose", and frames still
        // without one use the usual pose of that number.
        Data pose = prop.find("poses").find(std::to_string(role.poses.size() + 1));
        if (!pose && role.poses.empty())
            pose = prop.find("pose");
        role.poses.push_back(readPose(pose ? pose : Data::of(usual), builder.library()));
    }
    return
        [shared = std::make_shared<const Figure::Role>(std::move(role))] { return std::make_unique<Figure>(shared); };
}

} // namespace scenery
