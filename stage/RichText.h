// Text in stretches of different looks, and the two markups that it is read from.
#pragma once

#include "stage/Art.h"

#include <string_view>

namespace stage {

struct TextSpan {
    std::string text; // "\n" breaks the line
    Font font;
    Color color;
    bool underline = false;
};

using RichText = std::vector<TextSpan>;

// In "It is *sunny*" the word between the stars takes the accent color.
RichText readAccents(std::string_view markup, const TextSpan& look, Color accent);
std::string withoutAccents(std::string_view markup);

// Formatting only: bold, italic, underline, font color, breaks, paragraphs and lists. Every other tag is dropped,
// so nothing is ever loaded or linked.
RichText readHtml(std::string_view html, const TextSpan& look);

} // namespace stage
