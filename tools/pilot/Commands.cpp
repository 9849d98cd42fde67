#include "tools/pilot/Commands.h"

#include "stage/TextField.h"
#include "tools/pilot/ContactSheet.h"
#include "tools/pilot/Solve.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace tools {
namespace {

using nlohmann::json;
using stage::Key;

class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    template <class T>
    T next() {
        T value{};
        if (!(words_ >> value))
            throw std::runtime_error("an argument is missing or malformed");
        return value;
    }
    template <class T>
    T next(T fallback) {
        return (words_ >> std::ws).eof() ? fallback : next<T>();
    }
    bool numberFollows() { return std::isdigit((words_ >> std::ws).peek()) != 0 || words_.peek() == '-'; }
    stage::Point point() { return {next<double>(), next<double>()}; }
    // All after the one blank that ends the command's name.
    std::string rest() {
        std::string text;
        std::getline(words_.ignore(), text);
        return text;
    }

private:
    std::istringstream words_;
};

stage::KeyPress keyNamed(std::string name) {
    static const std::map<std::string, Key> kKeys{
        {"enter", Key::enter},         {"return", Key::enter}, {"escape", Key::escape},    {"tab", Key::tab},
        {"backspace", Key::backspace}, {"delete", Key::del},   {"left", Key::left},        {"right", Key::right},
        {"home", Key::home},           {"end", Key::end},      {"ctrl+a", Key::selectAll}, {"ctrl+c", Key::copy},
        {"ctrl+x", Key::cut},          {"ctrl+v", Key::paste}, {"f11", Key::f11}};
    constexpr std::string_view kShift = "shift+";
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const bool shift = name.starts_with(kShift);
    const auto found = kKeys.find(name.substr(shift ? kShift.size() : 0));
    if (found == kKeys.end())
        throw std::runtime_error("there is no key \"" + name + '"');
    return {found->second, shift};
}

// Named nodes and texts; the drawings between them would only be noise.
json tree(Pilot& pilot) {
    json nodes = json::array();
    pilot.stage().root().visit([&nodes](stage::Node& node) {
        const auto* field = dynamic_cast<stage::TextField*>(&node);
        if (node.name.empty() && field == nullptr)
            return;
        const stage::Rect box = node.bounds();
        json entry{{"path", node.name.empty() ? node.path() + ".(text)" : node.path()},
                   {"visible", node.shown()},
                   {"box", {std::lround(box.x), std::lround(box.y), std::lround(box.width), std::lround(box.height)}}};
        if (const auto* clip = dynamic_cast<stage::Clip*>(&node))
            entry["frame"] = clip->currentFrame();
        if (field != nullptr)
            entry["text"] = field->shownText();
        nodes.push_back(std::move(entry));
    });
    return nodes;
}

json heard(Pilot& pilot) {
    json sounds = json::array();
    for (const stage::Sound& sound : pilot.heard()) {
        sounds.push_back({{"name", sound.name}, {"file", sound.file}, {"seconds", sound.lengthMs / 1000}});
        if (!sound.text.empty())
            sounds.back()["text"] = sound.text;
    }
    return sounds;
}

void save(const QImage& image, const std::string& file) {
    if (!image.save(QString::fromStdString(file), "PNG"))
        throw std::runtime_error("cannot write " + file);
}

void perform(Pilot& pilot, Arguments& arguments, json& reply) {
    stage::Stage& stage = pilot.stage();
    const std::map<std::string, stage::Script> commands{
        {"run", [&] { pilot.run(arguments.next<double>()); }},
        {"click",
         [&] {
             arguments.numberFollows() ? pilot.click(arguments.point()) : pilot.click(arguments.next<std::string>());
         }},
        {"move", [&] { stage.movePointer(arguments.point()); }},
        {"press", [&] { stage.pressPointer(arguments.point()); }},
        {"release", [&] { stage.releasePointer(stage.pointer()); }},
        {"drag",
         [&] {
             const stage::Point from = arguments.point();
             pilot.drag(from, arguments.point());
         }},
        {"type", [&] { pilot.type(arguments.rest()); }},
        {"key", [&] { stage.pressKey(keyNamed(arguments.next<std::string>())); }},
        {"close", [&] { stage.requestClose(); }},
        {"debug",
         [&] {
             const auto state = arguments.next<std::string>();
             if (state != "on" && state != "off")
                 throw std::runtime_error("debug takes on or off");
             pilot.debug.toTerminal = state == "on";
         }},
        {"tree", [&] { reply["nodes"] = tree(pilot); }},
        {"heard", [&] { reply["sounds"] = heard(pilot); }},
        {"shot", [&] { save(pilot.shot(), arguments.rest()); }},
        {"solve", [&] { solve(pilot, arguments.next(0)); }},
        {"login", [&] { pilot.logIn(arguments.next<std::string>("demo")); }},
        {"open", [&] { pilot.open(arguments.next<std::string>()); }},
        {"until",
         [&] {
             const int frame = arguments.next<int>();
             pilot.runUntil([&] { return pilot.document() != nullptr && pilot.document()->currentFrame() >= frame; });
         }},
        {"sheet",
         [&] {
             const auto file = arguments.next<std::string>();
             const double seconds = arguments.next(4.0);
             save(contactSheet(pilot, seconds, arguments.next(0)), file);
         }},
    };
    const auto name = arguments.next<std::string>();
    const auto command = commands.find(name);
    if (command == commands.end())
        throw std::runtime_error("there is no command \"" + name + '"');
    if (pilot.window.hasQuit)
        throw std::runtime_error("the program has quit");
    command->second();
}

} // namespace

std::string runCommand(Pilot& pilot, const std::string& line) {
    json reply{{"ok", true}};
    try {
        Arguments arguments(line);
        perform(pilot, arguments, reply);
    } catch (const std::exception& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    const shell::ActivityDocument* document = pilot.document();
    reply["scene"] = pilot.scene();
    reply["document"] = document != nullptr ? json(document->documentPath()) : json();
    reply["frame"] = document != nullptr ? document->currentFrame() : pilot.shell().currentFrame();
    if (pilot.window.hasQuit)
        reply["quit"] = true;
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace tools
