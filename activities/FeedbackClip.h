// Right or wrong feedback. It waits on frame 1, plays when it is started, and may move its page at its end.
#pragma once

#include "pages/frame/LessonPage.h"

namespace activities {

class FeedbackClip : public stage::Clip {
public:
    enum class Rest { atEnd, atStart };

    FeedbackClip(
        int endFrame, Rest rest, stage::Script ended = [] {});

    // The same, but its end does nothing once the page has left the frame on which the feedback was started: it
    // belongs to one question, and must not move the next.
    static std::unique_ptr<FeedbackClip> forQuestion(const stage::Clip& page, int endFrame, Rest rest,
                                                     stage::Script movePage);
};

// A verdict that begins stands in front of the verdicts beside it that still play, feedback and voice clips alike: as
// its line silences theirs, where they share a place it covers them whole, while they play on to their end.
void standInFrontOfVerdicts(stage::Clip& verdict);

// The two classes that all documents share. One plays the page on; the other sends it to its `retorno`, if any.
inline constexpr int kFeedbackBienEnd = 54;
inline constexpr int kFeedbackMalEnd = 97;
std::unique_ptr<FeedbackClip> feedbackBien(pages::LessonPage& page, int endFrame = kFeedbackBienEnd);
std::unique_ptr<FeedbackClip> feedbackMal(pages::LessonPage& page);

} // namespace activities
