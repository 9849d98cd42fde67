// Any bytes as the file of a document: it is made, or it fails with a content fault that names where.
#include "desktop/DocumentKinds.h"
#include "tools/content/AbsentShell.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class EvenMetrics : public stage::TextMetrics {
public:
    double width(std::string_view text, const stage::Font& font) const override {
        return static_cast<double>(text.size()) * font.size / 2;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const EvenMetrics metrics;
    // The real course, cast and widgets, as the program reads them; no voice, sound or film is needed to read one.
    static const scenery::Library library(UNIT4_CONTENT_ROOT, metrics);
    static const shell::DocumentClasses kinds = desktop::documentKinds();
    tools::AbsentShell shell;
    try {
        const scenery::Data file =
            scenery::Data::parse(std::string(reinterpret_cast<const char*>(data), size), "U4/L1P1.yaml");
        static_cast<void>(kinds.make({"U4/L1P1", file, library, shell}));
    } catch (const scenery::ContentError&) {
        // upon which the shell goes back to the menu of the unit
    }
    return 0;
}
