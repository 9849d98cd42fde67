/*
 * Registers the clip classes for sliders, film players and dialogues with a page's builder. Each
 * reader takes what it needs from the prop once and returns a factory, which makes a new clip from
 * those values at every call. A dialogue file is first reduced to one timing, so that the
 * screenplay is built from the same three keys whether or not the file has timings.
 */
#include "pages/video/VideoClips.h"

#include "pages/video/DialogueClip.h"
#include "pages/video/Slider.h"
#include "pages/video/VideoPlayer.h"

namespace pages {
namespace {

using scenery::Builder;
using scenery::Data;

Builder::ClipFactory readSlider(const Data& prop) {
    return [length = prop["length"].number()] { return std::make_unique<Slider>(length); };
}

Builder::ClipFactory readPlayer(const Data& prop, const Builder& builder) {
    const stage::Point size = prop["screen"].point();
    const VideoPlayer::Settings settings{builder.library().film(prop["film"]), stage::Rect::around({}, size.x, size.y),
                                         prop.flag("autoplay", true)};
    return [settings] { return std::make_unique<VideoPlayer>(settings); };
}

// The file as it reads with one of its timings, if it has any.
Data withTiming(const Data& file, const std::string& name) {
    if (!file.find("timings"))
        return file;
    const Data timing = file["timings"][name];
    // The scenes are shared by all timings and only the marks differ: where `marks` gives `start`
    // as 40, "$start" in the scenes is filled with 40.
    const Data scenes = file["scenes"].filled([&](std::string_view mark) {
        const Data frame = timing["marks"].find(mark);
        return frame ? std::optional(frame) : std::nullopt;
    });
    return Data().with("frames", timing["frames"]).with("cues", timing["cues"]).with("scenes", scenes);
}

Builder::ClipFactory readDialogue(const Data& prop, const Builder& builder, stage::Clip& page) {
    const Data file = withTiming(builder.library().load("dialogues/" + prop["dialogue"].text()), prop["timing"].text());
    const scenery::Screenplay screenplay(
        file, builder, {.frames = file["frames"].integer(), .voices = stage::SoundRole::dialogue, .filmed = true});
    // Comes after the screenplay is built, since that is what takes the cues and scenes out of the
    // file.
    file.checkAllRead();
    // Keeps the page's address, not a copy, so the page must outlive the factory and its clips.
    // Without `resumes` the dialogue gets a null pointer and leaves the page alone.
    return [screenplay, resumed = prop.flag("resumes") ? &page : nullptr] {
        return std::make_unique<DialogueClip>(screenplay, resumed);
    };
}

} // namespace

void defineVideoClips(Builder& builder, stage::Clip& page) {
    builder.defineClip("Slider", readSlider);
    builder.defineClip("VideoPlayer", [&builder](const Data& prop) { return readPlayer(prop, builder); });
    builder.defineClip("DialogueClip", [&](const Data& prop) { return readDialogue(prop, builder, page); });
}

} // namespace pages
