/*
 * Answers a right click at once by closing the question, starting the praise and changing the
 * props around it, but leaves the page where it is. The end of the option's answer part then adds
 * the star and plays the page on. A wrong option only starts its feedback.
 */
#include "activities/OneRightOptionPage.h"

#include "activities/ClickBlocker.h"
#include "activities/ClipActions.h"
#include "activities/ClipKinds.h"

#include <memory>
#include <utility>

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

// The right option may be clicked again while its answer part plays, which starts it and the praise over; the star
// and the piece that it earns come once all the same.
OptionClip::Actions OneRightOptionPage::actionsOf(const Question& question, const std::string& word) {
    if (!question.isRight(word))
        return {.chosen = [this] { startClip(*this, "respuestaMal_mc"); }};
    // Both once() wrappers are made here with the actions, not inside the scripts, so they
    // remember across clicks what has been given.
    return {.chosen =
                [this, &question, build = once([this, &question] { buildPuzzle(question); }),
                 praised = std::make_shared<bool>(false)] {
                    acceptAnswer(std::exchange(*praised, true));
                    build();
                },
            .ended =
                [this, &question, star = once([this] { stepClip(*this, "estrellas_mc"); })] {
                    star();
                    // The star counts even if the page has left the question, but a late end must
                    // not move the page from wherever it stands now.
                    if (standsAt(question))
                        play();
                }};
}

void OneRightOptionPage::acceptAnswer(bool again) {
    closeQuestion();
    praise().start(*this, "loc_buena", again);
    // A page may lack either of these props; find() then gives null and the step is skipped.
    if (Node* wrong = find("alternativaMala"))
        wrong->visible = false;
    if (Node* heard = find("frase"))
        heard->visible = true;
    setClip(*this, "bloqueaBotones_mc", ClickBlocker::kOn);
}

void OneRightOptionPage::buildPuzzle(const Question& question) {
    if (const auto puzzle = puzzles_.find(question.number); puzzle != puzzles_.end())
        stepClip(*this, puzzle->second);
}

} // namespace activities
