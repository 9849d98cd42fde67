/*
 * Edits and paints a single line of text held as whole characters, so that each index counts
 * letters and not bytes. Pointer and key input end in two operations: moveCaret, which places the
 * caret and scrolls, and type, which replaces the selection. The selection is the stretch between
 * anchor_ and caret_, in either order, and is empty when they are equal. Painting and pointer
 * lookup both measure from firstShown_, which moveCaret keeps in step, so a change to the letters
 * has to be followed by a call to it.
 */
#include "stage/InputField.h"

#include "stage/Stage.h"
#include "stage/Utf8.h"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

// Half a blink: the caret shows for this long, then hides for as long.
constexpr double kBlinkMs = 530;
constexpr double kDoubleClickMs = 400;
constexpr double kCaretWidth = 2;
constexpr double kReach = 10; // a click just beside the text still counts
constexpr double kSelectionOpacity = 0.25;

// Covers line breaks and tabs too, which keeps the field to one line: pasting "a", a line break
// and "b" gives "ab".
bool isControl(char32_t point) {
    return point < U' ' || (point >= 0x7F && point < 0xA0);
}

} // namespace

InputField::InputField(const TextMetrics& metrics, const TextStyle& style) : TextField(metrics, style) {
    // As in any desktop field: a click puts the caret, a double click selects a word and a triple click all.
    on(Event::press, [this] {
        // The exchange stores this press and hands back the one before. pressedAt_ starts far in
        // the past, so the first press counts as a single one.
        const bool soon = stage().now() - std::exchange(pressedAt_, stage().now()) < kDoubleClickMs;
        const std::size_t index = indexUnderPointer();
        // A second press must fall where the first put the caret; from the third on, being soon is
        // enough. This reads caret_ before it is moved below.
        const bool again = soon && (presses_ == 1 ? index == caret_ : presses_ > 1);
        presses_ = again ? presses_ + 1 : 1;
        focus();
        // Dragging extends the selection after a single press only, so a slight move does not
        // spoil a selected word.
        selecting_ = presses_ == 1;
        // A secret field selects everything on a double click, as the extent of a word would show
        // where its spaces are.
        if (presses_ == 1)
            moveCaret(index, false);
        else if (presses_ == 2 && !secret)
            selectWordAt(letterUnderPointer());
        else
            selectAll();
    });
    on(Event::stageMove, [this] {
        // Stage moves arrive wherever the pointer is, so a drag goes on outside the field's
        // bounds.
        if (selecting_)
            moveCaret(indexUnderPointer(), true);
    });
    on(Event::stageRelease, [this] { selecting_ = false; });
}

void InputField::setText(const std::string& text) {
    // Going through type applies the same filter and length limit as typing does, and leaves the
    // caret at the end.
    selectAll();
    type(text);
}

std::string InputField::text() const {
    return utf8::encode(letters_);
}

void InputField::focus() {
    stage().setFocus(this);
    // Restarts the blink, so the caret shows at once.
    caretMovedAt_ = stage().now();
}

bool InputField::focused() const {
    // onStage() comes first because stage() cannot be used before the field has been on a stage.
    return onStage() && stage().focus() == this;
}

void InputField::selectAll() {
    anchor_ = 0;
    moveCaret(letters_.size(), true);
}

// A word is a run of letters between spaces; a double click on a space selects the spaces around it. `index` is
// that of the letter under the pointer.
void InputField::selectWordAt(std::size_t index) {
    const auto isSpace = [](char32_t letter) { return letter == U' '; };
    // Past the end, the last letter decides the kind. In "ab cd", index 4 is a letter, and the run
    // grows to 3 and 5, which selects "cd".
    const bool spaces = index < letters_.size() ? isSpace(letters_[index]) : index > 0 && isSpace(letters_[index - 1]);
    const auto sameKind = [&](std::size_t at) { return isSpace(letters_[at]) == spaces; };
    std::size_t from = std::min(index, letters_.size());
    std::size_t to = from;
    while (from > 0 && sameKind(from - 1))
        --from;
    while (to < letters_.size() && sameKind(to))
        ++to;
    anchor_ = from;
    moveCaret(to, true);
}

void InputField::type(std::string_view text) {
    const auto [from, to] = selection();
    // Erasing first lets the replaced letters make room for the new ones. caret_ and anchor_ may
    // point past the end until moveCaret below.
    letters_.erase(from, to - from);
    std::u32string typed = utf8::decode(text);
    std::erase_if(typed, isControl);
    // With a limit of 64 and 60 letters left, the first 4 of 10 typed letters are kept.
    typed.resize(std::min(typed.size(), maxLength - letters_.size()));
    letters_.insert(from, typed);
    moveCaret(from + typed.size(), false);
}

void InputField::press(KeyPress key) {
    const auto [from, to] = selection();
    // Without shift, an arrow key drops the selection and goes to its near end: with 2 to 5
    // selected, left gives 2 and right gives 5.
    const bool collapses = from != to && !key.shift;
    // Stays at 0 at the start, where subtracting from the unsigned index would wrap.
    const std::size_t before = caret_ - (caret_ > 0 ? 1 : 0);
    const std::size_t after = std::min(caret_ + 1, letters_.size());
    switch (key.key) {
    case Key::left: return moveCaret(collapses ? from : before, key.shift);
    case Key::right: return moveCaret(collapses ? to : after, key.shift);
    case Key::home: return moveCaret(0, key.shift);
    case Key::end: return moveCaret(letters_.size(), key.shift);
    case Key::backspace: return erase(before);
    case Key::del: return erase(after);
    case Key::selectAll: return selectAll();
    case Key::copy: return copy();
    // The copy must come first, since type({}) removes the selection it reads.
    case Key::cut: copy(); return type({});
    case Key::paste: return type(stage().ports().window.clipboard());
    case Key::enter: return onEnter ? onEnter() : void();
    case Key::escape:
    case Key::f11:
    case Key::tab:
    case Key::none: return;
    }
}

void InputField::erase(std::size_t otherEnd) {
    // With nothing selected, this selects the one letter to delete. At either end of the text
    // otherEnd equals caret_, so nothing goes.
    if (anchor_ == caret_)
        anchor_ = otherEnd;
    type({});
}

void InputField::copy() const {
    if (const auto [from, to] = selection(); from != to && !secret)
        stage().ports().window.setClipboard(masked(from, to));
}

std::pair<std::size_t, std::size_t> InputField::selection() const {
    // minmax yields references, but the return type copies them, so callers keep their bounds
    // while the caret moves.
    return std::minmax(anchor_, caret_);
}

void InputField::moveCaret(std::size_t index, bool selecting) {
    caret_ = index;
    if (!selecting)
        anchor_ = index;
    // Text may be set before the field is on stage, when there is no clock to ask.
    if (onStage())
        caretMovedAt_ = stage().now();

    // Scrolls as little as keeps the caret in view.
    const double room = style().box.box.width;
    // Also brings firstShown_ back within the text after letters were erased, before the loops
    // below measure from it.
    firstShown_ = std::min(firstShown_, caret_);
    // Uncovers letters on the left while the whole rest still fits, so that deleting leaves no
    // needless gap on the right.
    while (firstShown_ > 0 && widthOf(firstShown_ - 1, letters_.size()) <= room)
        --firstShown_;
    // Reaches caret_ at the latest, where the width is 0.
    while (widthOf(firstShown_, caret_) > room)
        ++firstShown_;
}

std::string InputField::masked(std::size_t from, std::size_t to) const {
    return utf8::encode(secret ? std::u32string(to - from, U'•') : letters_.substr(from, to - from));
}

double InputField::widthOf(std::size_t from, std::size_t to) const {
    // Measures what is painted, dots in a secret field, so that caret and clicks agree with the
    // picture.
    return from < to ? metrics().width(masked(from, to), style().font) : 0;
}

std::size_t InputField::indexUnderPointer() const {
    const double along = toStage().unmap(stage().pointer()).x - style().box.box.x;
    // One letter before the first shown: dragging past the left edge scrolls back a letter with
    // each move.
    if (along < 0 && firstShown_ > 0)
        return firstShown_ - 1;
    std::size_t index = firstShown_;
    // Steps over a letter once the pointer is past its middle. With letter edges at 0, 10 and 18,
    // a pointer at 6 gives index 1.
    while (index < letters_.size() && (widthOf(firstShown_, index) + widthOf(firstShown_, index + 1)) / 2 < along)
        ++index;
    return index;
}

// Past the last letter, the end of the text.
std::size_t InputField::letterUnderPointer() const {
    const double along = toStage().unmap(stage().pointer()).x - style().box.box.x;
    if (along < 0 && firstShown_ > 0)
        return firstShown_ - 1;
    std::size_t index = firstShown_;
    // Compares with the right edge instead of the middle: with edges at 0, 10 and 18, a pointer at
    // 6 is still on letter 0.
    while (index < letters_.size() && widthOf(firstShown_, index + 1) <= along)
        ++index;
    return index;
}

Rect InputField::ownBounds() const {
    return style().box.box.grown(kReach);
}

void InputField::draw(Canvas& canvas) const {
    const Rect& box = style().box.box;
    std::size_t lastShown = letters_.size();
    // Drops letters from the right until the rest fits the box.
    while (widthOf(firstShown_, lastShown) > box.width)
        --lastShown;
    const double height = style().font.size * kLineHeight;
    const auto stretch = [&](std::size_t from, std::size_t to) {
        // Both ends are held to the visible letters, so a selection that runs out of view is cut
        // at the edge of what is shown.
        const double left = widthOf(firstShown_, std::min(from, lastShown));
        return Rect{box.x + left, box.center().y - height / 2, widthOf(firstShown_, std::min(to, lastShown)) - left,
                    height};
    };

    const auto [from, to] = selection();
    // Painted before the text, so the highlight lies beneath the letters.
    if (focused() && from != to)
        canvas.draw(PanelArt{stretch(from, to), kCaretWidth, style().accent.faded(kSelectionOpacity)});
    canvas.draw(TextArt{masked(firstShown_, lastShown), stretch(firstShown_, lastShown), style().font, style().color});
    if (focused() && std::fmod(stage().now() - caretMovedAt_, 2 * kBlinkMs) < kBlinkMs)
        canvas.draw(PanelArt{Rect::around(stretch(caret_, caret_).center(), kCaretWidth, height), 1, style().color});
}

} // namespace stage
