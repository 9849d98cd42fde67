#include "tools/content/Speakers.h"

#include "stage/RichText.h"

#include <algorithm>
#include <regex>

namespace tools {
namespace {

std::string escaped(const std::string& name) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(name, special, R"(\$&)");
}

// Any one of the names, the longest first, so that "Mrs. Luna" is not read as something shorter.
std::string anyName(const std::vector<CastMember>& cast) {
    std::vector<std::string> names;
    names.reserve(cast.size());
    for (const CastMember& member : cast)
        names.push_back(escaped(member.name));
    std::ranges::sort(names,
                      [](const std::string& one, const std::string& other) { return one.size() > other.size(); });
    std::string any;
    for (const std::string& name : names)
        any += (any.empty() ? "" : "|") + name;
    return "(?:" + any + ")";
}

std::string speakerOf(const std::vector<CastMember>& cast, const std::string& name) {
    const auto member = std::ranges::find(cast, name, &CastMember::name);
    return member != cast.end() ? member->speaker : "";
}

struct Claim {
    std::vector<std::string> speakers; // any one of them may say it
    std::vector<std::string> names;
    std::size_t from;
    std::size_t to;
};

// Where the line says who says it: "I am Leo", "I'm Leo", "My name is Leo", "This is me, Leo", "We are Emma and Max".
std::vector<Claim> claimsIn(const std::string& text, const std::vector<CastMember>& cast) {
    const std::string name = anyName(cast);
    const std::regex oneself(R"(\b(?:I am|I(?:'|’)m|[Mm]y name is|[Tt]his is me,?)\s+()" + name + R"()\b)");
    const std::regex ourselves(R"(\b[Ww]e are\s+()" + name + R"((?:(?:,\s*|,?\s+and\s+))" + name + R"()+)\b)");
    const std::regex oneName(name);

    std::vector<Claim> claims;
    const auto add = [&](const std::smatch& match) {
        Claim claim{{},
                    {},
                    static_cast<std::size_t>(match.position(1)),
                    static_cast<std::size_t>(match.position(1) + match.length(1))};
        const std::string names = match.str(1);
        for (auto each = std::sregex_iterator(names.begin(), names.end(), oneName); each != std::sregex_iterator();
             ++each) {
            claim.names.push_back(each->str());
            claim.speakers.push_back(speakerOf(cast, each->str()));
        }
        claims.push_back(std::move(claim));
    };
    for (const std::regex* form : {&oneself, &ourselves}) {
        for (auto match = std::sregex_iterator(text.begin(), text.end(), *form); match != std::sregex_iterator();
             ++match)
            add(*match);
    }
    return claims;
}

std::string joined(const std::vector<std::string>& names) {
    std::string all;
    for (std::size_t index = 0; index < names.size(); ++index)
        all += (index == 0 ? "" : index + 1 == names.size() ? " or " : ", ") + names[index];
    return all;
}

} // namespace

std::optional<std::string> misspoken(const std::string& markup, const std::string& speaker,
                                     const std::vector<CastMember>& cast) {
    if (cast.empty())
        return std::nullopt;
    const std::string text = stage::withoutAccents(markup);
    const std::vector<Claim> claims = claimsIn(text, cast);
    for (const Claim& claim : claims) {
        if (std::ranges::find(claim.speakers, speaker) == claim.speakers.end())
            return "the line is " + joined(claim.names) + "'s to say, in their own voice, but " + speaker + " says it";
    }

    // Outside what they say of who they are, people speak of themselves as "I".
    const auto own = std::ranges::find(cast, speaker, &CastMember::speaker);
    if (own == cast.end())
        return std::nullopt;
    const std::regex ownName(R"(\b)" + escaped(own->name) + R"(\b)");
    for (auto found = std::sregex_iterator(text.begin(), text.end(), ownName); found != std::sregex_iterator();
         ++found) {
        const auto at = static_cast<std::size_t>(found->position());
        if (std::ranges::none_of(claims, [at](const Claim& claim) { return at >= claim.from && at < claim.to; }))
            return speaker + " is " + own->name + ", who would say \"I\", not the name";
    }
    return std::nullopt;
}

} // namespace tools
