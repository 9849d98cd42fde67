#include "quiz/Sentence.h"

#include "stage/InputField.h"

#include <algorithm>
#include <sstream>

namespace quiz {
namespace {

using scenery::Data;

// A word, or a blank with the punctuation that follows it.
struct Piece {
    bool blank;
    std::string text;
    double x = 0;
    int line = 0;
};

std::vector<Piece> piecesOf(const std::string& sentence) {
    std::vector<Piece> pieces;
    std::istringstream words(sentence);
    for (std::string word; words >> word;) {
        const std::size_t underscores = std::min(word.find_first_not_of('_'), word.size());
        pieces.push_back({underscores > 0, word.substr(underscores)});
    }
    return pieces;
}

// Each sentence starts on a line of its own. Returns how many lines there are.
int flow(std::vector<Piece>& pieces, const Data& prop, const stage::TextMetrics& metrics) {
    const stage::Font font{prop["size"].number(), true};
    const double room = prop["width"].number();
    double x = 0;
    int line = 0;
    bool sentenceEnded = false;
    for (Piece& piece : pieces) {
        const double width = (piece.blank ? prop["blank"].number() : 0) + metrics.width(piece.text, font);
        if (x > 0 && (sentenceEnded || x + width > room)) {
            x = 0;
            ++line;
        }
        piece.x = x;
        piece.line = line;
        x += width + metrics.width(" ", font);
        sentenceEnded = piece.text.ends_with('.') || piece.text.ends_with('?') || piece.text.ends_with('!');
    }
    return line + 1;
}

std::vector<stage::Maker> readSentence(const Data& prop, const scenery::Builder& builder) {
    const Data text = prop["text"];
    const std::vector<Data>& fields = prop["fields"].items();
    const std::vector<Data>& hints = prop["hints"].items();
    std::vector<Piece> pieces = piecesOf(text.text());
    if (std::cmp_not_equal(std::ranges::count(pieces, true, &Piece::blank), fields.size()))
        text.fail("the sentence needs one blank for each word of its answer");
    const int lines = flow(pieces, prop, builder.library().metrics());
    if (lines > prop["lines"].integer())
        builder.library().complain(text, "the sentence does not fit its box: " + text.text());

    std::vector<stage::Maker> parts;
    const double blankWidth = prop["blank"].number();
    std::size_t blanks = 0;
    for (const Piece& piece : pieces) {
        const double y = (piece.line - (lines - 1) / 2.0) * prop["leading"].number();
        const auto add = [&](const char* widget, double x, scenery::Parameters look) {
            look.insert({{"place", Data::of(stage::Point{x, y})}, {"size", prop["size"]}});
            parts.push_back(builder.widget(widget, look));
        };
        if (piece.blank) {
            add("sentence-blank", piece.x, {{"field", fields[blanks]}});
            if (blanks < hints.size())
                add("sentence-hint", piece.x, {{"hint", hints[blanks]}});
            ++blanks;
        }
        if (!piece.text.empty())
            add("sentence-word", piece.x + (piece.blank ? blankWidth : 0), {{"text", Data::of(piece.text)}});
    }
    return parts;
}

} // namespace

void defineSentence(scenery::Builder& builder) {
    builder.defineClip("Sentence", [&builder](const Data& prop) -> scenery::Builder::ClipFactory {
        return [parts = readSentence(prop, builder)] {
            auto sentence = std::make_unique<stage::Clip>();
            for (const stage::Maker& part : parts)
                sentence->add(part());
            // A blank takes nothing until its question can take an answer.
            for (stage::InputField* field : sentence->all<stage::InputField>())
                field->enabled = false;
            return sentence;
        };
    });
}

} // namespace quiz
