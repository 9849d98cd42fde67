// Reads all content as the program would, and finds what a pupil must never meet.
#pragma once

#include "scenery/Library.h"

namespace tools {

// Every content file of a document, as "U4/L3P1", in order.
std::vector<std::string> documentPaths(const std::filesystem::path& data);

// Constructs the shell, every document and every film. The result lists their faults and their spoken lines.
scenery::Inspection inspectContent(const std::filesystem::path& data, const stage::TextMetrics& metrics);
// The same for one document, given as text.
scenery::Inspection inspectDocument(const std::filesystem::path& data, const stage::TextMetrics& metrics,
                                    const std::string& path, const std::string& yaml);

// Adds a fault for each line whose voice, once made, is too long for its frames.
void checkLineLengths(const std::filesystem::path& data, scenery::Inspection& inspection);

} // namespace tools
