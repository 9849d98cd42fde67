// Rounds that loop until their right pictures are found. A right picture shows its word in a `clip: Word`, which
// steps the counter `avanza`; the last word of a round steps `premio_estrella_mc` and jumps to the next round.
//
// In place of `waits` it has `rounds`, each with its first frame `from`, the frame at which it `asks` by starting
// `audio_pregunta<k>_mc`, its last frame `to`, the label to which it then `loops`, and the label that comes `next`.
#pragma once

#include "activities/QuestionStopPage.h"

namespace activities {

class ListeningHuntPage : public QuestionStopPage {
public:
    explicit ListeningHuntPage(const shell::DocumentSource& source);

private:
    OptionClip::Actions actionsOf(const Question& question, const std::string& word) override;
    // Returns what the counter does when the round is won.
    stage::Script scriptRound(const Question& question, const scenery::Data& round);
    scenery::Builder::ClipFactory readWord(const scenery::Data& prop);

    std::map<std::string, std::string> wordClips_; // instance names, by word
};

} // namespace activities
