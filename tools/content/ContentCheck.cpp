#include "tools/content/ContentCheck.h"

#include "desktop/DocumentKinds.h"
#include "shell/CourseShell.h"
#include "stage/RichText.h"
#include "stage/Stage.h"
#include "tools/content/AbsentShell.h"
#include "tools/content/Speakers.h"
#include "tools/film/FilmScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <regex>

namespace tools {
namespace {

namespace fs = std::filesystem;

// A value that code has put together, as a widget's name, has no line; its fault is then laid on the file being read.
void attempt(scenery::Inspection& inspection, const std::string& file, const std::function<void()>& read) {
    try {
        read();
    } catch (const scenery::ContentError& error) {
        inspection.faults.emplace_back(error.what());
    }
    const std::string nowhere = scenery::Data().where();
    for (std::string& fault : inspection.faults) {
        if (fault.starts_with(nowhere + ": "))
            fault.replace(0, nowhere.size(), file);
    }
}

// A quiz says goodbye before the pupil has seen a score, and the same goodbye follows every score, so it may thank
// and wish well but never praise or reward.
void checkFarewells(scenery::Inspection& inspection) {
    for (const auto& [said, where] : inspection.farewells) {
        if (Praise::inWords(said))
            inspection.faults.push_back(
                std::string(where).append(": a farewell follows every score, so it must not praise: ").append(said));
    }
}

// Words that a pupil tells apart only by a nuance are never offered side by side, as the course's guide says.
void checkNeighbors(scenery::Inspection& inspection) {
    static const std::vector<std::pair<std::string, std::string>> neighbors{
        {"rainy", "stormy"}, {"cloudy", "foggy"},  {"sunny", "hot"},   {"sunny", "warm"},    {"hot", "warm"},
        {"snowy", "cold"},   {"snowy", "cool"},    {"cold", "cool"},   {"pants", "jeans"},   {"hat", "cap"},
        {"coat", "jacket"},  {"shirt", "t-shirt"}, {"shoes", "boots"}, {"shoes", "sandals"}, {"boots", "sandals"},
        {"big", "loose"},    {"small", "tight"}};
    for (const auto& offered : inspection.choices) {
        const auto find = [&offered](const std::string& word) {
            return std::ranges::find_if(offered, [&word](const scenery::Inspection::Said& option) {
                std::string text = stage::withoutAccents(option.text);
                std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
                return text == word;
            });
        };
        for (const auto& [one, other] : neighbors) {
            if (find(one) != offered.end() && find(other) != offered.end())
                inspection.faults.push_back(std::string(find(other)->where)
                                                .append(": \"")
                                                .append(one)
                                                .append("\" and \"")
                                                .append(other)
                                                .append("\" differ by a nuance, and are offered side by side"));
        }
    }
}

// Every text of a document, a film or a dialogue keeps to the course's house rules of grammar and spelling.
// "Here is a dress, a sweater and a jacket." names more than one thing, so it takes "are". Only a list of things with
// their articles, or of names, that closes its sentence is meant: "It is a cat, and the dog is Leo's." is two sentences
// in one, and "It is Max and Emma's." names one owner.
void checkListsAfterIs(const scenery::Data& node, scenery::Inspection& inspection) {
    if (node.isMap()) {
        for (const auto& entry : node.entries())
            checkListsAfterIs(entry.second, inspection);
    } else if (node.isList()) {
        for (const scenery::Data& item : node.items())
            checkListsAfterIs(item, inspection);
    } else if (node) {
        static const std::string thing = R"((a|an|the|my|your|his|her|our|their)\s+[\w'-]+(\s+[\w'-]+)?)";
        static const std::string name = R"([A-Z][^\s,.!?'*]*)";
        static const std::regex things(R"(\b(is|here's|there's)\s+)" + thing + R"((\s*,\s*)" + thing +
                                           R"()*\s*,?\s+and\s+)" + thing + R"(\s*[.!?])",
                                       std::regex::icase);
        static const std::regex names(R"(\b[Ii]s\s+)" + name + R"((\s*,\s*)" + name + R"()*\s*,?\s+and\s+)" + name +
                                      R"(\s*[.!?])");
        const std::string text = stage::withoutAccents(node.text());
        if (std::regex_search(text, things) || std::regex_search(text, names))
            inspection.faults.push_back(node.where() + ": a list of more than one takes \"are\": " + node.text());
        static const std::regex ohNo(R"(\bOh\s+no\b)", std::regex::icase);
        if (std::regex_search(text, ohNo))
            inspection.faults.push_back(node.where() +
                                        ": the course writes \"Oh, no!\" with its comma: " + node.text());
    }
}

// A line that says who says it ("I am Leo") is said by them, and nobody calls themselves by name.
void checkSpeakers(const scenery::Library& library, scenery::Inspection& inspection) {
    std::vector<CastMember> cast;
    for (const auto& [speaker, person] : library.cast()["people"].entries())
        cast.push_back({speaker, person["name"].text()});
    for (const scenery::Inspection::Line& line : inspection.lines) {
        if (const auto reason = misspoken(line.text, line.speaker, cast))
            inspection.faults.push_back(line.where + ": " + *reason + ": " + line.text);
    }
}

// What the documents noted as they were read, held against the rules above.
void checkNoted(const scenery::Library& library, scenery::Inspection& inspection) {
    checkFarewells(inspection);
    checkNeighbors(inspection);
    checkSpeakers(library, inspection);
}

int framesOf(double ms) {
    return static_cast<int>(std::ceil(ms * stage::kUsualFrameRate / 1000 - 1e-6));
}

} // namespace

// Praise is known by what it does, not by the lines that say it today: words that praise work, a thing given to the
// pupil as theirs, a count of what the pupil found or earned ("Six pairs!", "You have eight stars!"), and telling the
// pupil what they now know or found.
bool Praise::inWords(const std::string& text) {
    static const std::regex praise(
        R"(\b(well done|good (job|work)|great (job|work)|nice work|very good|excellent|super|fantastic|perfect|)"
        R"(brilliant|amazing|awesome|wonderful|champion|that is right|you did it|for you|(is|are) yours)\b|)"
        R"(\bgreat\s*[!,.]|\bwhat an? (great|good|nice|wonderful|lovely)\b|)"
        R"(\byou (know|found|won) (the|all|every|them|it)\b|)"
        R"((^|[.!?]\s+|\byou (have|got|won|found)\s+)(one|two|three|four|five|six|seven|eight|nine|ten|eleven|)"
        R"(twelve|[0-9]+)\s+(right\s+)?(answers|pairs|stars|points|coins|trophies|words)\b)",
        std::regex::icase);
    return std::regex_search(stage::withoutAccents(text), praise);
}

bool Praise::thanks(const std::string& text) {
    static const std::regex thanks(R"(^thank you\b)", std::regex::icase);
    return std::regex_search(stage::withoutAccents(text), thanks);
}

const std::set<std::string> Praise::sounds{"fanfare"};
const std::set<std::string> Praise::pictures{"emoji/trophy",     "emoji/crown",        "emoji/coin",
                                             "games/chest-open", "emoji/sports-medal", "emoji/glowing-star"};
const std::set<std::string> Praise::props{"confetti", "sparkles", "finale", "celebration"};

std::vector<std::string> documentPaths(const fs::path& data) {
    std::vector<std::string> paths;
    for (const std::string folder : {"U4", "POSTTEST"}) {
        std::error_code missing;
        for (const auto& file : fs::directory_iterator(data / "content" / folder, missing)) {
            if (file.path().extension() == ".yaml")
                paths.push_back(folder + '/' + file.path().stem().string());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

scenery::Inspection inspectContent(const fs::path& data, const stage::TextMetrics& metrics) {
    scenery::Inspection inspection;
    attempt(inspection, "content/", [&] {
        const scenery::Library library(data, metrics, &inspection);
        const shell::DocumentClasses kinds = desktop::documentKinds();
        AbsentShell shell;
        attempt(inspection, "shell/", [&] { const shell::CourseShell screens(library, kinds, {}); });
        for (const std::string& path : documentPaths(data)) {
            attempt(inspection, path + ".yaml", [&] { kinds.load(path, library, shell); });
            attempt(inspection, path + ".yaml", [&] { checkListsAfterIs(library.load(path), inspection); });
        }
        for (const std::string& name : filmNames(data)) {
            attempt(inspection, "films/" + name + ".yaml",
                    [&] { const FilmScript script(library, library.load("films/" + name)); });
            attempt(inspection, "films/" + name + ".yaml",
                    [&] { checkListsAfterIs(library.load("films/" + name), inspection); });
        }
        std::error_code missing;
        for (const auto& file : fs::directory_iterator(data / "content/dialogues", missing)) {
            const std::string name = "dialogues/" + file.path().stem().string();
            attempt(inspection, name + ".yaml", [&] { checkListsAfterIs(library.load(name), inspection); });
        }
        checkNoted(library, inspection);
    });
    return inspection;
}

scenery::Inspection inspectDocument(const fs::path& data, const stage::TextMetrics& metrics, const std::string& path,
                                    const std::string& yaml) {
    scenery::Inspection inspection;
    attempt(inspection, path + ".yaml", [&] {
        const scenery::Library library(data, metrics, &inspection);
        AbsentShell shell;
        desktop::documentKinds().make({path, scenery::Data::parse(yaml, path + ".yaml"), library, shell});
        checkNoted(library, inspection);
    });
    attempt(inspection, path + ".yaml",
            [&] { checkListsAfterIs(scenery::Data::parse(yaml, path + ".yaml"), inspection); });
    return inspection;
}

void checkLineLengths(const fs::path& data, scenery::Inspection& inspection) {
    for (const scenery::Inspection::Line& line : inspection.lines) {
        double lengthMs = 0;
        std::ifstream(data / "voices" / (line.name + ".info")) >> lengthMs;
        if (line.limitMs > 0 && framesOf(lengthMs) > framesOf(line.limitMs)) {
            inspection.faults.push_back(line.where + ": the line takes " + std::to_string(framesOf(lengthMs)) +
                                        " frames and has " + std::to_string(framesOf(line.limitMs)) + ": " + line.text);
        }
    }
}

} // namespace tools
