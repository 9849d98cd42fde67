/*
 * Checks that a film script's stamp follows what the film shows and sounds like, not how its YAML
 * is worded. Each case patches one spot of a small script and compares the stamp with the
 * unpatched one's.
 */
#include "desktop/Program.h"
#include "desktop/Typeface.h"
#include "tools/film/Studio.h"

#include <gmock/gmock.h>

namespace tests {
namespace {

std::string stampAfterChanging(const std::string& from, const std::string& to) {
    std::string yaml = R"(
lesson: 1
frames: 12
scenes:
  - {backdrop: park, cast: {girl: left}}
  - {from: 7, camera: {at: [400, 300], zoom: 2}, show: [{use: film-end}, {sound: pop, from: 9}]}
)";
    // Patches the first occurrence only. An empty `from` is found at 0 and leaves the script
    // unchanged, while one that does not occur makes `replace` throw.
    yaml.replace(yaml.find(from), from.size(), to);
    const desktop::Typeface typeface;
    const scenery::Library library(desktop::dataFolder(), typeface);
    return tools::stampOf(tools::FilmScript(library, scenery::Data::parse(yaml, "film.yaml")));
}

TEST(FilmStamp, ChangesWithWhatIsSeenOrHeardAndWithNothingElse) {
    const std::string stamp = stampAfterChanging("", "");
    EXPECT_EQ(stampAfterChanging("girl: left}}", "girl: [190, 485]}} # the same place"), stamp);
    for (const auto& [from, to] : {std::pair{"park", "beach"},
                                   {"left", "right"},
                                   {"zoom: 2", "zoom: 3"},
                                   {"lesson: 1", "lesson: 2"},
                                   {"pop", "drop"},
                                   {"from: 9", "from: 10"}})
        EXPECT_NE(stampAfterChanging(from, to), stamp) << to;
}

} // namespace
} // namespace tests
