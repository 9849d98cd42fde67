/*
 * Looks up every sound of the file once, at construction, and plays it later by name on behalf of
 * the owner, which must outlive this object.
 */
#include "games/runners/RunnerSounds.h"

#include "stage/Stage.h"

namespace games {

RunnerSounds::RunnerSounds(stage::Node& owner, const scenery::Data& sounds, const scenery::Library& library)
    : owner_(owner) {
    for (const auto& [name, entry] : sounds.entries()) {
        // The key alone decides: an entry with `music` loops in the music role, even if it also
        // has `sound`.
        const bool loops = static_cast<bool>(entry.find("music"));
        entries_[name] = {library.sound(entry[loops ? "music" : "sound"]),
                          {.role = loops ? stage::SoundRole::music : stage::SoundRole::effect,
                           .offsetMs = entry.number("offset", 0),
                           .loop = loops,
                           .volume = entry.number("volume", 1)}};
    }
}

stage::ChannelId RunnerSounds::play(std::string_view name) const {
    const auto found = entries_.find(name);
    // An unknown name gives channel 0 and leaves the mixer alone.
    return found != entries_.end() ? owner_.stage().mixer().play(owner_, found->second.sound, found->second.playback)
                                   : 0;
}

} // namespace games
