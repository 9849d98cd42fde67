// The whole program without a window, on a virtual clock, worked by pointer and keys as a pupil would.
// Whatever cannot be done throws std::runtime_error.
#pragma once

#include "desktop/Films.h"
#include "desktop/NetworkHttp.h"
#include "desktop/Program.h"
#include "desktop/SeededRandom.h"
#include "desktop/Typeface.h"
#include "tools/pilot/StandinProcess.h"
#include "tools/pilot/VirtualPorts.h"
#include "tools/pilot/Wire.h"

#include <QImage>

namespace desktop {
class Painter;
}

namespace tools {

struct PilotSettings {
    std::string locator{}; // none: a stand-in of its own
    std::string trustFile{};
    std::uint32_t seed = 1;
    std::filesystem::path data = desktop::dataFolder();
};

// The unit menu's button for a document, as "U4/L3P2".
std::string moduleButtonFor(const std::string& path);

class Pilot {
public:
    explicit Pilot(const PilotSettings& settings = {});
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;
    ~Pilot();

    // Time stands still while a request is out.
    void run(double seconds);
    void runFrames(int frames);
    // Runs frame by frame until the condition holds.
    void runUntil(const std::function<bool()>& condition, double mostSeconds = 300);
    // Called around each step of time: where a benchmark starts its watch, and where it paints.
    stage::Script beforeStep = [] {};
    stage::Script afterStep = [] {};

    // A node is named by the end of its instance path; of several, the frontmost that is shown.
    stage::Node* find(std::string_view pathEnd);
    template <class T = stage::Node>
    T& get(std::string_view pathEnd) {
        if (T* node = dynamic_cast<T*>(find(pathEnd)))
            return *node;
        throw std::runtime_error("nothing of that kind on show is called \"" + std::string(pathEnd) + '"');
    }
    int frameOf(std::string_view pathEnd) { return get<stage::Clip>(pathEnd).currentFrame(); }
    std::string textOf(std::string_view pathEnd);
    // Whether a text that can be seen contains these words.
    bool shows(std::string_view words);

    // A point at which the pointer reaches the node, if there is one; else its middle.
    stage::Point aimAt(const stage::Node& node);
    void click(std::string_view pathEnd) { click(get(pathEnd)); }
    void click(const stage::Node& node) { click(aimAt(node)); }
    void click(stage::Point point);
    void drag(stage::Point from, stage::Point to);
    void type(std::string_view text) { stage().typeText(text); }
    void key(stage::Key key) { stage().pressKey({key}); }
    // A key held down: its press, then the presses that the keyboard sends again while it is held.
    void holdKey(stage::Key key, int repeats) {
        stage().pressKey({key});
        for (int repeat = 0; repeat < repeats; ++repeat)
            stage().pressKey({.key = key, .repeat = true});
    }

    // Short cuts, each from wherever the one before it ends.
    void typeLogin(const std::string& user, const std::string& password);
    void logIn(const std::string& user = "demo"); // the stand-in's pupils have their name as their password
    void openUnitMenu();
    // Logs in if need be, and runs until that document, as "U4/L3P2", stands on its first frame.
    void open(const std::string& path);

    QImage shot(QSize size = {980, 560});
    // A small picture of the stage, kept up to date by repainting only what changed since the last glance: cheap
    // enough to look at every frame.
    const QImage& glance();
    std::vector<stage::Sound> heard() { return std::exchange(sound.started, {}); }

    stage::Stage& stage() { return program_.stage(); }
    shell::CourseShell& shell() { return program_.shell(); }
    const scenery::Library& library() const { return program_.library(); }
    const desktop::Typeface& typeface() const { return typeface_; }
    std::string scene() { return shell().currentScene(); }
    shell::ActivityDocument* document() { return shell().host().document(); }
    std::string documentPath() { return document() != nullptr ? document()->documentPath() : std::string(); }
    const StandinProcess& standin() const { return *standin_; }
    Wire& wire() { return wire_; }

    VirtualClock clock;
    VirtualSound sound{&clock};
    VirtualStorage storage;
    VirtualWindow window;
    VirtualDebugOutput debug;

private:
    std::unique_ptr<StandinProcess> standin_;
    desktop::SeededRandom random_;
    desktop::NetworkHttp network_;
    Wire wire_{network_};
    desktop::InstantFilms films_;
    desktop::Typeface typeface_;
    desktop::Program program_;
    std::unique_ptr<desktop::Painter> glancer_;
};

} // namespace tools
