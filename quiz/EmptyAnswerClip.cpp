/*
 * Reads a spoken reminder from data and returns a maker that builds its clip, with the speaker,
 * the words and the voice placed from frame 2 on and a rest on frame 1.
 */
#include "quiz/EmptyAnswerClip.h"

#include "scenery/Figure.h"
#include "scenery/Props.h"
#include "stage/Stage.h"

namespace quiz {

using scenery::Figure;

stage::Maker readEmptyAnswerClip(const scenery::Data& reminder, const scenery::Builder& builder) {
    constexpr int kFirstShown = 2;
    constexpr int kLeavingFrames = 12;
    const std::string speaker = reminder["speaker"].text();
    const std::vector<scenery::Data>& talks = reminder["talks"].items(2);
    const stage::FrameSpan turn{talks[0].integer(), talks[1].integer()};
    // The turn cannot begin on frame 1, where the clip rests. With `talks` of 2 and 50 the clip
    // has 62 frames, so the speaker stays for 12 more after falling silent.
    if (turn.from < kFirstShown || turn.to <= turn.from)
        reminder.fail("the speaker must start talking after frame 1, and stop later");
    const int frames = turn.to + kLeavingFrames;

    auto look = builder.widgetPlacements(
        "empty-answer",
        {{"speaker", reminder["speaker"]}, {"says", reminder["says"]}, {"bubble", reminder.find("bubble")}},
        {kFirstShown, frames});
    // The voice line is asked for with the length of the turn: 48 frames at a rate of 24 would be
    // 2000 ms.
    const double turnMs = (turn.to - turn.from) * 1000.0 / stage::kUsualFrameRate;
    const stage::Sound voice = builder.library().line(speaker, reminder["says"], turnMs);
    look.push_back({turn, scenery::sounding(voice, {stage::SoundRole::speech})});

    return [look, frames, turn, speaker] {
        auto clip = std::make_unique<stage::Clip>(frames);
        clip->name = "mensajeVacio";
        clip->place(look);
        clip->stopOnFrame(1);
        // The handlers hold a reference to the clip itself, which stays valid when the unique_ptr
        // is handed to the caller.
        for (const auto& cue : {std::pair{turn.from, Figure::kTalkingFrame}, {turn.to, Figure::kSilentFrame}})
            clip->onFrame(cue.first,
                          [&self = *clip, speaker, cue] { self.get<Figure>(speaker).gotoAndStop(cue.second); });
        return clip;
    };
}

} // namespace quiz
