#include "activities/ClipKinds.h"

#include "activities/ClickBlocker.h"
#include "activities/FeedbackClip.h"
#include "activities/RewardDisplay.h"
#include "activities/VoiceClip.h"

namespace activities {
namespace {

using scenery::Builder;
using scenery::Data;

Builder::ClipFactory readInTurn(const Data& prop, const Builder& builder) {
    std::vector<stage::Placement> takes = builder.placements(prop["takes"]);
    if (takes.empty())
        prop.fail("there must be at least one take");
    return [takes = std::move(takes), turn = std::make_shared<std::size_t>()] {
        auto clip = std::make_unique<stage::Clip>();
        clip->place(takes[(*turn)++ % takes.size()]);
        return clip;
    };
}

} // namespace

void defineClipKinds(Builder& builder, pages::LessonPage& page) {
    builder.defineClip("feedbackBien", [&page](const Data& prop) -> Builder::ClipFactory {
        return [&page, end = prop.integer("end", kFeedbackBienEnd)] { return feedbackBien(page, end); };
    });
    builder.defineClip("feedbackMal", [&page] { return feedbackMal(page); });
    builder.defineClip("FeedbackClip", [](const Data& prop) -> Builder::ClipFactory {
        return
            [end = prop["end"].integer()] { return std::make_unique<FeedbackClip>(end, FeedbackClip::Rest::atStart); };
    });
    builder.defineClip("ClickBlocker", [] { return std::make_unique<ClickBlocker>(); });
    builder.defineClip("RewardDisplay", [](const Data& prop) -> Builder::ClipFactory {
        return [count = prop["count"].integer()] { return std::make_unique<RewardDisplay>(count); };
    });
    builder.defineClip("VoiceClip", [&builder](const Data& prop) { return VoiceClip::read(prop, builder); });
    builder.defineClip("InTurn", [&builder](const Data& prop) { return readInTurn(prop, builder); });
}

} // namespace activities
