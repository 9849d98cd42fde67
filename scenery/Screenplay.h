// Stages a timeline's `cues`, `scenes` and `music`: backdrops, the cast, props, and lines with their bubbles.
// Any clip can be given one: a page, a quiz, a dialogue clip, a film.
#pragma once

#include "scenery/Builder.h"
#include "stage/Mixer.h"

namespace scenery {

// Speech bubbles lie in front of all that a document places on the usual layer.
inline constexpr int kBubbleLayer = 10;

class Screenplay {
public:
    // Sound starts no earlier than `firstSoundFrame`, since a document silences everything as it begins.
    struct Setting {
        int frames = 1;
        int firstSoundFrame = 1;
        stage::SoundRole voices = stage::SoundRole::speech;
        bool filmed = false; // lines are subtitles, and a scene is a cut: its people are there at once
    };
    // Whether the pupil has done the work that a scene marked `earned: true` praises or rewards. Asked as each of its
    // props comes in: without the work, the scene shows what its `otherwise` gives in its place (backdrop, cast, show,
    // front and lines; the backdrop and the cast are the scene's own unless it gives them). A timeline that cannot
    // answer has none, and refuses such a scene; so does a scene without an `otherwise`.
    using Earned = std::function<bool()>;

    Screenplay(const Data& data, const Builder& builder, Setting setting, Earned earned = {});

    int frames() const { return setting_.frames; }
    void stageOn(stage::Clip& clip) const { stageOn(clip, clip); }
    // With the bubbles or subtitles on a second clip, which runs in step with the first.
    void stageOn(stage::Clip& clip, stage::Clip& words) const;

private:
    // On entering `frame`, the speaker clip goes to `pose` and stops.
    struct Cue {
        int frame;
        std::string speaker;
        int pose;
        Data source;
    };
    struct Spoken {
        int frame;
        std::string speaker;
    };
    using Heads = std::map<std::string, stage::Point>; // the top of each head in a scene

    void readCues(const Data& cues);
    Heads readCast(const Data& cast, stage::FrameSpan span, const Heads& before, const Builder& builder);
    void readLines(const Data& lines, stage::FrameSpan span, const Heads& heads, const Builder& builder);
    Heads readScene(const Data& scene, const Data& inherited, stage::FrameSpan span, const Heads& before,
                    const Builder& builder);
    void onlyWhen(std::size_t firstPlacement, bool wasEarned);
    int endOfTurn(const std::string& speaker, int frame) const;
    void checkTurns(const Library& library) const;

    Setting setting_;
    Earned earned_;
    bool cuesItself_; // a film without cues: people talk with their hands while their line is on show
    std::vector<Cue> cues_;
    std::vector<Spoken> spoken_;
    std::vector<stage::Placement> placements_;
};

} // namespace scenery
