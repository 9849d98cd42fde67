/*
 * Clips that rest on frame 1, play a verdict from kStartFrame to their end frame, and then run a
 * script. As one starts, it moves in front of the sibling verdicts that are still playing. The
 * form for questions also notes the page's frame at its start and compares it at its end, so that
 * a late ending cannot move a page that has gone on.
 */
#include "activities/FeedbackClip.h"

#include "activities/ClipActions.h"
#include "activities/VoiceClip.h"

#include <algorithm>

namespace activities {

void standInFrontOfVerdicts(stage::Clip& verdict) {
    const stage::Node* parent = verdict.parent();
    if (parent == nullptr)
        return;
    const auto& siblings = parent->children();
    const auto playingVerdict = [](const std::unique_ptr<stage::Node>& node) {
        const auto* clip = dynamic_cast<const stage::Clip*>(node.get());
        return clip != nullptr && clip->playing() &&
               (dynamic_cast<const FeedbackClip*>(clip) != nullptr || dynamic_cast<const VoiceClip*>(clip) != nullptr);
    };
    const auto own = std::ranges::find(siblings, &verdict, &std::unique_ptr<stage::Node>::get);
    // Searches from the front down to, but not including, the verdict itself. If none plays there,
    // the result's base() is own + 1, so base() - 1 is own and nothing moves.
    const auto frontmost = std::find_if(siblings.rbegin(), std::make_reverse_iterator(own + 1), playingVerdict);
    if (frontmost.base() - 1 != own)
        verdict.moveToIndex(static_cast<std::size_t>(frontmost.base() - 1 - siblings.begin()));
}

FeedbackClip::FeedbackClip(int endFrame, Rest rest, stage::Script ended) : Clip(endFrame) {
    stopOnFrame(1);
    onFrame(kStartFrame, [this] { standInFrontOfVerdicts(*this); });
    onFrame(endFrame, [this, rest, ended = std::move(ended)] {
        // The clip comes to rest before the script runs.
        gotoAndStop(rest == Rest::atStart ? 1 : totalFrames());
        ended();
    });
}

std::unique_ptr<FeedbackClip> FeedbackClip::forQuestion(const stage::Clip& page, int endFrame, Rest rest,
                                                        stage::Script movePage) {
    // Shared by the two scripts below: the start writes it, the end reads it. Feedback started on
    // page frame 20 does nothing if the page stands on 21 when it ends.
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
