/*
 * Runs typed questions on the blocks of QuizEngine, with the check for each block under the same
 * index in checks_. readQuestion() builds the checks, frame callbacks open the fields and set the
 * button's handler, and a press runs the current check and passes its verdict to the engine.
 */
#include "quiz/TypedQuiz.h"

#include "quiz/EmptyAnswerClip.h"
#include "quiz/Sentence.h"
#include "scenery/Screenplay.h"

namespace quiz {

using scenery::Data;

TypedQuiz::TypedQuiz(const shell::DocumentSource& source) : QuizEngine(source, "typed") {
    defineSentence(builder());
    const Data usualAsk = source.data["ask"];
    addQuestions(source.data, [&](const Data& question) { return readQuestion(question, usualAsk); });
    place({{blocks().front().setup, blocks().back().next - 1},
           readEmptyAnswerClip(source.data["reminder"], builder()),
           scenery::kBubbleLayer});
    for (std::size_t index = 0; index < blocks().size(); ++index) {
        // The blanks take keys as soon as they are on show; only the check waits for the question to stand still.
        onFrame(blocks()[index].setup, [this, index] { checks_[index].open(*this); });
        onFrame(blocks()[index].wait,
                [this] { get(check().button()).on(stage::Event::click, [this] { presionado(); }); });
    }
}

QuizEngine::Question TypedQuiz::readQuestion(const Data& question, const Data& usualAsk) {
    // Taken before emplace_back, the size is this question's own index, so questions must be read
    // in the order of their blocks, each once.
    const QuestionBlock& block = blocks()[checks_.size()];
    scenery::Parameters look = checks_.emplace_back(question, checks_.size() + 1).look();
    const Data ask = question.find("ask");
    look.insert({{"ask", ask ? ask : usualAsk}, {"beforeWait", Data::of(block.wait - 1)}});
    return {question["sentence"].text(), question["answer"].text(), "typed-question", look};
}

void TypedQuiz::presionado() {
    if (!atWaitFrame())
        return;
    const auto [outcome, texto] = check().run(*this);
    switch (outcome) {
    case TypedAnswerCheck::Outcome::empty: return;
    case TypedAnswerCheck::Outcome::right: check().close(*this); return answerRight();
    // run() has emptied the fields by now, so the answer travels on in `texto`.
    case TypedAnswerCheck::Outcome::wrong: check().close(*this); return answerWrong(texto);
    }
}

} // namespace quiz
