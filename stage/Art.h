// What can be drawn, as plain values. Nodes describe themselves with these; the painter turns them into pixels.
#pragma once

#include "stage/Color.h"
#include "stage/Geometry.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace stage {

// An SVG file, as large as fits the box, with `dye` as its `currentColor`.
struct PictureArt {
    std::string file;
    Rect box;
    Color dye{};
};

// A rectangle with round corners; with a large radius, a pill or a disc.
struct PanelArt {
    Rect box;
    double radius = 0;
    Color fill{};
    Color stroke{};
    double strokeWidth = 0;
};

// Straight lines and quadratic curves from `start`; closed when it is filled.
struct PathArt {
    struct Segment {
        Point to;
        std::optional<Point> control{};
    };
    Point start;
    std::vector<Segment> segments;
    Color fill{};
    Color stroke{};
    double strokeWidth = 0;
};

struct Font {
    double size = 24;
    bool bold = true;
    bool italic = false;
    bool operator==(const Font&) const = default;
};

// A stretch of one line in one font and color. The letters are centered on the box's height.
struct TextArt {
    std::string text;
    Rect box;
    Font font;
    Color color;
    bool underline = false;
};

class Film;

// One moment of a film, upright in the box. The film is asked for its picture only when this is painted.
struct FilmArt {
    Film* film;
    double ms;
    Rect box;
};

using Art = std::variant<PictureArt, PanelArt, PathArt, TextArt, FilmArt>;

Rect boundsOf(const Art& art);

// Takes a node's art, from back to front, in the node's own coordinates.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void draw(const Art& art) = 0;
};

} // namespace stage
