/*
 * Finishes are gathered from the outermost node inwards by with(), and paint() applies the result
 * to one piece of art. Without a blur or a path as mask, art can go straight to the target.
 * Otherwise it is drawn on a transparent layer, then tinted, masked and blurred in that order. A
 * box mask acts through reach(), which cuts the area.
 */
#include "desktop/Finish.h"

#include "desktop/Brush.h"

#include <QPainter>

#include <algorithm>

namespace desktop {
namespace {

// One tint that does what the outer does to the result of the inner.
QColor combined(const QColor& outer, const stage::Tint& inner) {
    // Half over half leaves a quarter of the art, so the share is 0.75, of which the outer color
    // makes up 0.5 / 0.75. The inner share must be above 0, or this could divide by 0.
    const double share = 1 - (1 - outer.alphaF()) * (1 - std::min(inner.share, 1.0));
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    const stage::Color color =
        inner.color.mixed({byte(outer.red()), byte(outer.green()), byte(outer.blue())}, outer.alphaF() / share);
    return {color.red, color.green, color.blue, qRound(share * 255)};
}

// Each pixel becomes the mean of those within `radius` on its row.
void blurRows(QImage& image, int radius) {
    constexpr int kChannels = 4;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        const std::vector<uchar> sharp(row, row + image.bytesPerLine());
        for (int channel = 0; channel < kChannels; ++channel) {
            const auto at = [&](int x) { return x >= 0 && x < width ? sharp[x * kChannels + channel] : 0; };
            int sum = 0;
            // The sum slides along the row. With a radius of 2 it starts at x = -2 and has taken
            // in pixels 0, 1 and 2 when x reaches 0, where the first mean is written.
            for (int x = -radius; x < width; ++x) {
                sum += at(x + radius) - at(x - radius - 1);
                if (x >= 0)
                    row[x * kChannels + channel] = static_cast<uchar>(sum / (2 * radius + 1));
            }
        }
    }
}

bool isUprightBox(QPainterPath shape) {
    QPainterPath box;
    box.addRect(shape.boundingRect());
    shape.closeSubpath();
    return shape == box;
}

} // namespace

Finish Finish::with(const stage::Node& node, const stage::Transform& toPicture) const {
    Finish both = *this;
    if (node.tint.share > 0)
        both.tint_ = combined(tint_, node.tint);
    // A blur of 8 at a scale of 1.5 adds a radius of 6. Nested blurs add up.
    if (node.blurX > 0)
        both.blurRadius_ += qRound(node.blurX / 2 * std::hypot(toPicture.a, toPicture.b));
    if (node.mask) {
        const QPainterPath shape = toQt(toPicture).map(toQt(*node.mask));
        if (const QRect box = shape.boundingRect().toRect(); isUprightBox(shape))
            both.box_ = box & box_.value_or(box);
        else
            both.mask_ = mask_ ? mask_->intersected(shape) : shape;
        both.maskHash_ = qHashMulti(maskHash_, fingerprint(*node.mask), toQt(toPicture));
    }
    return both;
}

QRect Finish::reach(const QRect& area) const {
    const QRect smeared = area.adjusted(-blurRadius_, 0, blurRadius_, 0);
    return box_ ? smeared & *box_ : smeared;
}

void Finish::paint(QPainter& painter, const QRect& area, bool opaque,
                   const std::function<void(QPainter&)>& draw) const {
    // A plain fill would also tint the gaps in art that is not opaque, so such art needs the
    // layer.
    if (keepsShape() && (opaque || tint_.alpha() == 0)) {
        draw(painter);
        if (tint_.alpha() > 0) {
            painter.resetTransform();
            painter.fillRect(area, tint_);
        }
        return;
    }

    const QRect source = reach(area);
    QImage layer(source.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter onLayer(&layer);
        onLayer.setRenderHint(QPainter::SmoothPixmapTransform);
        onLayer.setWindow(source);
        draw(onLayer);
        // This clears the transform that `draw` left but keeps the window, so `source` is still in
        // picture coordinates.
        onLayer.setWorldTransform({});
        onLayer.setRenderHint(QPainter::Antialiasing);
        if (tint_.alpha() > 0) {
            onLayer.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            onLayer.fillRect(source, tint_);
        }
        if (mask_) {
            QPainterPath outside = *mask_; // a path is filled by the even-odd rule
            outside.addRect(mask_->boundingRect().united(source).adjusted(-1, -1, 1, 1));
            onLayer.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            onLayer.fillPath(outside, Qt::black);
        }
    }
    // The painter on the layer has ended by now, as it must before the pixels are changed
    // directly.
    if (blurRadius_ > 0)
        blurRows(layer, blurRadius_);
    painter.resetTransform();
    painter.drawImage(source.topLeft(), layer);
}

} // namespace desktop
