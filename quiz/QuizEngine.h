// The timeline that all quizzes run. A kind of quiz adds how a question is shown and answered.
//
//   start frame, intro, the questions, final frame, result frame, review pages, closing stretch, exit frame
//
// The file gives `cues` and `scenes` for the intro and the closing stretch, and:
//   title, lesson  the tag in the corner, and whose color it has
//   code, step     the page code, and the name under which the time is reported
//   host           who stands by the questions and reads them out
//   frames         `first` (the first question), `final`, `result`, `review` (its first page) and `exit`
//   review         how many rows each review page has
//   questions      each with a `picture` or a list of props to `show`, and the keys of its kind; a `voice` from
//                  the cast says the question in the host's place, as one that it shows says "my" or "our"
#pragma once

#include "quiz/EvaluationSubmission.h"
#include "quiz/QuestionBlock.h"
#include "shell/api/ActivityDocument.h"

namespace quiz {

class QuizEngine : public shell::ActivityDocument {
public:
    // The question on show, from 0.
    std::size_t idx() const { return idx_; }
    bool atWaitFrame() const { return currentFrame() == blocks_[idx_].wait; }
    // Not while its answers are being sent or wait for a retry: leaving would lose them.
    bool mayBeLeft() const override { return !submission_ || !submission_->holdsAnswers(); }

protected:
    struct Question {
        std::string titulo;
        std::string respuesta; // the expected answer
        std::string widget;
        scenery::Parameters look; // besides n, count, host, voice and show, which every question's widget gets
    };
    using QuestionReader = std::function<Question(const scenery::Data& question)>;

    // `pace` names a list of content/quiz-pace.yaml.
    QuizEngine(const shell::DocumentSource& source, const std::string& pace);

    // A kind calls it once, after defining its clip classes.
    void addQuestions(const scenery::Data& data, const QuestionReader& read);
    const std::vector<QuestionBlock>& blocks() const { return blocks_; }

    // From a question's set-up frame until its verdict.
    bool takesAnswer() const;
    void answerRight();
    void answerWrong(const std::string& answer);

    // The labels of the right and the wrong frame of the question on show.
    std::string nextBien() const;
    std::string nextMal() const;
    // For each question its wrong answer, if it had one.
    const std::vector<std::string>& respuestaUsuario() const { return respuestaUsuario_; }

private:
    void addBlock(std::size_t index);
    void start();
    void setUp(std::size_t index);
    void record(const std::string& answer, const char* verdict);
    void showVerdict(bool right);
    void submit();
    void unloader();
    void exitToMenu();

    std::string pageCode_;
    std::string nombrepaso_;
    std::vector<QuestionBlock> blocks_;

    shell::ModuleContext module_; // as it stood at the start frame
    std::optional<Chronometer> chronometer_;
    AnswerRecords records_;
    std::size_t idx_ = 0;
    std::vector<std::string> respuestaUsuario_;
    std::optional<double> lastVerdictAt_;
    std::optional<EvaluationSubmission> submission_;
};

} // namespace quiz
