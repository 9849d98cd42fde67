// Draws one piece of art with Qt.
#pragma once

#include "desktop/Typeface.h"

#include <QPainterPath>

#include <memory>
#include <unordered_map>

class QPainter;
class QSvgRenderer;

namespace desktop {

// The pictures met so far, each read and parsed once, with the part of its box that it inks. Most of the cast's
// pieces ink a small part of a box as large as the whole figure, and a raster need be no larger than that part.
class Pictures {
public:
    Pictures();
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // Null for a picture that is missing or corrupt.
    QSvgRenderer* renderer(const stage::PictureArt& art);
    // Where in the art's box the picture may lay ink, with room to spare for strokes and smoothing.
    QRectF inkOf(const stage::PictureArt& art);

private:
    struct Sheet {
        std::unique_ptr<QSvgRenderer> renderer;
        QRectF ink; // in the picture's own units
    };
    Sheet& sheetFor(const stage::PictureArt& art);

    std::unordered_map<std::string, Sheet> sheets_; // by file and dye
};

QTransform toQt(const stage::Transform& transform);
QPainterPath toQt(const stage::PathArt& art);
// All that the art may cover; letters reach a little beyond their box.
QRectF reachOf(const stage::Art& art);
// Equal for pieces that look the same, in every run of the program.
std::size_t fingerprint(const stage::Art& art);

// A picture that is missing or corrupt draws nothing.
void drawArt(QPainter& painter, const stage::Art& art, const Typeface& typeface, Pictures& pictures);

} // namespace desktop
