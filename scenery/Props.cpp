/*
 * Reads plain props from content and returns makers for their nodes. Look-ups and checks happen
 * once, when the content is read; a maker carries the finished values and can build a new node on
 * each call without going back to the data. Panels, discs and labels share one way of layering
 * shapes, and texts, labels and inputs one way of working out their style. A sound's node has no
 * look and exists to start and own the playback.
 */
#include "scenery/Props.h"

#include "stage/Drawing.h"
#include "stage/InputField.h"
#include "stage/Stage.h"

#include <algorithm>
#include <cmath>

namespace scenery {
namespace {

using namespace stage;

constexpr double kPictureSize = 100;
constexpr double kTextSize = 26;
constexpr double kTextWidth = 900;
constexpr double kCornerRadius = 20;

Maker drawing(std::vector<Art> art) {
    return [art = std::move(art)] { return std::make_unique<Drawing>(art); };
}

// A number for a square, or [width, height].
Rect boxOf(const Data& size) {
    const Point sides = size.isList() ? size.point() : Point{size.number(), size.number()};
    return Rect::around({}, sides.x, sides.y);
}

// A panel with what may lie under it: a soft shadow, or a darker edge that makes it look pressable.
std::vector<Art> panelArt(const Data& prop, const Builder& builder, Rect box, double radius) {
    PanelArt face{box, prop.number("radius", radius), builder.color(prop, "color", "paper")};
    if (const Data stroke = prop.find("stroke")) {
        face.stroke = builder.color(stroke);
        face.strokeWidth = prop.number("thickness", 3);
    }
    std::vector<Art> art;
    const auto addUnder = [&](double depth, Color color) {
        if (depth > 0)
            art.emplace_back(PanelArt{{box.x, box.y + depth, box.width, box.height}, face.radius, color});
    };
    // Shadow first, then edge, then face, so that the later ones cover the earlier and only the
    // strip by which those are shifted down shows.
    addUnder(prop.number("shadow", 0), builder.color(Data::of("shadow")));
    addUnder(prop.number("edge", 0), face.fill.mixed(builder.color(Data::of("ink")), 0.3));
    art.emplace_back(face);
    return art;
}

TextStyle textStyle(const Data& prop, const Builder& builder, std::string_view colorKey, Align usual, int lines) {
    const Data alignment = prop.find("align");
    const Align align =
        alignment ? alignment.choice<Align>({{"left", Align::left}, {"center", Align::center}, {"right", Align::right}})
                  : usual;
    const Font font{prop.number("size", kTextSize), prop.flag("bold", true)};
    const double width = prop.number("width", kTextWidth);
    const double height = prop.number("height", prop.integer("lines", lines) * font.size * kLineHeight);
    // The node's origin is the left edge, middle or right edge of the text box: a width of 200
    // starts at 0, -100 or -200. Up and down, the box is centered in all three cases.
    const double left = align == Align::left ? 0 : align == Align::center ? -width / 2 : -width;
    return {{{left, -height / 2, width, height}, align, prop.number("shrink", 1)},
            font,
            builder.color(prop, colorKey, "ink"),
            builder.color(prop, "accent", "accent")};
}

// Lays the text out in a field that is thrown away, to learn the area it really fills. A text that
// overflows is reported and still measured.
Rect measure(const Data& text, const TextStyle& style, const Builder& builder) {
    TextField field(builder.library().metrics(), style);
    field.setMarkup(text.text());
    if (!field.layout().fits)
        builder.library().complain(text, "the text does not fit its box: " + text.text());
    return field.layout().used;
}

// The maker keeps a reference to the metrics, which must outlive it; markup and style are copied.
Maker textField(const std::string& markup, const TextStyle& style, const Builder& builder) {
    return [&metrics = builder.library().metrics(), markup, style] {
        auto field = std::make_unique<TextField>(metrics, style);
        field->setMarkup(markup);
        return field;
    };
}

// A speech bubble's tail, from the box toward a point above or below it.
PathArt tail(const Rect& box, double radius, Point tip, Color color) {
    constexpr double kHalfWidth = 15;
    // Keeps the tail's foot off the rounded corners. A box 200 wide with radius 30 lets the foot
    // move 55 to either side; a box too narrow for that keeps it in the middle.
    const double reach = std::max(0.0, box.width / 2 - radius - kHalfWidth);
    const double middle = box.center().x + std::clamp(tip.x - box.center().x, -reach, reach);
    // One unit inside the box, so that no gap opens between tail and panel.
    const double edge = tip.y > box.center().y ? box.bottom() - 1 : box.y + 1;
    return {{middle - kHalfWidth, edge}, {{tip}, {{middle + kHalfWidth, edge}}}, color};
}

} // namespace

Maker readPicture(const Data& prop, const Builder& builder) {
    const Data name = prop["picture"];
    const Data size = prop.find("size");
    return drawing({PictureArt{builder.library().picture(name.text(), name),
                               boxOf(size ? size : Data::of(kPictureSize)), builder.color(prop, "dye", "none")}});
}

Maker readBackdrop(const Data& prop, const Builder& builder) {
    const Data name = prop["backdrop"];
    return drawing({PictureArt{builder.library().picture("backdrops/" + name.text(), name), kStageRect}});
}

Maker readPanel(const Data& prop, const Builder& builder) {
    return drawing(panelArt(prop, builder, boxOf(prop["panel"]), kCornerRadius));
}

Maker readDisc(const Data& prop, const Builder& builder) {
    const Rect box = boxOf(prop["disc"]);
    // Half the shorter side: [200, 100] gets radius 50 and becomes a pill, a square box a circle.
    return drawing(panelArt(prop, builder, box, std::min(box.width, box.height) / 2));
}

// Each item is a point [x, y], or a curve [control x, control y, x, y].
Maker readPath(const Data& prop, const Builder& builder) {
    const std::vector<Data>& points = prop["path"].items();
    if (points.size() < 2)
        prop.fail("a path needs two points");
    PathArt path{
        points.front().point(), {}, builder.color(prop, "color", "none"), builder.color(prop, "stroke", "none")};
    path.strokeWidth = path.stroke.visible() ? prop.number("thickness", 4) : 0;
    for (auto point = points.begin() + 1; point != points.end(); ++point) {
        // [10, 0, 20, 30] ends at (20, 30) and bends toward (10, 0). The first item of a path is
        // read as a plain point, since it only says where to start.
        if (const auto& curve = point->items(); curve.size() == 4)
            path.segments.push_back(
                {{curve[2].number(), curve[3].number()}, Point{curve[0].number(), curve[1].number()}});
        else
            path.segments.push_back({point->point()});
    }
    return drawing({path});
}

Maker readText(const Data& prop, const Builder& builder) {
    const TextStyle style = textStyle(prop, builder, "color", Align::center, 1);
    // The size is not needed here, so the layout is done ahead only to report a text that
    // overflows.
    if (builder.library().inspecting())
        measure(prop["text"], style, builder);
    return textField(prop["text"].text(), style, builder);
}

// A text on a panel that is cut to fit it. With a `tail` it is a speech bubble.
Maker readLabel(const Data& prop, const Builder& builder) {
    // The key "color" paints the panel, so the text takes its color from "ink".
    const TextStyle style = textStyle(prop, builder, "ink", Align::center, 2);
    const Rect used = measure(prop["label"], style, builder);
    const Point padding{style.font.size * 0.8, style.font.size * 0.36};
    const Rect box = Rect::around(used.center(), used.width + 2 * padding.x, used.height + 2 * padding.y);
    // Half a line's height plus the padding, so one line gets round ends and longer labels keep
    // the same corners.
    const double radius = style.font.size * kLineHeight / 2 + padding.y;

    // `within` slides it sideways so that it stays between two x values, counted from its own place.
    double slide = 0;
    // A box from -20 to 100 within [0, 300] moves right by 20; one that ends at 310 moves left by
    // 10.
    if (const Data within = prop.find("within"))
        slide = std::max(0.0, within.point().x - box.x) - std::max(0.0, box.right() - within.point().y);
    std::vector<Art> art = panelArt(prop, builder, box, radius);
    // The slide is taken off because the whole panel is moved by it later: a tip at x 0 with a
    // slide of 20 is drawn at -20 and ends up at 0.
    if (const Data tip = prop.find("tail"))
        art.emplace_back(tail(box, radius, tip.point() - Point{slide, 0}, builder.color(prop, "color", "paper")));

    return [panel = drawing(std::move(art)), text = textField(prop["label"].text(), style, builder), slide] {
        auto label = std::make_unique<Node>();
        label->add(panel()).x = slide;
        label->add(text()).x = slide;
        return label;
    };
}

Maker readInput(const Data& prop, const Builder& builder) {
    TextStyle style = textStyle(prop, builder, "color", Align::left, 1);
    style.box.box.width = prop["input"].number();
    // At least 1 before the cast, as a negative length would turn into a huge unsigned one.
    return [&metrics = builder.library().metrics(), style, secret = prop.flag("secret"),
            maxLength = static_cast<std::size_t>(std::max(1, prop.integer("maxLength", 64)))] {
        auto field = std::make_unique<InputField>(metrics, style);
        field->secret = secret;
        field->maxLength = maxLength;
        return field;
    };
}

Maker readSay(const Data& prop, const Builder& builder) {
    return sounding(builder.library().line(prop.text("voice", "narrator"), prop["say"]), {SoundRole::speech});
}

Maker readSound(const Data& prop, const Builder& builder) {
    const Effect effect = readEffect(prop, builder);
    return sounding(effect.sound, effect.playback);
}

ChannelId Effect::play(Node& owner) const {
    return owner.stage().mixer().play(owner, sound, playback);
}

// `music` wins over `sound` if both are there; it plays in a loop and under its own role.
Effect readEffect(const Data& prop, const Builder& builder) {
    const Data music = prop.find("music");
    return {builder.library().sound(music ? music : prop["sound"]),
            {.role = music ? SoundRole::music : SoundRole::effect,
             .offsetMs = prop.number("offset", 0),
             .loop = static_cast<bool>(music),
             .volume = prop.number("volume", 1)}};
}

// Playback waits for the added event because the mixer is reached through the node's stage. The
// reference in the handler stays good, as moving the unique_ptr does not move the node.
Maker sounding(Sound sound, Playback playback) {
    return [sound = std::move(sound), playback] {
        auto made = std::make_unique<Node>();
        made->on(Event::added, [&node = *made, sound, playback] { node.stage().mixer().play(node, sound, playback); });
        return made;
    };
}

} // namespace scenery
