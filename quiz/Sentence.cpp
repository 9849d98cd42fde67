#include "quiz/Sentence.h"

#include "stage/Blanks.h"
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
    bool mayBreakBefore = true; // false where it keeps to the piece before it
    double width = 0;
    double x = 0;
    int line = 0;
};

std::vector<Piece> piecesOf(const std::string& sentence) {
    std::vector<std::string> words;
    std::istringstream read(sentence);
    for (std::string word; read >> word;)
        words.push_back(word);
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const std::size_t underscores = std::min(word.find_first_not_of('_'), word.size());
        pieces.push_back({underscores > 0, word.substr(underscores),
                          i == 0 || stage::mayBreakBetween(words[i - 1], word, i + 1 == words.size())});
    }
    return pieces;
}

// Each sentence starts on a line of its own, and a blank stays on the line of its word. Returns how many lines
// there are.
int flow(std::vector<Piece>& pieces, const Data& prop, const stage::TextMetrics& metrics) {
    const stage::Font font{prop["size"].number(), true};
    const double room = prop["width"].number();
    const double space = metrics.width(" ", font);
    for (Piece& piece : pieces)
        piece.width = (piece.blank ? prop["blank"].number() : 0) + metrics.width(piece.text, font);
    // From a piece to the next place where the line may break.
    const auto widthKeptFrom = [&pieces, space](std::size_t first) {
        double width = pieces[first].width;
        for (std::size_t next = first + 1; next < pieces.size() && !pieces[next].mayBreakBefore; ++next)
            width += space + pieces[next].width;
        return width;
    };
    double x = 0;
    int line = 0;
    bool sentenceEnded = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece& piece = pieces[i];
        if (x > 0 && (sentenceEnded || (piece.mayBreakBefore && x + widthKeptFrom(i) > room))) {
            x = 0;
            ++line;
        }
        piece.x = x;
        piece.line = line;
        x += piece.width + space;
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
            // A blank takes nothing until its question opens it.
            for (stage::InputField* field : sentence->all<stage::InputField>())
                field->enabled = false;
            return sentence;
        };
    });
}

} // namespace quiz
