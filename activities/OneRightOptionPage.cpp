#include "activities/OneRightOptionPage.h"

#include "activities/ClickBlocker.h"
#include "activities/ClipActions.h"

namespace activities {

OneRightOptionPage::OneRightOptionPage(const shell::DocumentSource& source) : QuestionStopPage(source) {
    if (!source.data["answerParts"].find("right"))
        source.data["answerParts"].fail("the right option needs an answer part, whose end moves the page");
    for (const Question& question : questions()) {
        if (const scenery::Data puzzle = question.data.find("builds"))
            puzzles_[question.number] = puzzle.text();
    }
    stageQuestions(source.data);
}

OptionClip::Actions OneRightOptionPage::actionsOf(const Question& question, const std::string& word) {
    if (!question.isRight(word))
        return {.chosen = [this] { startClip(*this, "respuestaMal_mc"); }};
    return {.chosen = [this, &question] { acceptAnswer(question); }, .ended = [this, &question] { finish(question); }};
}

void OneRightOptionPage::acceptAnswer(const Question& question) {
    closeQuestion();
    startClip(*this, "loc_buena");
    if (Node* wrong = find("alternativaMala"))
        wrong->visible = false;
    if (Node* heard = find("frase"))
        heard->visible = true;
    setClip(*this, "bloqueaBotones_mc", ClickBlocker::kOn);
    if (const auto puzzle = puzzles_.find(question.number); puzzle != puzzles_.end())
        stepClip(*this, puzzle->second);
}

void OneRightOptionPage::finish(const Question& question) {
    stepClip(*this, "estrellas_mc");
    if (standsAt(question))
        play();
}

} // namespace activities
