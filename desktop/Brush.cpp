#include "desktop/Brush.h"

#include <QFile>
#include <QPainter>
#include <QPicture>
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

// Where the picture fills its box: as large as fits, in the middle.
QRectF fittedInto(const QSvgRenderer& renderer, const Rect& box) {
    QRectF fitted({}, renderer.viewBoxF().size().scaled(box.width, box.height, Qt::KeepAspectRatio));
    fitted.moveCenter(toQt(box.center()));
    return fitted;
}

struct Drawer {
    QPainter& painter;
    const Typeface& typeface;
    Pictures& pictures;

    void choose(Color fill, Color stroke, double strokeWidth) const {
        painter.setBrush(fill.visible() ? QBrush(toQt(fill)) : Qt::NoBrush);
        painter.setPen(stroke.visible() ? QPen(toQt(stroke), strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                        : Qt::NoPen);
    }

    void operator()(const PictureArt& art) const {
        if (QSvgRenderer* renderer = pictures.renderer(art))
            renderer->render(&painter, fittedInto(*renderer, art.box));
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

Pictures::Pictures() = default;
Pictures::~Pictures() = default;

Pictures::Sheet& Pictures::sheetFor(const stage::PictureArt& art) {
    // The content names a few hundred pictures, so this bound is met only by a fault, and then costs only time.
    constexpr std::size_t kMostSheets = 1024;
    std::string key = art.file + '\n' + std::to_string(std::bit_cast<std::uint32_t>(art.dye));
    if (const auto known = sheets_.find(key); known != sheets_.end())
        return known->second;
    if (sheets_.size() >= kMostSheets)
        sheets_.clear();

    Sheet& sheet = sheets_[std::move(key)];
    QFile file(QString::fromStdString(art.file));
    if (art.file.empty() || !file.open(QIODevice::ReadOnly))
        return sheet;
    QByteArray svg = file.readAll();
    if (art.dye.visible())
        svg.replace("currentColor", toQt(art.dye).name().toLatin1());
    auto renderer = std::make_unique<QSvgRenderer>(svg);
    if (!renderer->isValid() || renderer->viewBoxF().isEmpty())
        return sheet;

    // The bounds of what a recording of the picture draws, taken large enough that whole units are fine.
    constexpr double kRecordedSide = 4096;
    const QRectF own = renderer->viewBoxF();
    const double scale = kRecordedSide / std::max(own.width(), own.height());
    QPicture recording;
    {
        QPainter painter(&recording);
        renderer->render(&painter, QRectF(0, 0, own.width() * scale, own.height() * scale));
    }
    // A recording counts half a pen around a stroke, and a sharp corner of a stroke reaches further.
    constexpr double kSpareShare = 0.03;
    const double spare = kSpareShare * std::max(own.width(), own.height());
    const QRectF recorded = recording.boundingRect().toRectF();
    sheet.ink = recorded.isEmpty() ? QRectF()
                                   : QRectF(own.x() + recorded.x() / scale, own.y() + recorded.y() / scale,
                                            recorded.width() / scale, recorded.height() / scale)
                                         .adjusted(-spare, -spare, spare, spare);
    sheet.renderer = std::move(renderer);
    return sheet;
}

QSvgRenderer* Pictures::renderer(const stage::PictureArt& art) {
    return sheetFor(art).renderer.get();
}

QRectF Pictures::inkOf(const stage::PictureArt& art) {
    const Sheet& sheet = sheetFor(art);
    if (!sheet.renderer || sheet.ink.isEmpty())
        return {};
    const QRectF own = sheet.renderer->viewBoxF();
    const QRectF fitted = fittedInto(*sheet.renderer, art.box);
    const double scaleX = fitted.width() / own.width();
    const double scaleY = fitted.height() / own.height();
    return QRectF(fitted.x() + (sheet.ink.x() - own.x()) * scaleX, fitted.y() + (sheet.ink.y() - own.y()) * scaleY,
                  sheet.ink.width() * scaleX, sheet.ink.height() * scaleY);
}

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

void drawArt(QPainter& painter, const stage::Art& art, const Typeface& typeface, Pictures& pictures) {
    painter.setRenderHint(QPainter::Antialiasing);
    std::visit(Drawer{painter, typeface, pictures}, art);
}

} // namespace desktop
