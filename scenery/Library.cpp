/*
 * Finds content by name: pictures, sounds, spoken lines, films, widgets and lessons. The
 * constructor loads the course, the cast and all widgets, and the other methods look things up in
 * them or on disk. Missing pictures, sounds and films, and unknown speakers, go to complain, which
 * records them during an inspection and is otherwise silent, so the caller still gets a result. An
 * unknown widget or lesson throws instead. Inspections also collect the lines, choices and
 * farewells that pass through.
 */
#include "scenery/Library.h"

#include "stage/RichText.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>

namespace scenery {
namespace {

namespace fs = std::filesystem;

// A line whose voice is missing still takes its time, so that its bubble can be read.
constexpr double kGuessedMsPerLetter = 70;

bool isFile(const fs::path& path) {
    // The overload with an error code returns false for a path that cannot be examined, where the
    // other would throw.
    std::error_code unreadable;
    return fs::is_regular_file(path, unreadable);
}

// As "girl-it-is-sunny-and-hot-3fa91c02": readable, and different for every text.
std::string lineName(const std::string& speaker, const std::string& text) {
    constexpr std::size_t kLongestSlug = 44;
    std::string slug = speaker + '-';
    std::uint32_t hash = 2166136261U; // FNV-1a, which gives the same names on every machine
    for (const char byte : text) {
        const auto letter = static_cast<unsigned char>(byte);
        hash = (hash ^ letter) * 16777619U;
        const bool plain = letter < 0x80 && std::isalnum(letter) != 0;
        // A run of other characters gives a single hyphen, and the slug stops growing at 44
        // characters, speaker included. The hash goes on over every byte, so "Hi!" and "Hi?" share
        // a slug but not a name. For "girl" and "Hi, you!" the slug is "girl-hi-you-", and the
        // hash follows without a second hyphen.
        if (slug.size() < kLongestSlug && (plain || slug.back() != '-'))
            slug += plain ? static_cast<char>(std::tolower(letter)) : '-';
    }
    std::ostringstream name;
    name << slug << (slug.back() == '-' ? "" : "-") << std::hex << hash;
    return name.str();
}

} // namespace

// load() uses content_, so the class has to declare content_ before course_ and cast_: members are
// initialized in the order of their declaration.
Library::Library(fs::path root, const stage::TextMetrics& metrics, Inspection* inspection)
    : root_(std::move(root)), content_(fs::weakly_canonical(root_ / "content")), metrics_(metrics),
      inspection_(inspection), course_(load("course")), cast_(load("cast")) {
    course_.markAllRead(); // those who are handed a part of it need not use all of that part
    for (const auto& file : fs::directory_iterator(content_ / "widgets")) {
        if (file.path().extension() != ".yaml")
            continue;
        // The loaded Data is gone once entries() returns, but each pair shares ownership of its
        // definition.
        for (const auto& [name, definition] : Data::load(file.path()).entries()) {
            // emplace keeps the first definition and reports the second. Directories are listed in
            // no fixed order, so either of the two files may get the blame.
            if (!widgets_.emplace(name, definition).second)
                definition.fail("another widget is called \"" + name + "\" too");
        }
    }
}

void Library::complain(const Data& where, const std::string& reason) const {
    if (inspecting())
        inspection_->faults.push_back(where.where() + ": " + reason);
}

void Library::noteFarewell(const Data& text) const {
    if (inspecting())
        inspection_->farewells.push_back({text.text(), text.where()});
}

void Library::noteChoices(const Data& options) const {
    if (!inspecting())
        return;
    // A group is added even if there are no options. The reference holds only until choices grows
    // again.
    std::vector<Inspection::Said>& offered = inspection_->choices.emplace_back();
    for (const Data& option : options.items())
        offered.push_back({option.text(), option.where()});
}

Data Library::load(const std::string& name) const {
    return Data::load(content_ / (name + ".yaml"));
}

std::string Library::picture(const std::string& name, const Data& where) const {
    const std::string file = name + ".svg";
    const bool inFolder = name.find('/') != std::string::npos;
    // "cast/body" is looked for in content/art/cast, while a plain name goes to
    // content/art/things. Both fall back to the emoji folder.
    for (const fs::path& path : {content_ / (inFolder ? "art" : "art/things") / file, root_ / "emoji" / file}) {
        if (isFile(path))
            return path.string();
    }
    complain(where, "there is no picture \"" + name + '"');
    return {};
}

stage::Sound Library::described(const std::string& folder, const std::string& name) const {
    const fs::path stem = root_ / folder / name;
    stage::Sound sound{name, stem.string() + ".opus"};
    std::ifstream info(stem.string() + ".info");
    // The file starts with the length in milliseconds; for voices the mouth's line follows, on the
    // same line or the next, since std::ws skips line breaks. If the file cannot be opened,
    // lengthMs stays untouched, and the callers take 0 as a sign that the recording is missing.
    info >> sound.lengthMs >> std::ws;
    if (folder == "voices")
        std::getline(info, sound.mouth);
    return sound;
}

stage::Sound Library::sound(const Data& name) const {
    stage::Sound sound = described("sounds", name.text());
    if (sound.lengthMs == 0)
        complain(name, "there is no sound \"" + name.text() + '"');
    return sound;
}

stage::Sound Library::line(const std::string& speaker, const Data& text, double limitMs) const {
    // The name of the voice file is made from the words without accents, so whatever records the
    // voices has to name them from the same form.
    const std::string words = stage::withoutAccents(text.text());
    stage::Sound sound = described("voices", lineName(speaker, words));
    sound.speaker = speaker;
    sound.text = words;
    // A text of 20 bytes gets 1400 ms.
    if (sound.lengthMs == 0)
        sound.lengthMs = static_cast<double>(words.size()) * kGuessedMsPerLetter;

    // The narrator needs no entry in the cast. A line by an unknown speaker is reported but not
    // added to the inspected lines.
    if (speaker != "narrator" && !cast_["people"].find(speaker))
        complain(text, "nobody in the cast is called \"" + speaker + '"');
    else if (inspecting())
        inspection_->lines.push_back({sound.name, speaker, words, limitMs, text.where()});
    return sound;
}

stage::Sound Library::film(const Data& name) const {
    // The check is for the film's description among the content, while the path returned is that
    // of the rendered video.
    if (!isFile(content_ / "films" / (name.text() + ".yaml")))
        complain(name, "there is no film \"" + name.text() + '"');
    return {"film-" + name.text(), root_ / "films" / (name.text() + ".mp4")};
}

Data Library::widget(const Data& name) const {
    const auto found = widgets_.find(name.text());
    if (found == widgets_.end())
        name.fail("there is no widget \"" + name.text() + '"');
    return found->second;
}

Data Library::lesson(int number) const {
    // Lessons count from 1. cmp_greater compares the int with the unsigned size by value, without
    // converting either.
    if (number < 1 || std::cmp_greater(number, lessons().items().size()))
        lessons().fail("there is no lesson " + std::to_string(number));
    return lessons().items()[static_cast<std::size_t>(number - 1)];
}

} // namespace scenery
