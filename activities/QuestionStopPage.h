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
#pragma once

#include "activities/OptionClip.h"
#include "activities/Question.h"
#include "pages/frame/LessonPage.h"

namespace activities {

// Options take clicks only while their question is open and unanswered.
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
    void closeQuestion() { enableOptions(false); }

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

    std::vector<Question> questions_;
    AnswerParts rightParts_;
    AnswerParts wrongParts_;
};

} // namespace activities
