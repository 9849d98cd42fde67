/*
 * Turns a piece of art into Qt's drawing calls, and answers what a caller may ask before drawing:
 * which area the piece reaches and whether it looks like another. Each kind of art has its own
 * overload in the hasher and in the drawer, and a visit of the variant picks it. Pictures are read
 * from their file whenever they are drawn, but the part that a file inks is kept for the life of
 * the process, behind a mutex.
 */
#include "desktop/Brush.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <bit>
#include <mutex>
#include <span>
#include <unordered_map>

namespace desktop {
namespace {

using namespace stage;

QColor toQt(Color color) {
    return {color.red, color.green, color.blue, color.alpha};
}

QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

QPointF toQt(Point point) {
    return {point.x, point.y};
}

// Qt's own hashes of bytes are seeded anew in every run.
struct Hasher {
    std::size_t hash = 0;

    template <class... Values>
    void add(const Values&... values) {
        (mix(values), ...);
    }
    void mix(double value) { hash = qHashMulti(hash, std::hash<double>{}(value)); }
    void mix(const std::string& text) { hash = qHashMulti(hash, std::hash<std::string>{}(text)); }
    // The cast compiles only while a color is exactly four bytes.
    void mix(Color color) { mix(std::bit_cast<std::uint32_t>(color)); }
    void mix(Point point) { add(point.x, point.y); }
    void mix(const Rect& box) { add(box.x, box.y, box.width, box.height); }

    // Whatever changes the look of a piece must be mixed in by its overload here, or two pieces
    // that differ would share a fingerprint.
    void operator()(const PictureArt& art) { add(art.file, art.box, art.dye); }
    void operator()(const PanelArt& art) { add(art.box, art.radius, art.fill, art.stroke, art.strokeWidth); }
    void operator()(const TextArt& art) {
        add(art.text, art.box, art.font.size, art.font.bold, art.font.italic, art.color, art.underline);
    }
    void operator()(const FilmArt& art) { add(art.ms, art.box); }
    void operator()(const PathArt& art) {
        add(art.start, art.fill, art.stroke, art.strokeWidth);
        for (const PathArt::Segment& segment : art.segments)
            add(segment.to, segment.control.value_or(segment.to));
    }
};

// How a picture's view box fits a box: as large as it can, in the middle.
QRectF fitted(const QSizeF& viewBox, const Rect& box) {
    // A view box of 100 x 50 in a box of 200 x 200 becomes 200 x 100, with 50 free above and
    // below.
    QRectF fit({}, viewBox.scaled(box.width, box.height, Qt::KeepAspectRatio));
    fit.moveCenter(toQt(box.center()));
    return fit;
}

struct Extent {
    QSizeF viewBox;
    QRectF inked; // in the view box's units
};

// Most pictures of the cast fill a small part of a view box that all share, so a raster of the whole box would be
// mostly empty. The part that a file inks is found once, by drawing it small, with a margin for what is lost there.
// Art may stray beyond its view box, and is looked for there too.
Extent extentOf(const std::string& file) {
    static std::mutex mutex;
    static std::unordered_map<std::string, Extent> extents;
    {
        // The lock is not held while a file is drawn, so two threads may probe the same one at
        // once. The first result to arrive is kept and both get it.
        const std::scoped_lock lock(mutex);
        if (const auto known = extents.find(file); known != extents.end())
            return known->second;
    }
    Extent extent;
    const auto kept = [&] {
        const std::scoped_lock lock(mutex);
        return extents.try_emplace(file, extent).first->second;
    };
    QSvgRenderer renderer(QString::fromStdString(file));
    // The empty extent of an unusable file is kept as well, so it is not tried again.
    if (!renderer.isValid() || renderer.viewBoxF().isEmpty())
        return kept();
    constexpr double kProbeSide = 384;
    constexpr int kMarginPixels = 2;
    extent.viewBox = renderer.viewBoxF().size();
    // Twice the view box, with the view box in its middle. For one of 100 x 50 this runs from
    // (-50, -25) over 200 x 100, the scale is 1.92, and the view box lands at (96, 48) in a probe
    // of 384 x 192.
    const QRectF looked(-QPointF(extent.viewBox.width(), extent.viewBox.height()) / 2, extent.viewBox * 2);
    const double scale = kProbeSide / std::max(looked.width(), looked.height());
    QImage probe((looked.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(-looked.topLeft() * scale, extent.viewBox * scale));
    }
    const QRect inked = inkedPart(probe);
    if (!inked.isEmpty()) {
        const QRectF grown = QRectF(inked.adjusted(-kMarginPixels, -kMarginPixels, kMarginPixels, kMarginPixels));
        // Back from probe pixels to view box units, measured from the view box's corner. At a
        // scale of 1.92 the margin of 2 pixels is about 1 unit.
        extent.inked = QRectF(grown.topLeft() / scale + looked.topLeft(), grown.size() / scale);
    }
    return kept();
}

struct Drawer {
    QPainter& painter;
    const Typeface& typeface;

    void choose(Color fill, Color stroke, double strokeWidth) const {
        painter.setBrush(fill.visible() ? QBrush(toQt(fill)) : Qt::NoBrush);
        painter.setPen(stroke.visible() ? QPen(toQt(stroke), strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                        : Qt::NoPen);
    }

    void operator()(const PictureArt& art) const {
        QFile file(QString::fromStdString(art.file));
        if (art.file.empty() || !file.open(QIODevice::ReadOnly))
            return;
        QByteArray svg = file.readAll();
        // The dye goes into the file's text before it is parsed, so it colors only what the file
        // paints in currentColor.
        if (art.dye.visible())
            svg.replace("currentColor", toQt(art.dye).name().toLatin1());
        QSvgRenderer renderer(svg);
        if (!renderer.isValid())
            return;
        renderer.render(&painter, fitted(renderer.viewBoxF().size(), art.box));
    }

    void operator()(const PanelArt& art) const {
        choose(art.fill, art.stroke, art.strokeWidth);
        const double shortSide = std::min(art.box.width, art.box.height);
        // A corner cannot be rounder than half the short side: a radius of 15 on a box of 100 x 20
        // becomes 10.
        const double radius = std::min(art.radius, shortSide / 2);
        painter.drawRoundedRect(toQt(art.box), radius, radius);
    }

    void operator()(const PathArt& art) const {
        choose(art.fill, art.stroke, art.strokeWidth);
        painter.drawPath(desktop::toQt(art));
    }

    void operator()(const TextArt& art) const { painter.fillPath(typeface.outline(art), toQt(art.color)); }

    void operator()(const FilmArt&) const {} // it comes as pixels, which the painter copies
};

} // namespace

QTransform toQt(const stage::Transform& transform) {
    return {transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty};
}

QPainterPath toQt(const stage::PathArt& art) {
    QPainterPath path(toQt(art.start));
    for (const PathArt::Segment& segment : art.segments) {
        if (segment.control)
            path.quadTo(toQt(*segment.control), toQt(segment.to));
        else
            path.lineTo(toQt(segment.to));
    }
    // Without this the outline of a filled shape would lack its last edge, as the fill closes by
    // itself but the stroke does not.
    if (art.fill.visible())
        path.closeSubpath();
    return path;
}

QRect inkedPart(const QImage& image) {
    QRect inked;
    // Pixels are read as 32 bits each, so the image must have such a format. With premultiplied
    // alpha, a fully transparent pixel is exactly 0.
    const auto isInk = [](QRgb pixel) { return pixel != 0; };
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)),
                            static_cast<std::size_t>(image.width()));
        const auto first = std::ranges::find_if(row, isInk);
        if (first != row.end()) {
            // The base of the reverse iterator lies one past the last inked pixel: ink from 3 to 7
            // gives 3 and 8, hence a width of 5.
            const auto end = std::find_if(row.rbegin(), row.rend(), isInk).base();
            inked |= QRect(static_cast<int>(first - row.begin()), y, static_cast<int>(end - first), 1);
        }
    }
    return inked;
}

QRectF reachOf(const stage::Art& art) {
    const auto* text = std::get_if<TextArt>(&art);
    // Text of size 24 reaches 6 beyond its box on every side.
    return toQt(boundsOf(art).grown(text != nullptr ? text->font.size / 4 : 0));
}

QRectF inkedReachOf(const stage::Art& art) {
    if (const auto* picture = std::get_if<PictureArt>(&art)) {
        const Extent extent = extentOf(picture->file);
        // Holds for a missing or corrupt picture and for one that inks nothing.
        if (extent.inked.isEmpty())
            return {};
        const QRectF fit = fitted(extent.viewBox, picture->box);
        const double scale = fit.width() / extent.viewBox.width();
        // A view box of 100 x 100 in a box of 200 x 100 starts at x = 50 with scale 1, so ink at
        // (10, 20) is found at (60, 20). What strays outside the art's box is cut off.
        return QRectF(fit.topLeft() + extent.inked.topLeft() * scale, extent.inked.size() * scale) & toQt(picture->box);
    }
    return reachOf(art);
}

std::size_t fingerprint(const stage::Art& art) {
    // The hash starts from the kind of art, so that two kinds with the same numbers differ.
    Hasher hasher{art.index()};
    std::visit(hasher, art);
    return hasher.hash;
}

void drawArt(QPainter& painter, const stage::Art& art, const Typeface& typeface) {
    painter.setRenderHint(QPainter::Antialiasing);
    std::visit(Drawer{painter, typeface}, art);
}

} // namespace desktop
