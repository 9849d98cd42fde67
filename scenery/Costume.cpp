/*
 * Turns entries of the cast into what a figure is drawn from: lists of tinted pictures for a
 * costume, angles and expressions for a pose. readCostume dresses the person twice into one outfit
 * keyed by slot, first in the usual clothes and then in those asked for, so that the later ones
 * win. Pictures are collected only after that, because sleeves, body and head all draw on the
 * finished outfit. A name that the cast lacks throws a ContentError that points at the content
 * using it.
 */
#include "scenery/Costume.h"

namespace scenery {
namespace {

struct Worn {
    Data garment;
    stage::Color color;
};

Data listed(const Data& cast, std::string_view section, const Data& name) {
    Data found = cast[section].find(name.text());
    if (!found)
        name.fail("the cast's " + std::string(section) + " do not include \"" + name.text() + '"');
    return found;
}

void dress(std::map<std::string, Worn>& outfit, const Data& wear, const Builder& builder) {
    for (const auto& [name, color] : wear.entries()) {
        const Data garment = builder.library().cast()["garments"].find(name);
        if (!garment)
            wear.fail("there is no garment \"" + name + '"');
        const std::string slot = garment["slot"].text();
        // Hidden slots are emptied before the garment takes its own. Garments are handled in the
        // order they are written, so a later one can fill a slot that an earlier one hid.
        for (const std::string& hidden : garment.find("hides").texts())
            outfit.erase(hidden);
        if (color.text() == "none")
            outfit.erase(slot);
        else
            outfit[slot] = {garment, builder.color(color)};
    }
}

Pose::Arm readArm(const Data& arm) {
    // Exactly three values, as in [20, 45, open]: the upper angle, the forearm's angle and the
    // hand.
    const auto& values = arm.items(3);
    return {values[0].number(), values[1].number(),
            values[2].choice<Hand>({{"rest", Hand::rest}, {"open", Hand::open}, {"point", Hand::point}})};
}

} // namespace

Costume readCostume(const Data& person, const Data& wear, const Builder& builder) {
    const Data& cast = builder.library().cast();
    const Data looks = listed(cast, "people", person);
    const stage::Color skin = builder.color(looks["skin"]);
    const stage::Color hair = builder.color(looks["hair"]);
    std::map<std::string, Worn> outfit;
    dress(outfit, looks["wear"], builder);
    dress(outfit, wear, builder);

    const auto add = [&](Costume::Parts& parts, const std::string& part, stage::Color dye = {}) {
        if (!part.empty())
            parts.emplace_back(
                stage::PictureArt{builder.library().picture("cast/" + part, person), Costume::kSheet, dye});
    };
    const auto addClothes = [&](Costume::Parts& parts, std::string_view where) {
        // The cast's list sets the order of the parts, since the map would sort slots by name. A
        // slot outside that list adds no pictures, nor does a garment without a picture for this
        // part.
        for (const std::string& slot : cast["slots"].texts()) {
            if (const auto worn = outfit.find(slot); worn != outfit.end())
                add(parts, worn->second.garment.text(where, ""), worn->second.color);
        }
    };

    Costume costume;
    costume.shoulder = cast["rig"]["shoulder"].point();
    costume.elbow = cast["rig"]["elbow"].point();
    costume.neck = cast["rig"]["neck"].point();
    costume.scale = looks.number("scale", 1);
    costume.headScale = looks.number("head", 1);

    add(costume.shadow, "shadow");
    add(costume.backHair, looks.text("back", ""), hair);
    add(costume.body, "body", skin);
    addClothes(costume.body, "body");
    add(costume.upperArm, "arm-upper", skin);
    addClothes(costume.upperSleeve, "upper");
    // The hands follow the order of Hand, because Figure uses that enum as the index: Hand::open
    // is 1 and must find "hand-open" there.
    auto* forearm = costume.forearm.begin();
    for (const char* hand : {"hand-rest", "hand-open", "hand-point"}) {
        add(*forearm, "arm-fore", skin);
        add(*forearm, hand, skin);
        addClothes(*forearm++, "fore");
    }
    add(costume.head, "head", skin);
    // One entry for each value of Eyes, in its order, as Figure picks by index; the mouths below
    // do the same for Mouth. A picture that is not found still adds an entry, so the later ones
    // keep their places.
    for (const char* eyes : {"eyes-open", "eyes-shut", "eyes-happy"})
        add(costume.eyes, eyes);
    for (const char* mouth : {"mouth-smile", "mouth-half", "mouth-open", "mouth-sad"})
        add(costume.mouths, mouth);
    add(costume.overFace, looks["front"].text(), hair);
    add(costume.overFace, looks.text("extra", ""));
    addClothes(costume.overFace, "head");
    return costume;
}

Pose readPose(const Data& name, const Library& library) {
    const Data data = listed(library.cast(), "poses", name);
    Pose pose{{readArm(data["right"]), readArm(data["left"])}, data.number("swing", 0), data.number("hop", 0)};
    // Without this key the pose keeps the default of the struct, open eyes; likewise a smile for
    // the mouth.
    if (const Data eyes = data.find("eyes"))
        pose.eyes = eyes.choice<Eyes>({{"open", Eyes::open}, {"shut", Eyes::shut}, {"happy", Eyes::happy}});
    if (const Data mouth = data.find("mouth"))
        pose.mouth = mouth.choice<Mouth>(
            {{"smile", Mouth::smile}, {"half", Mouth::half}, {"open", Mouth::open}, {"sad", Mouth::sad}});
    return pose;
}

} // namespace scenery
