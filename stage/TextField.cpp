/*
 * Keeps a field's text as styled stretches and lays it out late: new text drops the layout, and
 * the next call that needs one, to draw or to measure, makes it.
 */
#include "stage/TextField.h"

namespace stage {

void TextField::setText(const std::string& text) {
    // Counts and scores are written on every frame, and seldom change: they keep their layout.
    const auto same = [&](const TextSpan& span) {
        // The underline counts too, since `setHtml` can leave a single stretch that differs in
        // nothing else.
        return span.text == text && span.font == style_.font && span.color == style_.color && !span.underline;
    };
    if (text_.size() != 1 || !same(text_.front()))
        show({{text, style_.font, style_.color}});
}

void TextField::show(RichText text) {
    text_ = std::move(text);
    layout_.reset();
}

std::string TextField::text() const {
    std::string plain;
    for (const TextSpan& span : text_)
        plain += span.text;
    return plain;
}

const TextLayout& TextField::layout() const {
    if (!layout_)
        layout_ = layOut(text_, style_.box, metrics_);
    return *layout_;
}

void TextField::draw(Canvas& canvas) const {
    for (const Art& run : layout().runs)
        canvas.draw(run);
}

} // namespace stage
