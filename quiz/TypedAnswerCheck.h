// One typed question, of a quiz or of a lesson page, and the check of what stands in its fields.
//
//   sentence  with a run of underscores for each blank
//   answer    as the review shows it. A dash between spaces parts the words of two blanks: "sunny – hot"
//   spelling  `number` for a number word; see AcceptedSpellings.h
//   hint      how the word begins, or a list of that for two blanks
#pragma once

#include "quiz/AcceptedSpellings.h"
#include "scenery/Data.h"
#include "stage/Node.h"

namespace quiz {

class TypedAnswerCheck {
public:
    enum class Outcome { empty, right, wrong };
    struct Blank {
        std::string field; // as "respuesta9b"
        std::string texto; // what the debug output calls its text, as "texto9b"
        AcceptedSpellings spellings;
    };
    struct Result {
        Outcome outcome;
        std::string texto; // what was typed; that of two blanks joined by " - "
    };

    TypedAnswerCheck(const scenery::Data& question, std::size_t number);

    const std::vector<Blank>& blanks() const { return blanks_; }
    const std::string& button() const { return button_; }
    // For the question's widget: `sentence`, `hints`, `fields` and `button`.
    const scenery::Parameters& look() const { return look_; }

    // Lets the fields take the pointer and keys, with the caret in the first, from the frame on which they come on
    // show. Enter moves on from blank to blank; only the check button checks.
    void open(stage::Node& document) const;
    // Keeps the fields from taking anything more, as after a verdict.
    void close(stage::Node& document) const;

    // Starts the reminder after an empty answer, and empties the fields after a wrong one.
    Result run(stage::Node& document) const;

private:
    std::vector<Blank> blanks_;
    std::string button_;
    scenery::Parameters look_;
};

} // namespace quiz
