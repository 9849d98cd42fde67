// Breaks text into lines that stay inside a box.
#pragma once

#include "stage/Ports.h"
#include "stage/RichText.h"

namespace stage {

enum class Align { left, center, right };

struct TextBox {
    Rect box;
    Align align = Align::center;
    // Text that does not fit shrinks down to this share of its size; what is still too much is cut off with "…".
    double leastScale = 1;
};

struct TextLayout {
    std::vector<Art> runs; // centered on the box's height
    Rect used;
    bool fits = true; // nothing was cut off, and no word was broken
};

inline constexpr double kLineHeight = 1.25; // in font sizes

TextLayout layOut(const RichText& text, const TextBox& box, const TextMetrics& metrics);

} // namespace stage
