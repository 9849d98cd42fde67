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
    const auto startedOn = std::make_shared<int>();
    auto feedback = std::make_unique<FeedbackClip>(endFrame, rest, [&page, startedOn, movePage = std::move(movePage)] {
        if (page.currentFrame() == *startedOn)
            movePage();
    });
    feedback->onFrame(kStartFrame, [&page, startedOn] { *startedOn = page.currentFrame(); });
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
