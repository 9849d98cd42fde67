/*
 * Turns one typed question into blanks with field names and accepted spellings, then opens, reads
 * and closes the fields of those names in a document. The object holds names rather than fields,
 * so each call looks them up anew and the document must have them by then. The host calls open()
 * as the question appears, run() when its button is pressed, and close() after a verdict that ends
 * the tries.
 */
#include "quiz/TypedAnswerCheck.h"

#include "stage/Clip.h"
#include "stage/InputField.h"
#include "stage/Stage.h"

namespace quiz {
namespace {

using scenery::Data;
using stage::InputField;

// Parts the answer at one dash at most, so the result has one or two words and never none; open()
// and run() rely on that when they take the front blank.
std::vector<std::string> wordsOf(const std::string& answer) {
    for (const std::string_view dash : {" – ", " - "}) {
        if (const std::size_t place = answer.find(dash); place != std::string::npos)
            return {answer.substr(0, place), answer.substr(place + dash.size())};
    }
    return {answer};
}

} // namespace

TypedAnswerCheck::TypedAnswerCheck(const Data& question, std::size_t number)
    : button_("check" + std::to_string(number) + "_btn") {
    const Data spelling = question.find("spelling");
    const Spelling rule =
        spelling ? spelling.choice<Spelling>({{"word", Spelling::word}, {"number", Spelling::number}}) : Spelling::word;
    const std::vector<std::string> words = wordsOf(question["answer"].text());
    const Data hint = question.find("hint");
    const Data hints = !hint || hint.isList() ? hint : Data::listOf({hint});

    std::vector<Data> fields;
    for (const std::string& word : words) {
        // blanks_ holds just the earlier words here, so its size is this word's index: question 9
        // with two words gets respuesta9a, then respuesta9b.
        if (hints && !word.starts_with(hints.items(words.size())[blanks_.size()].text()))
            hint.fail('"' + word + "\" does not begin as its hint says");
        const std::string suffix = std::to_string(number) + (blanks_.empty() ? 'a' : 'b');
        blanks_.push_back({"respuesta" + suffix, "texto" + suffix, acceptedSpellings(word, rule)});
        fields.push_back(Data::of(blanks_.back().field));
    }
    look_ = {{"sentence", question["sentence"]},
             {"hints", hints ? hints : Data::listOf({})},
             {"fields", Data::listOf(std::move(fields))},
             {"button", Data::of(button_)}};
}

void TypedAnswerCheck::open(stage::Node& document) const {
    for (std::size_t index = 0; index < blanks_.size(); ++index) {
        auto& field = document.get<InputField>(blanks_[index].field);
        field.enabled = true;
        // Only the check button checks: Enter in the last blank leaves the answer as it stands.
        field.onEnter = {};
        if (index + 1 < blanks_.size()) {
            // Keeps the next field's name, not the field, which is looked up when Enter comes.
            field.onEnter = [&document, next = blanks_[index + 1].field] {
                auto& following = document.get<InputField>(next);
                following.focus();
                following.selectAll();
            };
        }
    }
    document.get<InputField>(blanks_.front().field).focus();
}

void TypedAnswerCheck::close(stage::Node& document) const {
    for (const Blank& blank : blanks_)
        document.get<InputField>(blank.field).enabled = false;
}

TypedAnswerCheck::Result TypedAnswerCheck::run(stage::Node& document) const {
    bool empty = true;
    bool right = true;
    std::string texto;
    for (const Blank& blank : blanks_) {
        const std::string typed = document.get<InputField>(blank.field).text();
        document.stage().ports().debug.note(blank.texto, typed);
        // Stays true only while all blanks are bare: one word typed out of two is judged as an
        // answer.
        empty = empty && typed.empty();
        right = right && accepts(blank.spellings, typed);
        texto += (&blank == &blanks_.front() ? "" : " - ") + typed;
    }
    if (empty) {
        document.get<stage::Clip>("mensajeVacio").restart();
        return {Outcome::empty, texto};
    }
    if (right)
        return {Outcome::right, texto};

    // `texto` already has the typed words, which the fields lose here.
    for (const Blank& blank : blanks_)
        document.get<InputField>(blank.field).setText({});
    return {Outcome::wrong, texto};
}

} // namespace quiz
