// A one-line field that the pupil types in, with a caret, a selection and the usual keys.
#pragma once

#include "stage/TextField.h"

namespace stage {

class InputField : public TextField {
public:
    InputField(const TextMetrics& metrics, const TextStyle& style);

    std::size_t maxLength = 64; // in characters
    bool secret = false;        // shows dots, and cannot be copied
    Script onEnter;

    void setText(const std::string& text) override;
    std::string text() const override;
    std::string shownText() const override { return masked(0, letters_.size()); }

    void focus();
    bool focused() const;
    void selectAll();
    // Replaces the selection. Control characters and what does not fit are dropped.
    void type(std::string_view text);
    void press(KeyPress key);

    void draw(Canvas& canvas) const override;
    Rect ownBounds() const override;

private:
    std::string masked(std::size_t from, std::size_t to) const;
    double widthOf(std::size_t from, std::size_t to) const;
    std::size_t indexUnderPointer() const; // the place between two letters nearest to the pointer
    std::size_t letterUnderPointer() const;
    std::pair<std::size_t, std::size_t> selection() const;
    void moveCaret(std::size_t index, bool selecting);
    void selectWordAt(std::size_t index);
    void erase(std::size_t otherEnd);
    void copy() const;

    std::u32string letters_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0; // the selection's other end
    std::size_t firstShown_ = 0;
    double caretMovedAt_ = 0;
    double pressedAt_ = -1e9;
    int presses_ = 0; // in a row, each soon after the one before and at the same letter
    bool selecting_ = false;
};

} // namespace stage
