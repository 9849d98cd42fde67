// Who a spoken line says that its speaker is. "I am Leo." is Leo's to say, "We are Emma and Max." Emma's or Max's,
// and "Nico has a green jacket." anybody's but Nico's: nobody names themselves but to say who they are.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tools {

struct CastMember {
    std::string speaker; // as a voice is called: "boy3"
    std::string name;    // as the cast calls them: "Nico", "Mrs. Luna"
};

// Why `speaker` (a cast member's key, or "narrator") may not say `text`, or nothing when the line is theirs to say.
// Stars in the text are markup.
std::optional<std::string> misspoken(const std::string& markup, const std::string& speaker,
                                     const std::vector<CastMember>& cast);

} // namespace tools
