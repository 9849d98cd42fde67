// Page 6 of lessons 5 and 8: typed questions beside a film or a dialogue. Tries are unlimited, and none is recorded.
//
//   asking     the first and the last frame on which a question is on show
//   task       what to write, shown with every question
//   reminder   see EmptyAnswerClip.h
//   questions  each with its `wait` point, what to `ask`, a `picture` with its `dye`, and the keys that
//              TypedAnswerCheck.h lists
#pragma once

#include "activities/ClipKinds.h"
#include "pages/frame/LessonPage.h"
#include "quiz/TypedAnswerCheck.h"

#include <set>

namespace quiz {

class TypedPage : public pages::LessonPage {
public:
    explicit TypedPage(const shell::DocumentSource& source);

    // That of the question at whose wait point the page stands, if any.
    const TypedAnswerCheck* waitingCheck() const;

private:
    // Every question, answered rightly by the pupil.
    bool givesWork() const override { return true; }
    bool workDone() const override { return answered_.size() == checks_.size(); }
    void addQuestions(const scenery::Data& data, stage::FrameSpan asking);
    void presionado();

    activities::Praise praise_;
    std::map<int, TypedAnswerCheck> checks_; // by wait point
    std::set<int> answered_;                 // by wait point, since the page last came to each
};

} // namespace quiz
