/*
 * Reads props into makers, functions that build a fresh node at each call. placement() adds frames
 * to what prop() returns; prop() fills in a `use` and comes back to itself with the result, and
 * hands other kinds to body(), then adds the common keys and motion. Groups, buttons and clips
 * read their contents through the same methods, so the recursion follows the nesting of the
 * content. Clip classes and the lesson's color are looked up during reading, so they have to be
 * set beforehand.
 */
#include "scenery/Builder.h"

#include "scenery/Figure.h"
#include "scenery/Motion.h"
#include "scenery/Props.h"
#include "stage/Button.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace scenery {
namespace {

using stage::FrameSpan;
using stage::Maker;
using stage::Node;
using stage::Placement;

constexpr int kDeepestWidget = 16;
constexpr int kMostCopies = 200;

// Tells a missing key from one with an empty value, so that a name the map lacks can be left to
// another source.
std::optional<Data> lookUp(const Data& map, std::string_view key) {
    const std::vector<std::string> keys = map.keys();
    return std::ranges::count(keys, key) > 0 ? std::optional(map.find(key)) : std::nullopt;
}

// The keys that any prop may have.
constexpr std::array kCommonKeys{"name", "at",    "scale", "turn", "alpha", "hidden", "solid",
                                 "flip", "enter", "delay", "idle", "move",  "leave"};

// The order of keys in the content counts here. A prop without keys gives "", which body()
// rejects.
std::string kindOf(const Data& prop) {
    const std::vector<std::string> keys = prop.keys();
    return keys.empty() ? "" : keys.front();
}

// Reads the values now and keeps them in closures; the returned maker applies them, in the order
// listed here, to each node it builds.
Maker withCommonKeys(const Data& prop, Maker make) {
    std::vector<std::function<void(Node&)>> settings;
    const auto set = [&](std::string_view key, auto Node::*member, auto read) {
        if (const Data value = prop.find(key))
            settings.emplace_back([member, given = read(value)](Node& node) { node.*member = given; });
    };
    const auto number = [](const Data& value) { return value.number(); };
    set("name", &Node::name, [](const Data& value) { return value.text(); });
    set("at", &Node::x, [](const Data& value) { return value.point().x; });
    set("at", &Node::y, [](const Data& value) { return value.point().y; });
    set("scale", &Node::scaleX, number);
    set("scale", &Node::scaleY, number);
    set("turn", &Node::rotation, number);
    set("alpha", &Node::alpha, number);
    set("hidden", &Node::visible, [&](const Data&) { return !prop.flag("hidden"); });
    set("solid", &Node::solid, [&](const Data&) { return prop.flag("solid"); });
    // Has to follow `scale`, which would overwrite the sign: `scale: 2` with `flip` ends as scaleX
    // -2 and scaleY 2.
    if (prop.flag("flip"))
        settings.emplace_back([](Node& node) { node.scaleX = -node.scaleX; });
    if (settings.empty())
        return make;

    return [make = std::move(make), settings = std::move(settings)] {
        auto node = make();
        for (const auto& apply : settings)
            apply(*node);
        return node;
    };
}

template <class Holder>
Maker holding(std::vector<Maker> children) {
    // Keeps makers, not nodes, so each holder gets children of its own.
    return [children = std::move(children)] {
        auto holder = std::make_unique<Holder>();
        for (const Maker& child : children)
            holder->add(child());
        return holder;
    };
}

// A grid starts `from` its first cell, or lies `around` a point with every row centered.
stage::Point cellOf(const Data& grid, int index, int count) {
    // Without `columns` all cells share one row; the floor of 1 prevents a division by zero.
    const int columns = std::max(1, grid.integer("columns", count));
    const auto [row, column] = std::div(index, columns);
    const stage::Point step = grid["step"].point();
    const Data middle = grid.find("around");
    if (!middle)
        return grid["from"].point() + stage::Point{step.x * column, step.y * row};
    // A short last row is centered by its own length. With 5 cells in 3 columns, index 4 is row 1,
    // column 1; lastColumn is min(3, 5 - 3) - 1 = 1 and lastRow is 4 / 3 = 1, so the cell lies
    // half a step past the middle both ways.
    const int lastColumn = std::min(columns, count - row * columns) - 1;
    const int lastRow = (count - 1) / columns;
    return middle.point() + stage::Point{step.x * (column - lastColumn / 2.0), step.y * (row - lastRow / 2.0)};
}

// One filled-in copy of `make` for each item of `each`, or for each number up to it.
std::vector<Data> spellOut(const Data& prop) {
    const Data each = prop["each"];
    const Data pattern = prop["make"];
    const Data grid = prop.find("grid");
    const std::string counter = prop.text("counter", "n");
    const int count = each.isList() ? static_cast<int>(each.items().size()) : each.integer();
    if (count < 0 || count > kMostCopies)
        each.fail("`each` makes 0 to " + std::to_string(kMostCopies) + " copies");
    const int first = prop.integer("first", 1);
    (count == 0 ? prop : pattern).markAllRead(); // without copies, nothing asks for the grid

    std::vector<Data> copies;
    for (int index = 0; index < count; ++index) {
        const Data item = each.isList() ? each.items()[static_cast<std::size_t>(index)] : Data();
        // Names are tried in this order, the item's own keys last. `cell` without a grid and
        // `wait` without a `stagger` fall through to those keys. With `first` 1 and `stagger` 5,
        // the third copy gets counter 3 and wait 10.
        copies.push_back(pattern.filled([&](std::string_view name) -> std::optional<Data> {
            if (name == counter)
                return Data::of(first + index);
            if (name == "item" && item)
                return item;
            if (name == "cell" && grid)
                return Data::of(cellOf(grid, index, count));
            if (name == "wait" && prop.find("stagger"))
                return Data::of(prop["stagger"].number() * index);
            return item.isMap() ? lookUp(item, name) : std::nullopt;
        }));
    }
    return copies;
}

} // namespace

void Builder::defineClip(const std::string& name, ClipFactory factory) {
    defineClip(name, ClipClass([factory = std::move(factory)](const Data&) { return factory; }));
}

Data Builder::useLesson(int number) {
    Data lesson = library_.lesson(number);
    // color() resolves `lesson` when asked, so this must run before props in that color are read;
    // until then it is "sea".
    lessonColor_ = lesson["color"];
    return lesson;
}

void Builder::forEachProp(const Data& props, const std::function<void(const Data&)>& visit) const {
    for (const Data& item : props.items()) {
        if (item.isList()) {
            forEachProp(item, visit);
        } else if (lookUp(item, "each")) {
            // Copies come back through this method, so a pattern may itself be a list or another
            // `each`. The check for unread keys has to wait until the visits have read them.
            const Data copies = Data::listOf(spellOut(item));
            forEachProp(copies, visit);
            copies.checkAllRead();
        } else if (item) {
            visit(item);
        }
    }
}

Placement Builder::placement(const Data& data, FrameSpan span) const {
    FrameSpan own{data.integer("from", span.from), data.integer("to", span.to)};
    // `frame` beats `from` and `to`. An end left out comes from the span: within 10 to 40, `from:
    // 20` alone stands on 20 to 40.
    if (const Data frame = data.find("frame"))
        own = {frame.integer(), frame.integer()};
    if (own.from > own.to || own.from < span.from || own.to > span.to)
        data.fail("its frames must lie within " + std::to_string(span.from) + " to " + std::to_string(span.to));
    return {own, prop(data, own)};
}

std::vector<Placement> Builder::placements(const Data& props, FrameSpan span) const {
    std::vector<Placement> all;
    forEachProp(props, [&](const Data& item) { all.push_back(placement(item, span)); });
    return all;
}

Maker Builder::prop(const Data& data, FrameSpan span) const {
    // A `use` gets no common keys or motion here: use() calls this method again with the filled-in
    // widget, which carries them, and they would be applied twice.
    return kindOf(data) == "use" ? use(data, span) : withMotion(data, span, withCommonKeys(data, body(data)));
}

Maker Builder::group(const Data& props) const {
    std::vector<Maker> children;
    // Children are read by prop(), not placement(), so they get no frames of their own within the
    // group.
    forEachProp(props, [&](const Data& item) { children.push_back(prop(item)); });
    return holding<Node>(std::move(children));
}

// A prop's first key says what it is.
Maker Builder::body(const Data& data) const {
    using Reader = Maker (*)(const Data&, const Builder&);
    const std::string kind = kindOf(data);
    // One table serves all builders, so its readers capture nothing and take the builder as an
    // argument.
    static const std::map<std::string, Reader> kKinds{
        {"picture", readPicture},
        {"backdrop", readBackdrop},
        {"panel", readPanel},
        {"disc", readDisc},
        {"path", readPath},
        {"text", readText},
        {"label", readLabel},
        {"input", readInput},
        {"person", readPerson},
        {"say", readSay},
        {"sound", readSound},
        {"music", readSound},
        {"group", [](const Data& item, const Builder& self) { return self.group(item["group"]); }},
        {"button",
         [](const Data& item, const Builder& self) { return holding<stage::Button>({self.group(item["button"])}); }},
        {"clip", [](const Data& item, const Builder& self) { return self.clip(item); }}};
    const auto reader = kKinds.find(kind);
    if (reader == kKinds.end())
        data.fail("a prop starts with its kind, and \"" + kind + "\" is none");
    return reader->second(data, *this);
}

Maker Builder::clip(const Data& data) const {
    const Data kind = data["clip"];
    ClipFactory make;
    // A leading digit means a frame count, so the name of a clip class must not start with one.
    // The cast is needed because isdigit is undefined for negative char values.
    if (std::isdigit(static_cast<unsigned char>(kind.text()[0])) != 0) {
        enum class Play { never, once, loop };
        const Data mode = data.find("play");
        const Play play = mode ? mode.choice<Play>({{"once", Play::once}, {"loop", Play::loop}}) : Play::never;
        // With 12 frames, a clip without `play` stops on 1 and 12, `once` stops on 12 alone, and
        // `loop` has no stop.
        make = [frames = kind.integer(), play] {
            auto plain = std::make_unique<stage::Clip>(frames);
            if (play == Play::never)
                plain->stopOnFrame(1);
            if (play != Play::loop)
                plain->stopOnFrame(frames);
            return plain;
        };
    } else if (const auto known = clipClasses_.find(kind.text()); known != clipClasses_.end()) {
        make = known->second(data);
    } else {
        kind.fail("there is no clip class \"" + kind.text() + '"');
    }
    std::map<std::string, int> labels;
    for (const auto& [label, frame] : data.find("labels").entries())
        labels[label] = frame.integer();
    // `show` is read once, as the lambda is made, so its mistakes come up now; each instance is
    // then furnished from the same placements.
    return [make = std::move(make), labels, look = placements(data.find("show"))] {
        auto made = make();
        for (const auto& [label, frame] : labels)
            made->setLabel(label, frame);
        made->place(look);
        return made;
    };
}

Data Builder::filledWidget(const Data& name, const std::function<std::optional<Data>(std::string_view)>& given) const {
    const Data definition = library_.widget(name);
    const Data defaults = definition.find("defaults");
    return definition["is"].filled([&](std::string_view key) {
        // An empty value counts as not given, so callers may pass on whatever find() returned, as
        // TypedPage does with `dye`, and the widget's default steps in.
        const auto value = given(key);
        return value && *value ? value : lookUp(defaults, key);
    });
}

Data Builder::filledWidget(const std::string& name, const Parameters& parameters) const {
    return filledWidget(Data::of(name), [&](std::string_view key) {
        const auto found = parameters.find(key);
        return found != parameters.end() ? std::optional(found->second) : std::nullopt;
    });
}

// The common keys beside `use` take the place of the widget's own; all others are its parameters.
Maker Builder::use(const Data& data, FrameSpan span) const {
    // A widget that leads back to itself would recurse without end; the 17th level of `use` within
    // `use` fails instead. The count drops again after each reading, so uses side by side do not
    // add up.
    if (depth_ >= kDeepestWidget)
        data.fail("a widget cannot use itself");
    Data filled = filledWidget(data["use"], [&](std::string_view key) { return lookUp(data, key); });
    for (const char* key : kCommonKeys) {
        if (const Data value = data.find(key))
            filled = filled.with(key, value);
    }
    ++depth_;
    Maker make = prop(filled, span);
    --depth_;
    // Comes after prop(), whose readers mark the keys they ask for.
    filled.checkAllRead();
    return make;
}

Maker Builder::widget(const std::string& name, const Parameters& parameters) const {
    const Data filled = filledWidget(name, parameters);
    Maker make = prop(filled);
    filled.checkAllRead();
    return make;
}

std::vector<Placement> Builder::widgetPlacements(const std::string& name, const Parameters& parameters,
                                                 FrameSpan span) const {
    const Data filled = filledWidget(name, parameters);
    std::vector<Placement> all = placements(filled, span);
    filled.checkAllRead();
    return all;
}

stage::Color Builder::color(const Data& name) const {
    const std::string& text = name.text();
    if (const auto exact = stage::Color::parse(text))
        return *exact;
    // Without a dash, rfind() gives npos, which min() turns into the length: the stem is the whole
    // text and the shade is empty. "sea-pale" parts into "sea" and "-pale". The split is at the
    // last dash, so a palette name cannot contain one.
    const std::size_t dash = std::min(text.rfind('-'), text.size());
    const std::string stem = text.substr(0, dash);
    const Data listed = stem == "lesson" ? lessonColor_ : library_.palette().find(stem);
    // A palette entry may name another color, even with a shade, since it is resolved by
    // recursion. A stem outside the palette may still be a hex value, as in "#336699-dark".
    const auto base = listed ? color(listed) : stage::Color::parse(stem);
    const std::string shade = text.substr(dash);
    // Dereferences `base` untested, so each use below checks it first.
    const auto toward = [&](const char* other, double share) { return base->mixed(color(Data::of(other)), share); };
    if (base && shade.empty())
        return *base;
    if (base && shade == "-pale")
        return toward("white", 0.8);
    if (base && shade == "-light")
        return toward("white", 0.45);
    if (base && shade == "-dark")
        return toward("ink", 0.27);
    name.fail("there is no color \"" + text + '"');
}

stage::Color Builder::color(const Data& data, std::string_view key, const std::string& fallback) const {
    const Data given = data.find(key);
    return color(given ? given : Data::of(fallback));
}

Maker named(std::string name, Maker make) {
    // Set after the inner maker has run, so this name wins over one from the prop's `name` key.
    return [name = std::move(name), make = std::move(make)] {
        auto node = make();
        node->name = name;
        return node;
    };
}

} // namespace scenery
