// The course's one typeface, unhinted, so that a text is as wide at every window size.
#pragma once

#include "stage/Ports.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

namespace desktop {

class Typeface : public stage::TextMetrics {
public:
    Typeface();

    double width(std::string_view text, const stage::Font& font) const override;
    QPainterPath outline(const stage::TextArt& text) const;

private:
    struct Cut {
        QFont font;
        mutable std::optional<QFontMetricsF> metrics{}; // asking for it loads the font
    };

    const Cut& cutFor(const stage::Font& font) const;

    std::vector<Cut> cuts_;
};

} // namespace desktop
