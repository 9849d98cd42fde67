/*
 * Turns two markups into stretches of text that each carry a look. Stars switch the accent color
 * on and off in one pass. HTML goes through a reader that eats its input from the front, as a tag,
 * an entity or a single byte, and keeps a stack of elements whose top holds the look for what
 * comes next. A change of look only raises a flag; the next text written starts the new stretch.
 */
#include "stage/RichText.h"

#include "stage/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <utility>

namespace stage {
namespace {

bool isAnyOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// The character of an entity such as "amp" or "#233"; 0 when it is unknown.
char32_t entity(std::string_view name) {
    static const std::map<std::string_view, char32_t> kNamed{
        {"amp", U'&'},    {"lt", U'<'},     {"gt", U'>'},     {"quot", U'"'},   {"apos", U'\''},  {"nbsp", 0xA0},
        {"aacute", U'á'}, {"eacute", U'é'}, {"iacute", U'í'}, {"oacute", U'ó'}, {"uacute", U'ú'}, {"ntilde", U'ñ'},
        {"Aacute", U'Á'}, {"Eacute", U'É'}, {"Iacute", U'Í'}, {"Oacute", U'Ó'}, {"Uacute", U'Ú'}, {"Ntilde", U'Ñ'},
        {"uuml", U'ü'},   {"iexcl", U'¡'},  {"iquest", U'¿'}, {"ordm", U'º'},   {"ordf", U'ª'},   {"deg", U'°'},
        {"laquo", U'«'},  {"raquo", U'»'},  {"ldquo", U'“'},  {"rdquo", U'”'},  {"hellip", U'…'}, {"ndash", U'–'}};
    if (!name.starts_with('#')) {
        const auto found = kNamed.find(name);
        return found != kNamed.end() ? found->second : 0;
    }
    const bool hex = name.starts_with("#x") || name.starts_with("#X");
    // Stays 0, which means unknown, when no number can be read. "#xE9" skips two characters and
    // reads E9 in base 16: 233, the same as "#233".
    std::uint32_t point = 0;
    std::from_chars(name.begin() + (hex ? 2 : 1), name.end(), point, hex ? 16 : 10);
    return point;
}

class HtmlReader {
public:
    HtmlReader(std::string_view html, const TextSpan& look) : rest_(html), open_{{"", look}} {}

    RichText read() && {
        while (!rest_.empty()) {
            if (!readTag() && !readEntity()) {
                // What is neither tag nor entity is plain text, so every round takes at least one
                // byte. Blanks in a row shrink to one, and a line starts with none.
                const bool blank = std::isspace(static_cast<unsigned char>(rest_.front())) != 0;
                if (!blank || (last_ != ' ' && last_ != '\n'))
                    write(blank ? " " : rest_.substr(0, 1));
                rest_.remove_prefix(1);
            }
        }
        return std::move(spans_);
    }

private:
    struct Element {
        std::string name;
        TextSpan look;
    };

    static constexpr std::size_t kLongestEntity = 10;
    static constexpr std::size_t kDeepest = 64;

    // `text` must not be empty, as its last byte is kept for the blank rule. Directly inside a
    // script or style element it is dropped.
    void write(std::string_view text) {
        if (isAnyOf(open_.back().name, {"script", "style"}))
            return;
        if (std::exchange(lookChanged_, false))
            spans_.push_back(open_.back().look);
        spans_.back().text += text;
        last_ = text.back();
    }

    bool readEntity() {
        const std::size_t end = rest_.substr(0, kLongestEntity).find(';');
        const char32_t point =
            rest_.starts_with('&') && end != std::string::npos ? entity(rest_.substr(1, end - 1)) : 0;
        if (point == 0)
            return false;
        write(utf8::encode({&point, 1}));
        rest_.remove_prefix(end + 1);
        return true;
    }

    bool readTag() {
        // A "<" before anything else, as in "a < b", stays text.
        if (rest_.size() < 2 || rest_[0] != '<' ||
            (std::isalpha(static_cast<unsigned char>(rest_[1])) == 0 && rest_[1] != '/' && rest_[1] != '!'))
            return false;
        const std::size_t end = std::min(rest_.find('>'), rest_.size());
        std::string tag(rest_.substr(1, end - 1));
        rest_.remove_prefix(std::min(end + 1, rest_.size()));
        std::ranges::transform(tag, tag.begin(), [](unsigned char letter) { return std::tolower(letter); });

        const bool closing = tag.starts_with('/');
        // The search starts at 1 to step over a closing tag's slash: "/p" gives "p", and "br/"
        // gives "br".
        const std::string name = tag.substr(closing, tag.find_first_of(" \t\r\n/", 1) - closing);
        // A block breaks the line only where none was just broken: two paragraphs "a" and "b" read
        // as "a\nb\n". A br always adds one.
        if (name == "br" || (last_ != '\n' && isAnyOf(name, {"p", "div", "li", "tr", "h1", "h2", "h3"})))
            write("\n");
        if (closing)
            close(name);
        else if (name != "br" && name != "img" && open_.size() < kDeepest)
            open(name, tag);
        return true;
    }

    void open(const std::string& name, std::string_view tag) {
        TextSpan look = open_.back().look;
        look.font.bold |= isAnyOf(name, {"b", "strong", "h1", "h2", "h3"});
        look.font.italic |= isAnyOf(name, {"i", "em"});
        look.underline |= name == "u";
        // Without "color" in the tag, the inner search gives npos and so does the outer one. A
        // color that fails to parse leaves the inherited one.
        if (const std::size_t hash = tag.find('#', tag.find("color")); hash != std::string::npos) {
            const std::string_view digits = tag.substr(hash, tag.find_first_of("\"'; ", hash) - hash);
            look.color = Color::parse(digits).value_or(look.color);
        }
        open_.push_back({name, look});
        lookChanged_ = true;
        if (name == "li")
            write("• ");
    }

    // Elements left open inside the closed one go with it, and a name that isn't open closes
    // nothing. The base element is left out of the search, so that there is always a look on top.
    void close(const std::string& name) {
        const auto element = std::ranges::find(open_.rbegin(), open_.rend() - 1, name, &Element::name);
        if (element != open_.rend() - 1)
            open_.erase(element.base() - 1, open_.end());
        lookChanged_ = true;
    }

    std::string_view rest_;
    std::vector<Element> open_;
    RichText spans_;
    // Starts as a line break, so that leading blanks and a first paragraph add nothing.
    char last_ = '\n';
    bool lookChanged_ = true;
};

} // namespace

RichText readAccents(std::string_view markup, const TextSpan& look, Color accent) {
    RichText spans{look};
    for (const char letter : markup) {
        if (letter != '*') {
            spans.back().text += letter;
            continue;
        }
        // Every second stretch is accented: "It is *sunny*" gives "It is ", an accented "sunny"
        // and an empty third. A star without a partner accents all that follows.
        spans.push_back(look);
        if (spans.size() % 2 == 0)
            spans.back().color = accent;
    }
    return spans;
}

std::string withoutAccents(std::string_view markup) {
    std::string text(markup);
    std::erase(text, '*');
    return text;
}

RichText readHtml(std::string_view html, const TextSpan& look) {
    return HtmlReader(html, look).read();
}

} // namespace stage
