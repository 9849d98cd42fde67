// A lesson page that asks its questions one after another, and is moved on by their clips. Its keys:
//
//   waits, shown   the wait points, and the frames `before` and `after` its own on which a question is on show
//   questions      see Question.h; one may also `show` props of its own
//   layout         the props of every question. In them $options stands for its options, each of which becomes a
//                  `clip: Option` with its `word`; $number for its number; $passed for the frame after its wait
//                  point; and any other $name for that key of the question
//   answerParts    the end frame of the `right` and of the `wrong` options, or a list that they take in turn;
//                  without one they are of the direct form
//   front          props that lie in front of the questions: feedback, counters and rewards
//
// The play button moves the page on past a question that nobody has answered. What the page shows after a question
// only for an answer, as praise or the answer itself, stands in a `clip: Earned`: its `show` from frame 2 comes
// only when the pupil answered the question that the page passed last. A scene marked `earned` needs every question
// that the page has passed answered by the pupil.
#pragma once

#include "activities/ClipKinds.h"
#include "activities/OptionClip.h"
#include "activities/Question.h"
#include "pages/frame/LessonPage.h"

#include <set>

namespace activities {

// Options take clicks only while their question is open: once it is answered, only the right options found.
class QuestionStopPage : public pages::LessonPage {
protected:
    explicit QuestionStopPage(const shell::DocumentSource& source);
    QuestionStopPage(const shell::DocumentSource& source, const std::vector<Question::Frames>& frames);

    // Stages the scenes and the questions. A kind of page calls it once, after defining its clip classes.
    void stageQuestions(const scenery::Data& data);

    // What one new instance of an option does.
    virtual OptionClip::Actions actionsOf(const Question& question, const std::string& word) = 0;
    virtual int endFrameOf(const Question&, const std::string& /*word*/, int usual) const { return usual; }

    const std::vector<Question>& questions() const { return questions_; }
    bool standsAt(const Question& question) const { return question.frames.open.contains(currentFrame()); }
    // The pupil has answered the question on show, and has earned what follows it.
    void closeQuestion();
    const Praise& praise() const { return praise_; }

private:
    struct AnswerParts {
        std::vector<int> ends;
        std::size_t taken = 0;

        int next() { return ends[taken++ % ends.size()]; }
    };

    static AnswerParts readAnswerParts(const scenery::Data& ends);
    void stageQuestion(const Question& question, const scenery::Data& layout);
    scenery::Builder::ClipFactory readOption(const Question& question, const scenery::Data& prop);
    void enableOptions(bool enable);
    bool givesWork() const override { return true; }
    bool workDone() const override;
    bool answeredLastPassed() const;
    bool passed(const Question& question) const;

    Praise praise_;
    std::vector<Question> questions_;
    std::set<int> answered_; // by number, since the page last came to each
    AnswerParts rightParts_;
    AnswerParts wrongParts_;
};

} // namespace activities
