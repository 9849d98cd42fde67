/*
 * Lays styled text out in a box as placed runs. The text is flattened into letters that each point
 * at their stretch, then broken into lines, which are centered vertically as a block. If a word
 * must be split or text is left over, everything is set again at a smaller scale, down to the
 * box's least. The result at that scale is kept, with an ellipsis where text is still left over.
 */
#include "stage/TextLayout.h"

#include "stage/Blanks.h"
#include "stage/Utf8.h"

#include <algorithm>

namespace stage {
namespace {

constexpr double kShrinkStep = 0.06;
constexpr std::size_t kMostLetters = 4000; // far more than any box holds

// Points into the caller's text, which must stay put while the letters are in use. Stretches are
// told apart by this address, not by their looks.
struct Letter {
    char32_t point;
    const TextSpan* span;
};

using Letters = std::vector<Letter>;
using Cursor = Letters::const_iterator;

Letters lettersOf(const RichText& text) {
    Letters letters;
    for (const TextSpan& span : text) {
        for (const char32_t point : utf8::decode(span.text)) {
            // Tabs and other control characters become spaces, at which a line may break.
            if (letters.size() < kMostLetters)
                letters.push_back({point < U' ' && point != U'\n' ? U' ' : point, &span});
        }
    }
    return letters;
}

class Typesetter {
public:
    Typesetter(const TextBox& box, double scale, const TextMetrics& metrics)
        : box_(box), scale_(scale), metrics_(metrics) {}

    // `letters` must not be empty: the size of the first one sets the height of every line.
    TextLayout set(const Letters& letters) && {
        const double lineHeight = letters.front().span->font.size * scale_ * kLineHeight;
        // The 0.01 keeps rounding from losing a line: a box 2.995 lines high still takes 3. Even a
        // lower box gets one line.
        const auto mostLines = static_cast<std::size_t>(std::max(1.0, box_.box.height / lineHeight + 0.01));
        std::vector<Letters> lines;
        auto next = letters.begin();
        while (next != letters.end() && lines.size() < mostLines) {
            const auto end = endOfLine(next, letters.end());
            lines.emplace_back(next, end);
            // The space or "\n" that ends a line is swallowed. After a split word there is none,
            // and no letter may be lost.
            next = end != letters.end() && isBreak(*end) ? end + 1 : end;
        }
        if (next != letters.end())
            cutOff(lines.back(), *next->span);

        double top = box_.box.center().y - lineHeight * static_cast<double>(lines.size()) / 2;
        for (const Letters& line : lines) {
            addLine(line, top, lineHeight);
            top += lineHeight;
        }
        return std::move(layout_);
    }

private:
    static bool isBreak(const Letter& letter) { return letter.point == U' ' || letter.point == U'\n'; }

    // One run for each stretch of one look, side by side from x = 0.
    std::vector<TextArt> runsOf(Cursor from, Cursor to) const {
        std::vector<TextArt> runs;
        while (from != to) {
            const TextSpan& span = *from->span;
            std::u32string points;
            for (; from != to && from->span == &span; ++from)
                points += from->point;
            TextArt run{utf8::encode(points), {}, span.font, span.color, span.underline};
            run.font.size *= scale_;
            run.box.x = runs.empty() ? 0 : runs.back().box.right();
            run.box.width = metrics_.width(run.text, run.font);
            runs.push_back(std::move(run));
        }
        return runs;
    }

    bool tooWide(Cursor from, Cursor to) const {
        return from != to && runsOf(from, to).back().box.right() > box_.box.width;
    }

    // For each space from `from` to `last`, whether the line may break there, by the rule of blanks.
    std::vector<bool> breaksFrom(Cursor from, Cursor last) const {
        std::vector<std::string> words;
        std::vector<double> widths;
        for (auto start = from;; ++start) {
            const auto end = std::find_if(start, last, isBreak);
            std::u32string points;
            for (auto letter = start; letter != end; ++letter)
                points += letter->point;
            words.push_back(utf8::encode(points));
            widths.push_back(start != end ? runsOf(start, end).back().box.right() : 0);
            if (end == last)
                break;
            start = end;
        }
        Font font = from->span->font;
        font.size *= scale_;
        const std::vector<std::string_view> views(words.begin(), words.end());
        std::vector<bool> breaks = breaksBefore(views, widths, metrics_.width(" ", font), box_.box.width);
        // No space comes before the first word. Without its entry, index 0 stands for the first
        // space, as `endOfLine` counts them.
        breaks.erase(breaks.begin());
        return breaks;
    }

    Cursor endOfLine(Cursor from, Cursor last) {
        last = std::find_if(from, last, [](const Letter& letter) { return letter.point == U'\n'; });
        if (!tooWide(from, last))
            return last;
        // The last space that fits, where a blank keeps to its word if that can be.
        const std::vector<bool> breaks = breaksFrom(from, last);
        auto end = from;
        auto kept = from;
        std::size_t space = 0;
        // Stops at the latest when `word` reaches `last`, as the whole stretch is known to be too
        // wide, so `word + 1` never passes the end.
        for (auto word = std::find_if(from, last, isBreak); !tooWide(from, word);
             word = std::find_if(word + 1, last, isBreak), ++space) {
            end = word;
            if (breaks[space])
                kept = word;
        }
        if (kept != from)
            return kept;
        if (end != from)
            return end;
        // No space leaves anything on the line, so a word is split. At least one letter is taken,
        // or `set` would never get on. With letters 30 wide and a box of 100, three are.
        layout_.fits = false;
        for (++end; end != last && !tooWide(from, end + 1);)
            ++end;
        return end;
    }

    void cutOff(Letters& line, const TextSpan& look) {
        layout_.fits = false;
        line.push_back({U'…', &look});
        // Drops the letters before the ellipsis one by one; the ellipsis itself stays, however
        // narrow the box.
        while (line.size() > 1 && tooWide(line.begin(), line.end()))
            line.erase(line.end() - 2);
    }

    void addLine(const Letters& line, double top, double height) {
        std::vector<TextArt> runs = runsOf(line.begin(), line.end());
        const double spare = runs.empty() ? 0 : box_.box.width - runs.back().box.right();
        const double indent = box_.align == Align::left ? 0 : box_.align == Align::center ? spare / 2 : spare;
        for (TextArt& run : runs) {
            run.box = {box_.box.x + indent + run.box.x, top, run.box.width, height};
            layout_.used = layout_.used.united(run.box);
            layout_.runs.emplace_back(std::move(run));
        }
    }

    const TextBox& box_;
    double scale_;
    const TextMetrics& metrics_;
    TextLayout layout_;
};

} // namespace

TextLayout layOut(const RichText& text, const TextBox& box, const TextMetrics& metrics) {
    const Letters letters = lettersOf(text);
    if (letters.empty())
        return {};
    // With a least scale of 0.9 the tries are 1, 0.94 and 0.9. `std::max` lands exactly on the
    // least, which ends the loop.
    for (double scale = 1;; scale = std::max(box.leastScale, scale - kShrinkStep)) {
        TextLayout layout = Typesetter(box, scale, metrics).set(letters);
        if (layout.fits || scale <= box.leastScale)
            return layout;
    }
}

} // namespace stage
