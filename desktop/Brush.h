// Draws one piece of art with Qt.
#pragma once

#include "desktop/Typeface.h"

#include <QImage>
#include <QPainterPath>

class QPainter;

namespace desktop {

QTransform toQt(const stage::Transform& transform);
QPainterPath toQt(const stage::PathArt& art);
// All that the art may cover; letters reach a little beyond their box.
QRectF reachOf(const stage::Art& art);
// The same, with a picture cut down to the part that it inks, which takes longer to know.
QRectF inkedReachOf(const stage::Art& art);
// The smallest rectangle that holds all pixels that are not fully transparent.
QRect inkedPart(const QImage& image);
// Equal for pieces that look the same, in every run of the program.
std::size_t fingerprint(const stage::Art& art);

// A picture that is missing or corrupt draws nothing.
void drawArt(QPainter& painter, const stage::Art& art, const Typeface& typeface);

} // namespace desktop
