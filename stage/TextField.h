// Shows text inside a box: plain, with accented words, or as HTML.
#pragma once

#include "stage/Node.h"
#include "stage/TextLayout.h"

namespace stage {

struct TextStyle {
    TextBox box;
    Font font{};
    Color color{0, 0, 0, 255};
    Color accent{0, 0, 0, 255};
};

class TextField : public Node {
public:
    TextField(const TextMetrics& metrics, const TextStyle& style) : metrics_(metrics), style_(style) {}

    // Shown as it stands, whatever it holds.
    virtual void setText(const std::string& text);
    // See `readAccents`.
    void setMarkup(std::string_view markup) { show(readAccents(markup, look(), style_.accent)); }
    void setHtml(std::string_view html) { show(readHtml(html, look())); }

    // Without markup.
    virtual std::string text() const;
    // What can be read on the screen.
    virtual std::string shownText() const { return text(); }
    const TextStyle& style() const { return style_; }
    const TextLayout& layout() const;

    void draw(Canvas& canvas) const override;
    Rect ownBounds() const override { return layout().used; }

protected:
    const TextMetrics& metrics() const { return metrics_; }

private:
    TextSpan look() const { return {{}, style_.font, style_.color}; }
    void show(RichText text);

    const TextMetrics& metrics_;
    TextStyle style_;
    RichText text_;
    mutable std::optional<TextLayout> layout_; // made when first needed
};

} // namespace stage
