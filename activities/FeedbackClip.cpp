#include "activities/FeedbackClip.h"

#include "activities/ClipActions.h"

namespace activities {

FeedbackClip::FeedbackClip(int endFrame, Rest rest, stage::Script ended) : Clip(endFrame) {
    stopOnFrame(1);
    onFrame(endFrame, [this, rest, ended = std::move(ended)] {
        gotoAndStop(rest == Rest::atStart ? 1 : totalFrames());
        ended();
    });
}

std::unique_ptr<FeedbackClip> FeedbackClip::forQuestion(const stage::Clip& page, int endFrame, Rest rest,
                                                        stage::Script movePage) {
    struct Start {
        int frame = 0;
        bool waiting = false; // the page stood at its question
    };
    const auto start = std::make_shared<Start>();
    auto feedback = std::make_unique<FeedbackClip>(endFrame, rest, [&page, start, movePage = std::move(movePage)] {
        if (page.currentFrame() == start->frame)
            movePage();
    });
    feedback->onFrame(kStartFrame, [&page, start] { *start = {page.currentFrame(), !page.playing()}; });
    // The play button that passes the question takes its feedback away too, so that no praise or "Try again" stands
    // under the next question.
    FeedbackClip& clip = *feedback;
    for (int frame = kStartFrame + 1; frame < endFrame; ++frame) {
        feedback->onFrame(frame, [&page, &clip, start, rest] {
            if (start->waiting && page.currentFrame() != start->frame)
                clip.gotoAndStop(rest == Rest::atStart ? 1 : clip.totalFrames());
        });
    }
    return feedback;
}

std::unique_ptr<FeedbackClip> feedbackBien(pages::LessonPage& page, int endFrame) {
    return FeedbackClip::forQuestion(page, endFrame, FeedbackClip::Rest::atEnd, [&page] { page.play(); });
}

std::unique_ptr<FeedbackClip> feedbackMal(pages::LessonPage& page) {
    return FeedbackClip::forQuestion(page, kFeedbackMalEnd, FeedbackClip::Rest::atStart,
                                     [&page] { page.gotoAndPlay(page.retorno); });
}

} // namespace activities
