/*
 * Turns a page's scenes, cast, lines and cues into two flat lists: what is on show in which
 * frames, and when a speaker changes pose. Reading and checking are done on construction; stageOn
 * then puts the lists on two clips, one for the scene and one for the words. The order of reading
 * matters: cues come first, because poses and time limits depend on them, then the scenes in turn,
 * which pass on who was there, and last the check that turns have lines. A film without cues gets
 * them from its lines.
 */
#include "scenery/Screenplay.h"

#include "scenery/Figure.h"
#include "scenery/Props.h"
#include "stage/Stage.h"

#include <algorithm>
#include <cmath>

namespace scenery {
namespace {

using stage::FrameSpan;
using stage::Node;
using stage::Point;

constexpr double kFrameMs = 1000.0 / stage::kUsualFrameRate;
constexpr int kBubbleLingerFrames = 48;
constexpr double kGround = 485;
constexpr double kFigureHeight = 300;
constexpr double kMargin = 14;

Point placeOf(const Data& at) {
    if (at.isList())
        return at.point();
    return {at.choice<double>({{"far-left", 120},
                               {"left", 190},
                               {"center-left", 340},
                               {"center", 490},
                               {"center-right", 640},
                               {"right", 790},
                               {"far-right", 860}}),
            kGround};
}

// In a line, the one key that is not a setting names the speaker.
std::string speakerOf(const Data& line) {
    // A new setting must be added to this list, or it would be taken for a speaker.
    for (const std::string& key : line.keys()) {
        if (key != "at" && key != "until" && key != "bubble" && key != "spoken" && key != "width")
            return key;
    }
    line.fail("a line needs a speaker");
}

// Over the speaker's head, with a tail; for a voice that has no figure, a caption.
stage::Maker bubble(const Data& line, const Data& text, const Point* head, const Builder& builder) {
    const Data given = line.find("bubble");
    Parameters parameters{{"text", text}, {"width", line.find("width")}, {"place", given}};
    if (head == nullptr)
        return builder.widget("caption", parameters);

    constexpr double kLean = 0.3; // toward the middle of the stage
    constexpr double kAbove = 68;
    constexpr double kHighest = 104;
    // A head at y 185 puts the bubble at 117; one at 150 would give 82 and is held at 104.
    const Point place =
        given ? given.point()
              : Point{std::lerp(head->x, stage::kStageRect.center().x, kLean), std::max(kHighest, head->y - kAbove)};
    // The tip lies 24 units beside the head, on the bubble's side, and at least 56 below the
    // bubble's place so that the tail keeps some length.
    const Point tip{head->x + (head->x < place.x ? 24 : -24), std::max(head->y - 4, place.y + 56)};
    parameters["place"] = Data::of(place);
    parameters["tail"] = Data::of(tip - place);
    parameters["within"] = Data::of(Point{kMargin - place.x, stage::kStageRect.width - kMargin - place.x});
    return builder.widget("bubble", parameters);
}

} // namespace

Screenplay::Screenplay(const Data& data, const Builder& builder, Setting setting, Earned earned)
    : setting_(setting), earned_(std::move(earned)), cuesItself_(setting.filmed && !data.find("cues")) {
    readCues(data.find("cues"));
    if (data.find("music"))
        placements_.push_back({{setting.firstSoundFrame, setting.frames}, readSound(data, builder)});

    const std::vector<Data>& scenes = data.find("scenes").items();
    Heads heads;
    for (auto scene = scenes.begin(); scene != scenes.end(); ++scene) {
        // With scenes from 1 and 41 the first may run to 40; the last scene may run to the end of
        // the timeline.
        const int last = scene + 1 != scenes.end() ? scene[1]["from"].integer() - 1 : setting.frames;
        const FrameSpan span{scene->integer("from", 1), scene->integer("to", last)};
        if (span.from > span.to || span.to > last)
            scene->fail("scenes must follow one another within the timeline");
        const Heads before = std::exchange(heads, {});
        const std::size_t firstOfItsOwn = placements_.size();
        heads = readScene(*scene, Data(), span, before, builder);
        const Data otherwise = scene->find("otherwise");
        if (!scene->flag("earned")) {
            if (otherwise)
                otherwise.fail("only a scene marked `earned` has an `otherwise`");
            continue;
        }
        if (!earned_)
            scene->find("earned").fail("this kind of page gives the pupil no work that could earn a scene");
        // Without one, a pupil who did not do the work would see a bare stage in silence.
        if (!otherwise)
            scene->find("earned").fail("a scene marked `earned` needs an `otherwise`, for when the work was not done");
        // Must come before the `otherwise` is read, since it wraps everything from the given index
        // to the end of the list.
        onlyWhen(firstOfItsOwn, true);
        const std::size_t firstOtherwise = placements_.size();
        // Gets the same `before` as the earned scene, for either version follows the same scene.
        // The heads it returns are not kept; the next scene looks at the earned scene's cast.
        readScene(otherwise, *scene, span, before, builder);
        onlyWhen(firstOtherwise, false);
    }
    checkTurns(builder.library());
}

// The place and the people of `inherited` stay, unless the scene gives its own.
Screenplay::Heads Screenplay::readScene(const Data& scene, const Data& inherited, FrameSpan span, const Heads& before,
                                        const Builder& builder) {
    // The list's order is the order in which stageOn places things: backdrop, `show`, cast,
    // `front`, then the lines. Lines are not inherited.
    const auto show = [&](std::string_view key) {
        std::ranges::copy(builder.placements(scene.find(key), span), std::back_inserter(placements_));
    };
    if (const Data& place = scene.find("backdrop") || !inherited ? scene : inherited; place.find("backdrop"))
        placements_.push_back({span, readBackdrop(place, builder)});
    show("show");
    Heads heads = readCast(scene.find("cast") ? scene.find("cast") : inherited.find("cast"), span, before, builder);
    show("front");
    readLines(scene.find("lines"), span, heads, builder);
    return heads;
}

// An earned scene's own backdrop and props are made as nothing when the pupil has not done the work, and those of its
// `otherwise` when the pupil has.
void Screenplay::onlyWhen(std::size_t firstPlacement, bool wasEarned) {
    for (auto placement = placements_.begin() + static_cast<std::ptrdiff_t>(firstPlacement);
         placement != placements_.end(); ++placement) {
        // The question is put when the node is made, not when content is read, as the work may be
        // done in between. This wrapper lies outside readCast's maker, so the empty node never
        // reaches the cast to Figure there.
        placement->make = [make = std::move(placement->make), earned = earned_, wasEarned]() -> std::unique_ptr<Node> {
            return earned() == wasEarned ? make() : std::make_unique<Node>();
        };
    }
}

void Screenplay::readCues(const Data& cues) {
    for (const Data& cue : cues.items()) {
        const auto& values = cue.items(3);
        const Cue read{values[0].integer(), values[1].text(), values[2].integer(), cue};
        // Frames must strictly rise; endOfTurn and readCast rely on that order to find the next
        // cue or the last one.
        if (read.frame > setting_.frames || (!cues_.empty() && read.frame <= cues_.back().frame))
            cue.fail("cues must follow one another within the timeline");
        if (read.pose < 1 || read.pose > Figure::kFrames)
            cue.fail("a speaker has frames 1 to 5");
        cues_.push_back(read);
    }
}

Screenplay::Heads Screenplay::readCast(const Data& cast, FrameSpan span, const Heads& before, const Builder& builder) {
    Heads heads;
    for (const auto& [person, given] : cast.entries()) {
        const Data keys = given.isMap() ? given : Data();
        const Point place = placeOf(keys ? keys["stands"] : given);
        const bool onTheRight = place.x > stage::kStageRect.center().x;
        // In a film nobody skips in, and elsewhere nobody who was in the scene before.
        const bool there = setting_.filmed || before.contains(person);
        // Everybody faces the middle, and whoever is new skips in from the nearer side.
        Data prop = Data()
                        .with("person", Data::of(person))
                        .with("name", Data::of(person))
                        .with("at", Data::of(place))
                        .with("flip", Data::of(onTheRight ? "true" : "false"))
                        .with("enter", Data::of(there        ? "none"
                                                : onTheRight ? "right"
                                                             : "left"));
        for (const auto& [key, value] : keys.entries()) {
            if (key == "at")
                value.fail("in a scene's cast the place is called \"stands\"");
            if (!value)
                given.fail("the key \"" + key + "\" has no value");
            if (key != "stands")
                prop = prop.with(key, value);
        }
        if (cuesItself_ && keys.find("pose") && !keys.find("poses")) // a pose is then held all through the shot
            prop = prop.with("poses", Data().with(std::to_string(Figure::kTalkingFrame), keys["pose"]));
        if (!builder.library().cast()["people"].find(person))
            given.fail("nobody in the cast is called \"" + person + '"');
        stage::Placement placement = builder.placement(prop, span);
        // Comes after builder.placement, which reads the keys; a key that is still unread by then
        // is a mistake in the content.
        prop.checkAllRead();

        // A new scene makes a new figure, which must stand as the last cue left the old one.
        int pose = Figure::kSilentFrame;
        // The last earlier cue wins: with pose 3 at frame 10 and pose 1 at frame 30, a scene from
        // frame 25 starts in pose 3. A cue on the first frame itself is left to stageOn.
        for (const Cue& cue : cues_)
            pose = cue.speaker == person && cue.frame < placement.span.from ? cue.pose : pose;
        placements_.push_back({placement.span, [make = std::move(placement.make), pose] {
                                   auto figure = make();
                                   static_cast<Figure&>(*figure).gotoAndStop(pose);
                                   return figure;
                               }});

        // The scene's scale times the cast's: 0.8 in all, on the usual ground, puts the head at
        // 485 - 240 = 245.
        const double scale = prop.number("scale", 1) * builder.library().cast()["people"][person].number("scale", 1);
        heads[person] = place - Point{0, kFigureHeight * scale};
    }
    return heads;
}

void Screenplay::readLines(const Data& lines, FrameSpan span, const Heads& heads, const Builder& builder) {
    const std::vector<Data>& items = lines.items();
    for (auto line = items.begin(); line != items.end(); ++line) {
        const std::string speaker = speakerOf(*line);
        const Data text = (*line)[speaker];
        const Data spoken = line->find("spoken");
        const int from = (*line)["at"].integer();
        const int next = line + 1 != items.end() ? line[1]["at"].integer() : span.to + 1;
        if (from < std::max(span.from, setting_.firstSoundFrame) || from >= next)
            line->fail("lines must follow one another within their scene");

        // The frame by which the voice must be over. For a line at 10 with the next at 60 and a
        // silent cue at 50 it is 50, which leaves the voice 40 frames.
        const int end = std::min({next, endOfTurn(speaker, from), line->integer("until", next) + 1});
        const stage::Sound voice = builder.library().line(speaker, spoken ? spoken : text, (end - from) * kFrameMs);
        const int said = from + static_cast<int>(voice.lengthMs / kFrameMs);
        // Words linger 48 frames after the voice but go before the next line: a voice that ends at
        // frame 40 would keep them to 88, and a next line at 60 cuts that to 59. `until` takes the
        // place of the lingering.
        const FrameSpan shown{from, std::min(next - 1, line->integer("until", said + kBubbleLingerFrames))};
        placements_.push_back({shown, sounding(voice, {setting_.voices})});
        spoken_.push_back({from, speaker});
        // Added after endOfTurn was asked, so a line's own silent cue does not shorten its limit.
        if (cuesItself_) {
            cues_.push_back({from, speaker, Figure::kTalkingFrame, *line});
            cues_.push_back({shown.to, speaker, Figure::kSilentFrame, *line});
        }

        if (setting_.filmed) {
            placements_.push_back({shown, builder.widget("subtitle", {{"text", text}}), kBubbleLayer});
        } else if (const Data place = line->find("bubble"); !place || place.isList() || place.text() != "none") {
            // A speaker who is not in this scene's cast has no head here and gets a caption.
            const auto head = heads.find(speaker);
            placements_.push_back(
                {shown, bubble(*line, text, head != heads.end() ? &head->second : nullptr, builder), kBubbleLayer});
        }
    }
}

// The frame at which a cue next tells the speaker to be silent.
int Screenplay::endOfTurn(const std::string& speaker, int frame) const {
    // Relies on cues_ being in frame order. Without such a cue the turn runs to the end, and the
    // result is one past the last frame.
    const auto cue = std::ranges::find_if(cues_, [&](const Cue& later) {
        return later.frame > frame && later.speaker == speaker && later.pose == Figure::kSilentFrame;
    });
    return cue != cues_.end() ? cue->frame : setting_.frames + 1;
}

void Screenplay::checkTurns(const Library& library) const {
    std::map<std::string, int> poses;
    for (const Cue& cue : cues_) {
        // A speaker without an earlier cue counts as pose 0 and so as silent, which lets a first
        // cue start a turn. Going from talking to a higher pose and back, with no silent cue
        // between, stays one turn and is checked once.
        const bool starts = std::exchange(poses[cue.speaker], cue.pose) <= Figure::kSilentFrame;
        const auto inTurn = [&](const Spoken& line) {
            return line.speaker == cue.speaker && line.frame >= cue.frame &&
                   line.frame < endOfTurn(cue.speaker, cue.frame);
        };
        if (starts && cue.pose == Figure::kTalkingFrame && std::ranges::none_of(spoken_, inTurn))
            library.complain(cue.source,
                             "the turn of " + cue.speaker + " at frame " + std::to_string(cue.frame) + " has no line");
    }
}

void Screenplay::stageOn(stage::Clip& clip, stage::Clip& words) const {
    for (const stage::Placement& placement : placements_)
        (placement.layer == kBubbleLayer ? words : clip).place(placement);
    for (const Cue& cue : cues_) {
        clip.onFrame(cue.frame, [&clip, name = cue.speaker, pose = cue.pose] {
            // Figures are looked up when the cue comes, since scenes replace them. A speaker who
            // is not on show, or a voice without a figure, is passed over.
            for (const auto& child : clip.children()) {
                if (auto* speaker = dynamic_cast<Figure*>(child.get()); speaker != nullptr && speaker->name == name)
                    speaker->gotoAndStop(pose);
            }
        });
    }
}

} // namespace scenery
