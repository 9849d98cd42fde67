// contentmaker: checks all content, and makes its tunes, voices and films. The build runs it.
#include "desktop/Program.h"
#include "desktop/Typeface.h"
#include "tools/Headless.h"
#include "tools/content/ContentCheck.h"
#include "tools/film/FilmMaker.h"
#include "tools/sound/Tunes.h"
#include "tools/sound/Voices.h"

#include <fstream>
#include <iostream>
#include <set>

namespace {

using Lines = std::vector<scenery::Inspection::Line>;

// A line that is said in several places must fit the tightest of them.
std::vector<tools::LineOrder> ordersFor(const Lines& lines) {
    std::map<std::string, tools::LineOrder> byName;
    for (const auto& line : lines) {
        const int limitMs = static_cast<int>(line.limitMs);
        auto& order = byName.try_emplace(line.name, tools::LineOrder{line.name, line.speaker, line.text}).first->second;
        if (limitMs > 0 && (order.limitMs == 0 || limitMs < order.limitMs))
            order.limitMs = limitMs;
    }
    std::vector<tools::LineOrder> orders;
    orders.reserve(byName.size());
    for (auto& [name, order] : byName)
        orders.push_back(std::move(order));
    return orders;
}

// Tells a teacher what each recording must be called.
void writeScript(const Lines& lines, const std::filesystem::path& file) {
    std::ofstream table(file);
    for (const auto& line : lines)
        table << line.name << '\t' << line.speaker << '\t' << line.where.substr(line.where.rfind('/') + 1) << '\t'
              << line.text << '\n';
}

int makeContent() {
    const std::filesystem::path data = desktop::dataFolder();
    const std::filesystem::path content = std::filesystem::canonical(data / "content");
    const desktop::Typeface typeface;

    tools::makeTunes(content, data / "sounds");
    scenery::Inspection inspection = tools::inspectContent(data, typeface);
    // A document with a mistake may not have listed all its lines, and their voices must not be thrown away.
    if (inspection.faults.empty()) {
        tools::makeVoices(ordersFor(inspection.lines), content, data / "voices");
        writeScript(inspection.lines, data / "voices/lines.tsv");
        tools::checkLineLengths(data, inspection);
    }
    if (inspection.faults.empty())
        tools::makeFilms(data);
    for (const std::string& fault : std::set(inspection.faults.begin(), inspection.faults.end()))
        std::cerr << fault << '\n';
    return inspection.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main() {
    const tools::Headless qt;
    try {
        return makeContent();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
