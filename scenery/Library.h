// Finds what content names: documents, pictures, sounds, spoken lines, widgets, the cast and the palette.
#pragma once

#include "scenery/Data.h"
#include "stage/Ports.h"

namespace scenery {

// What the build learns by reading all content. At run time there is none, and a flaw that can be lived with
// (a missing picture, a text that is cut off) goes by quietly.
struct Inspection {
    struct Line {
        std::string name;
        std::string speaker;
        std::string text;
        double limitMs; // 0 for no limit
        std::string where;
    };
    // A text as a document gives it, for the rules that the content check keeps.
    struct Said {
        std::string text;
        std::string where;
    };
    std::vector<std::string> faults;
    std::vector<Line> lines;
    std::vector<Said> farewells;            // what a quiz says after every score alike
    std::vector<std::vector<Said>> choices; // the options of a choice question, which are offered together
};

class Library {
public:
    // `root` holds content/ and, beside it, what the build made: emoji/, sounds/, voices/ and films/.
    Library(std::filesystem::path root, const stage::TextMetrics& metrics, Inspection* inspection = nullptr);

    const std::filesystem::path& root() const { return root_; }
    const stage::TextMetrics& metrics() const { return metrics_; }
    bool inspecting() const { return inspection_ != nullptr; }
    void complain(const Data& where, const std::string& reason) const;
    // For the content check's rules: a quiz's farewell, and the options of a choice question.
    void noteFarewell(const Data& text) const;
    void noteChoices(const Data& options) const;

    // A file of content/, named without its extension.
    Data load(const std::string& name) const;
    // "skirt" is one of art/things or else an emoji; a name with a folder, as "ui/home", lies under art/.
    std::string picture(const std::string& name, const Data& where) const;
    stage::Sound sound(const Data& name) const;
    // The voice of a text, in which stars may mark words. The build makes it, and checks it against the limit.
    stage::Sound line(const std::string& speaker, const Data& text, double limitMs = 0) const;

    // The video file that the build makes of content/films/NAME.yaml. Its length is known once it is open.
    stage::Sound film(const Data& name) const;

    Data widget(const Data& name) const;
    const Data& cast() const { return cast_; }
    Data palette() const { return course_["palette"]; }
    // Each with its title, topic, picture and color.
    Data lessons() const { return course_["lessons"]; }
    Data lesson(int number) const;

private:
    stage::Sound described(const std::string& folder, const std::string& name) const;

    std::filesystem::path root_;
    std::filesystem::path content_;
    const stage::TextMetrics& metrics_;
    Inspection* inspection_;
    Data course_;
    Data cast_;
    Parameters widgets_;
};

} // namespace scenery
