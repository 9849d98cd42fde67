/*
 * Measures and outlines text in four cuts of one font at a fixed master size, then scales the
 * result to the size asked for. Both paths start from the same cut, so width and outline stay in
 * proportion.
 */
#include "desktop/Typeface.h"

#include <QTransform>

namespace desktop {
namespace {

// Letters are measured and outlined at this size, then scaled.
constexpr int kMasterSize = 200;
// How far the baseline lies below the middle of the line, in font sizes.
constexpr double kBaseline = 0.33;

QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Typeface::Typeface() {
    // The order must match the index in cutFor: normal, bold, italic, bold italic, so that bold
    // italic is 2 + 1 = 3.
    for (const bool italic : {false, true}) {
        for (const bool bold : {false, true}) {
            QFont font("Andika", -1, bold ? QFont::Bold : QFont::Normal, italic);
            font.setPixelSize(kMasterSize);
            font.setHintingPreference(QFont::PreferNoHinting);
            cuts_.push_back({font});
        }
    }
}

const Typeface::Cut& Typeface::cutFor(const stage::Font& font) const {
    return cuts_[(font.italic ? 2 : 0) + (font.bold ? 1 : 0)];
}

double Typeface::width(std::string_view text, const stage::Font& font) const {
    const Cut& cut = cutFor(font);
    if (!cut.metrics)
        cut.metrics.emplace(cut.font);
    // An advance of 500 at the master size becomes 500 * 40 / 200 = 100 at size 40.
    return cut.metrics->horizontalAdvance(toQt(text)) * font.size / kMasterSize;
}

QPainterPath Typeface::outline(const stage::TextArt& text) const {
    // A copy, so that the underline does not stay in the shared cut.
    QFont font = cutFor(text.font).font;
    if (text.underline)
        font.setUnderline(true);
    QPainterPath path;
    // With this rule, contours that overlap in the same direction stay filled instead of leaving
    // holes.
    path.setFillRule(Qt::WindingFill);
    path.addText(0, 0, font, toQt(text.text));
    const double scale = text.font.size / kMasterSize;
    // At size 100 the baseline lies 33 units below the middle of the box.
    return QTransform(scale, 0, 0, scale, text.box.x, text.box.center().y + kBaseline * text.font.size).map(path);
}

} // namespace desktop
