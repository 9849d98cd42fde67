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

// How often each list of takes has been shown, by its place in the content: all uses of a widget share their turn.
using Turns = std::map<std::string, std::size_t>;

// While `startPraise` starts the praise of a thing found again, what comes on stage in it says what it said last.
bool saidAgain = false;

Builder::ClipFactory readInTurn(const Data& prop, const Builder& builder, const std::shared_ptr<Turns>& turns) {
    std::vector<stage::Placement> takes = builder.placements(prop["takes"]);
    if (takes.empty())
        prop.fail("there must be at least one take");
    return [takes = std::move(takes), turns, place = prop.where()] {
        std::size_t& shown = (*turns)[place];
        if (!saidAgain || shown == 0)
            ++shown;
        auto clip = std::make_unique<stage::Clip>();
        clip->place(takes[(shown - 1) % takes.size()]);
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
    builder.defineClip("InTurn", [&builder, turns = std::make_shared<Turns>()](const Data& prop) {
        return readInTurn(prop, builder, turns);
    });
}

void startPraise(const stage::Node& page, std::string_view name, bool foundAgain) {
    saidAgain = foundAgain;
    startClip(page, name);
    saidAgain = false;
}

} // namespace activities
