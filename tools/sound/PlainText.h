// Turns text as it is written for the screen into the plain ASCII that the speech engines read.
#pragma once

#include <string>
#include <string_view>

namespace tools {

// Drops accents and emphasis marks, spells out signs, and makes a pause of a dash, an ellipsis or a blank.
std::string plainText(std::string_view utf8);

} // namespace tools
