#include "activities/ClipKinds.h"

#include "activities/ClickBlocker.h"
#include "activities/ClipActions.h"
#include "activities/FeedbackClip.h"
#include "activities/RewardDisplay.h"
#include "activities/VoiceClip.h"

namespace activities {
namespace {

using scenery::Builder;
using scenery::Data;

} // namespace

struct Praise::Turns {
    // How often each list of takes has been shown, by its place in the content: all uses of a widget share their turn.
    std::map<std::string, std::size_t> shown;
    // While the praise of a thing found again is started, what comes on stage in it says what it said last.
    bool again = false;
};

namespace {

Builder::ClipFactory readInTurn(const Data& prop, const Builder& builder, const std::shared_ptr<Praise::Turns>& turns) {
    std::vector<stage::Placement> takes = builder.placements(prop["takes"]);
    if (takes.empty())
        prop.fail("there must be at least one take");
    return [takes = std::move(takes), turns, place = prop.where()] {
        std::size_t& shown = turns->shown[place];
        if (!turns->again || shown == 0)
            ++shown;
        auto clip = std::make_unique<stage::Clip>();
        clip->place(takes[(shown - 1) % takes.size()]);
        return clip;
    };
}

} // namespace

Praise defineClipKinds(Builder& builder, pages::LessonPage& page) {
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
    auto turns = std::make_shared<Praise::Turns>();
    builder.defineClip("InTurn", [&builder, turns](const Data& prop) { return readInTurn(prop, builder, turns); });
    return Praise(std::move(turns));
}

void Praise::start(const stage::Node& page, std::string_view name, bool foundAgain) const {
    turns_->again = foundAgain;
    startClip(page, name);
    turns_->again = false;
}

} // namespace activities
