// The clip classes that the content of any activity page or game may name. content/widgets/activities.yaml has
// their looks.
//
//   feedbackBien    plays the page on at its `end`, 54 unless given
//   feedbackMal     sends the page to its `retorno` at frame 97
//   FeedbackClip    only rewinds at its `end`
//   ClickBlocker
//   RewardDisplay   `count`: the most that it shows
//   VoiceClip       see VoiceClip.h
//   InTurn          shows the next of its `takes` each time it comes on stage, so that praise varies; in praise of a
//                   thing found again (`Praise::start`), it shows the take it showed last
#pragma once

#include "pages/frame/LessonPage.h"

namespace activities {

// Starts a page's praise, whose `InTurn` takes vary from one praise to the next.
class Praise {
public:
    // Plays it from frame 2, as `startClip` does. For a thing found again its praise comes again in the words that the
    // last praise said, since nothing new was found.
    void start(const stage::Node& page, std::string_view name, bool foundAgain) const;

    struct Turns;

private:
    friend Praise defineClipKinds(scenery::Builder& builder, pages::LessonPage& page);
    explicit Praise(std::shared_ptr<Turns> turns) : turns_(std::move(turns)) {}

    std::shared_ptr<Turns> turns_;
};

// For a page's constructor, before it stages its scenes. What it gives starts the page's praise.
Praise defineClipKinds(scenery::Builder& builder, pages::LessonPage& page);

} // namespace activities
