// Turns the props of a content file into makers of nodes. content/README.md describes the props.
//
// Reading is eager and making is lazy: every mistake shows, and every spoken line is known, as soon as a document
// is constructed, while a node exists only on its frames.
#pragma once

#include "scenery/Library.h"
#include "stage/Clip.h"

namespace scenery {

class Builder {
public:
    using ClipFactory = std::function<std::unique_ptr<stage::Clip>()>;
    // Reads the class's own keys, if it has any, from the prop that names it.
    using ClipClass = std::function<ClipFactory(const Data& prop)>;

    explicit Builder(const Library& library) : library_(library) {}

    const Library& library() const { return library_; }

    // Lets props say `clip: Name`: the class gives the frames and the behavior, the prop's `show` the look.
    void defineClip(const std::string& name, ClipClass clipClass) { clipClasses_[name] = std::move(clipClass); }
    void defineClip(const std::string& name, ClipFactory factory);
    // Makes `lesson` a color, and returns the lesson's record.
    Data useLesson(int number);

    // Something to stand on a timeline, with its `from` and `to`, which lie within the span.
    stage::Placement placement(const Data& data, stage::FrameSpan span = {}) const;
    std::vector<stage::Placement> placements(const Data& props, stage::FrameSpan span = {}) const;
    // The span is what its `leave` counts down to.
    stage::Maker prop(const Data& data, stage::FrameSpan span = {}) const;
    stage::Maker group(const Data& props) const;
    // A widget of content/widgets, filled in by code.
    stage::Maker widget(const std::string& name, const Parameters& parameters = {}) const;
    // The same for a widget that is a list of props on a timeline.
    std::vector<stage::Placement> widgetPlacements(const std::string& name, const Parameters& parameters = {},
                                                   stage::FrameSpan span = {}) const;

    // "#RRGGBB", or a name of the palette, alone or followed by "-pale", "-light" or "-dark".
    stage::Color color(const Data& name) const;
    stage::Color color(const Data& data, std::string_view key, const std::string& fallback) const;

private:
    // Visits the props of a list, with its `each` entries spelled out.
    void forEachProp(const Data& props, const std::function<void(const Data&)>& visit) const;
    stage::Maker body(const Data& data) const;
    stage::Maker clip(const Data& data) const;
    stage::Maker use(const Data& data, stage::FrameSpan span) const;
    Data filledWidget(const Data& name, const std::function<std::optional<Data>(std::string_view)>& given) const;
    Data filledWidget(const std::string& name, const Parameters& parameters) const;

    const Library& library_;
    std::map<std::string, ClipClass, std::less<>> clipClasses_;
    Data lessonColor_ = Data::of("sea");
    mutable int depth_ = 0;
};

// The same maker, for an instance of that name.
stage::Maker named(std::string name, stage::Maker make);

} // namespace scenery
