#include "tools/film/Studio.h"

#include "desktop/Brush.h"
#include "desktop/Films.h"
#include "desktop/SeededRandom.h"
#include "tools/pilot/VirtualPorts.h"
#include "tools/sound/Files.h"
#include "tools/sound/Stamp.h"

#include <set>

namespace tools {
namespace {

// Sums up all that is drawn and sounded, and notes the files that it comes from.
class Rehearsal : public stage::Canvas {
public:
    void watch(const stage::Node& node) {
        if (!node.visible)
            return;
        const auto [a, b, c, d, x, y] = node.transform();
        note(a, b, c, d, x, y, node.alpha * node.flourish.alpha);
        node.draw(*this);
        for (const auto& child : node.children())
            watch(*child);
    }

    void listen(const VirtualSound& sound) {
        for (const auto& [id, channel] : sound.channels) {
            note(channel.sound.name, channel.offsetMs, channel.volume);
            files_.insert(channel.sound.file);
        }
    }

    std::string stamp() const {
        std::string stamp = std::to_string(hash_);
        for (const std::string& file : files_)
            stamp = stampOf({stamp, readFile(file)});
        return stamp;
    }

private:
    template <class... Values>
    void note(const Values&... values) {
        hash_ = qHashMulti(hash_, std::hash<Values>{}(values)...);
    }

    void draw(const stage::Art& art) override {
        note(desktop::fingerprint(art));
        if (const auto* picture = std::get_if<stage::PictureArt>(&art))
            files_.insert(picture->file);
    }

    std::size_t hash_ = 0;
    std::set<std::string> files_;
};

} // namespace

void playThrough(const FilmScript& script, stage::SoundOutput& sound,
                 const std::function<void(stage::Stage&)>& onFrame) {
    VirtualClock clock;
    desktop::SeededRandom random(1);
    NoNetwork network;
    VirtualStorage storage;
    VirtualWindow window;
    desktop::InstantFilms films;
    VirtualDebugOutput debug;
    stage::Stage stage({clock, random, network, sound, storage, window, films, debug});
    stage.root().add(script.perform());
    for (int frame = 1; frame <= script.frames(); ++frame) {
        onFrame(stage);
        clock.now = frame * 1000.0 / stage::kUsualFrameRate;
        stage.advance();
    }
}

std::string stampOf(const FilmScript& script) {
    Rehearsal rehearsal;
    VirtualSound sound;
    playThrough(script, sound, [&](stage::Stage& stage) {
        rehearsal.watch(stage.root());
        rehearsal.listen(sound);
    });
    return rehearsal.stamp();
}

} // namespace tools
