/*
 * Supplies the quiz engine with four-way choice questions and judges the clicks on their
 * alternatives. As the questions are added, readQuestion() checks each one and stores its option
 * texts and the place of the right one. A click on an answer clip reaches presionado(), which
 * compares places, shows the verdict on the clip and reports it to the engine. The stored entries
 * are looked up by the engine's idx(), so they must stay in the order of the questions.
 */
#include "quiz/ChoiceQuiz.h"

#include "stage/Stage.h"

#include <set>

namespace quiz {
namespace {

using scenery::Data;

// The frames of an answer clip. On its first it has not been chosen.
constexpr int kChosenRight = 2;
constexpr int kChosenWrong = 3;

// Compares addresses, not texts, to find the first element, so an equal text further on still gets
// its comma.
std::string joinedByCommas(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts)
        joined += (&text == &texts.front() ? "" : ",") + text;
    return joined;
}

} // namespace

ChoiceQuiz::ChoiceQuiz(const shell::DocumentSource& source) : QuizEngine(source, "choice") {
    builder().defineClip("AnswerClip", [this](const Data& prop) -> scenery::Builder::ClipFactory {
        const auto alternative = prop["letter"].choice<std::size_t>({{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}});
        return [this, alternative] {
            // The last frame's number serves as the clip's length, so a frame added after it would
            // need a new count here.
            auto clip = std::make_unique<Clip>(kChosenWrong);
            clip->stopOnEveryFrame();
            // The reference to the clip stays good after the return, because only the ownership
            // moves and not the clip itself.
            clip->on(stage::Event::click, [this, &self = *clip, alternative] { presionado(self, alternative); });
            return clip;
        };
    });
    addQuestions(source.data, [this](const Data& question) { return readQuestion(question); });
    place({{}, builder().widget("click-sound")});
}

QuizEngine::Question ChoiceQuiz::readQuestion(const Data& question) {
    const Data prompt = question["prompt"];
    const Data answer = question["answer"];
    const Data say = question.find("say");
    const std::vector<Data>& options = question["options"].items(kAlternatives);
    const std::vector<std::string> texts = question["options"].texts();
    const auto right = std::ranges::find(texts, answer.text());
    if (right == texts.end())
        answer.fail("the answer \"" + answer.text() + "\" is not among the options");
    // A set drops duplicates, so fewer than four left means a repeat. With the answer given twice,
    // only its first place would count as right, and a click on the other would be judged wrong.
    if (std::set(texts.begin(), texts.end()).size() != kAlternatives)
        question.fail("two options are the same");

    builder().library().noteChoices(question["options"]);

    // Exactly one entry is added per question. With the options red, blue, green and grey and the
    // answer green, the right index is 2.
    respuestas_.push_back({texts, static_cast<std::size_t>(right - texts.begin())});
    return {prompt.text(),
            answer.text(),
            "choice-question",
            {{"prompt", prompt},
             {"say", say ? say : prompt},
             {"A", options[0]},
             {"B", options[1]},
             {"C", options[2]},
             {"D", options[3]}}};
}

void ChoiceQuiz::presionado(Clip& answerClip, std::size_t alternative) {
    // Leaves before the sound and the frame change, so a click that the engine does not take has
    // no effect at all.
    if (!takesAnswer())
        return;
    get<Clip>("sonidoboton").restart();
    stage::DebugOutput& debug = stage().ports().debug;
    if (alternative == rightIndex()) {
        answerClip.gotoAndStop(kChosenRight);
        answerRight();
        debug.write("nextBien -->" + nextBien());
    } else {
        answerClip.gotoAndStop(kChosenWrong);
        // The engine is given the chosen option's text, not its letter; a right answer needs none.
        answerWrong(respuestas_[idx()].texts[alternative]);
        debug.write("idx -->" + std::to_string(idx()));
        debug.write("respuesta -->" + joinedByCommas(respuestaUsuario()));
        debug.write("nextMal -->" + nextMal());
    }
}

} // namespace quiz
