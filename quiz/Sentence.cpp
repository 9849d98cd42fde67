/*
 * Lays out a sentence with blanks as a clip of words, input fields and hints. `piecesOf` splits
 * the text at white space, `flow` gives each piece its width, line and horizontal position, and
 * `readSentence` turns the pieces into widget makers. This happens once for each prop that is
 * read; the factory then runs the makers for each new clip. Text that does not fit is reported to
 * the library, while a wrong number of blanks fails the reading.
 */
#include "quiz/Sentence.h"

#include "stage/Blanks.h"
#include "stage/InputField.h"

#include <algorithm>
#include <sstream>

namespace quiz {
namespace {

using scenery::Data;

// A word, or a blank with what follows it.
struct Piece {
    bool blank;
    std::string word; // as the sentence has it
    std::string text; // without the underscores
    // This and the fields below are set by `flow`; `x` counts from the left edge of the line and
    // `line` from 0.
    bool mayBreakBefore = true;
    double width = 0;
    double x = 0;
    int line = 0;
};

std::vector<Piece> piecesOf(const std::string& sentence) {
    std::vector<Piece> pieces;
    std::istringstream read(sentence);
    for (std::string word; read >> word;) {
        // Just leading underscores make a blank: "___ed." has the text "ed.", and "snake_case" is
        // a plain word. A word of nothing but underscores gives npos, which `min` turns into its
        // length, so the text is empty.
        const std::size_t underscores = std::min(word.find_first_not_of('_'), word.size());
        pieces.push_back({underscores > 0, word, word.substr(underscores)});
    }
    return pieces;
}

// Looks at the last character alone, so an abbreviation such as "Mr." ends a sentence too, and a
// mark followed by a closing quote does not.
bool endsSentence(const Piece& piece) {
    return piece.text.ends_with('.') || piece.text.ends_with('?') || piece.text.ends_with('!');
}

// Each sentence starts on a line of its own, and a blank stays on the line of its word where that fits. Returns how
// many lines there are.
int flow(std::vector<Piece>& pieces, const Data& prop, const stage::TextMetrics& metrics) {
    const stage::Font font{prop["size"].number(), true};
    const double room = prop["width"].number();
    const double space = metrics.width(" ", font);
    // A blank 60 wide followed by a "." of 4 counts as 64, so the two cannot be parted.
    for (Piece& piece : pieces)
        piece.width = (piece.blank ? prop["blank"].number() : 0) + metrics.width(piece.text, font);
    // The words of each sentence keep together by the rule of the text layout.
    for (std::size_t first = 0; first < pieces.size();) {
        std::size_t end = first;
        while (end < pieces.size() && !endsSentence(pieces[end]))
            ++end;
        // Takes in the piece that ends the sentence. Where the text stops without an end mark,
        // `end` already equals the size and must not pass it.
        end = std::min(end + 1, pieces.size());
        std::vector<std::string_view> words;
        std::vector<double> widths;
        for (std::size_t i = first; i < end; ++i) {
            // Views into the pieces' own strings, so `pieces` must not be resized while they are
            // in use.
            words.emplace_back(pieces[i].word);
            widths.push_back(pieces[i].width);
        }
        const std::vector<bool> breaks = stage::breaksBefore(words, widths, space, room);
        for (std::size_t i = first; i < end; ++i)
            pieces[i].mayBreakBefore = breaks[i - first];
        first = end;
    }
    // From a piece to the next place where the line may break.
    const auto widthKeptFrom = [&pieces, space](std::size_t first) {
        // Adds up the piece and those that must stay on its line, so that the group moves down
        // together instead of running over the edge.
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
        // In a room of 200, with x at 150 and 60 to keep together, 210 is too wide and a new line
        // begins. At x = 0 no break is made, so an overlong piece does not leave an empty line
        // before it.
        if (x > 0 && (sentenceEnded || (piece.mayBreakBefore && x + widthKeptFrom(i) > room))) {
            x = 0;
            ++line;
        }
        piece.x = x;
        piece.line = line;
        // The space is added after the last piece too, but the test above measures the next group
        // from there, where it would begin.
        x += piece.width + space;
        sentenceEnded = endsSentence(piece);
    }
    return line + 1;
}

// Every blank, hint and word stays inside the sentence's room, which its card leaves it.
void checkRoom(const std::vector<stage::Maker>& parts, const Data& prop, const scenery::Builder& builder) {
    const double room = prop["width"].number();
    // Builds each part to learn its real bounds, and stops at the first that sticks out, so a
    // sentence gets one such complaint at most.
    for (const stage::Maker& part : parts) {
        const stage::Rect bounds = part()->bounds();
        if (bounds.x < 0 || bounds.right() > room) {
            const Data text = prop["text"];
            builder.library().complain(text, "the sentence is wider than its box: " + text.text());
            return;
        }
    }
}

std::vector<stage::Maker> readSentence(const Data& prop, const scenery::Builder& builder) {
    const Data text = prop["text"];
    const std::vector<Data>& fields = prop["fields"].items();
    const std::vector<Data>& hints = prop["hints"].items();
    std::vector<Piece> pieces = piecesOf(text.text());
    // The count must match because blanks take their fields by position below.
    if (std::cmp_not_equal(std::ranges::count(pieces, true, &Piece::blank), fields.size()))
        text.fail("the sentence needs one blank for each word of its answer");
    const int lines = flow(pieces, prop, builder.library().metrics());
    if (lines > prop["lines"].integer())
        builder.library().complain(text, "the sentence does not fit its box: " + text.text());

    std::vector<stage::Maker> parts;
    const double blankWidth = prop["blank"].number();
    std::size_t blanks = 0;
    for (const Piece& piece : pieces) {
        // Centers the lines on y = 0: three lines with a leading of 30 stand at -30, 0 and 30.
        const double y = (piece.line - (lines - 1) / 2.0) * prop["leading"].number();
        const auto add = [&](const char* widget, double x, scenery::Parameters look) {
            look.insert({{"place", Data::of(stage::Point{x, y})}, {"size", prop["size"]}});
            parts.push_back(builder.widget(widget, look));
        };
        if (piece.blank) {
            // Hints go to the blanks in order and may be fewer than these; the blanks after the
            // last hint use the plain widget.
            const bool hinted = blanks < hints.size();
            add(hinted ? "sentence-hinted-blank" : "sentence-blank", piece.x, {{"field", fields[blanks]}});
            if (hinted)
                add("sentence-hint", piece.x, {{"hint", hints[blanks]}});
            ++blanks;
        }
        // The text behind a blank starts where the blank ends. A blank with nothing after it gets
        // no word.
        if (!piece.text.empty())
            add("sentence-word", piece.x + (piece.blank ? blankWidth : 0), {{"text", Data::of(piece.text)}});
    }
    // Measuring means building the parts an extra time, so it is done just while the library is
    // inspecting.
    if (builder.library().inspecting())
        checkRoom(parts, prop, builder);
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
