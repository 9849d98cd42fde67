#include "desktop/Brush.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <bit>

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
    void mix(Color color) { mix(std::bit_cast<std::uint32_t>(color)); }
    void mix(Point point) { add(point.x, point.y); }
    void mix(const Rect& box) { add(box.x, box.y, box.width, box.height); }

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
        if (art.dye.visible())
            svg.replace("currentColor", toQt(art.dye).name().toLatin1());
        QSvgRenderer renderer(svg);
        if (!renderer.isValid())
            return;
        QRectF fitted({}, renderer.viewBoxF().size().scaled(art.box.width, art.box.height, Qt::KeepAspectRatio));
        fitted.moveCenter(toQt(art.box.center()));
        renderer.render(&painter, fitted);
    }

    void operator()(const PanelArt& art) const {
        choose(art.fill, art.stroke, art.strokeWidth);
        const double shortSide = std::min(art.box.width, art.box.height);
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
    if (art.fill.visible())
        path.closeSubpath();
    return path;
}

QRectF reachOf(const stage::Art& art) {
    const auto* text = std::get_if<TextArt>(&art);
    return toQt(boundsOf(art).grown(text != nullptr ? text->font.size / 4 : 0));
}

std::size_t fingerprint(const stage::Art& art) {
    Hasher hasher{art.index()};
    std::visit(hasher, art);
    return hasher.hash;
}

void drawArt(QPainter& painter, const stage::Art& art, const Typeface& typeface) {
    painter.setRenderHint(QPainter::Antialiasing);
    std::visit(Drawer{painter, typeface}, art);
}

} // namespace desktop
