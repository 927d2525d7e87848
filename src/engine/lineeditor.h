#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/input.h"

namespace engine {

/// One line of text with a caret and a selection. Positions are byte indices at the starts of characters.
class LineEditor {
public:
    /// The size in bytes beyond which insert() does not let the text grow.
    static constexpr std::size_t capacity = 512;

    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] std::size_t caret() const { return caret_; }
    [[nodiscard]] std::size_t selectionStart() const { return std::min(anchor_, caret_); }
    [[nodiscard]] std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
    [[nodiscard]] bool hasSelection() const { return anchor_ != caret_; }
    [[nodiscard]] std::string selectedText() const;

    /// Grows with every insertion or deletion, also one that replaces a text with the same.
    [[nodiscard]] std::size_t changeCount() const { return changeCount_; }

    /// Takes any bytes as they are, and puts the caret behind them.
    void setText(std::string text);

    /// Replaces the selection with as much of `text` as there is room for, made printable.
    void insert(std::string_view text);
    void eraseSelection();

    /// Carries out a key that moves the caret, selects or deletes. Other keys do nothing.
    void press(const KeyPressed& key);

    void moveTo(std::size_t position, bool selecting);
    void selectWordAt(std::size_t position);
    void selectAll();

private:
    /// Where a key that leads to the left or to the right takes the caret.
    [[nodiscard]] std::size_t leftOfCaret(bool byWord) const;
    [[nodiscard]] std::size_t rightOfCaret(bool byWord) const;
    [[nodiscard]] std::size_t wordStart(std::size_t position) const;
    [[nodiscard]] std::size_t wordEnd(std::size_t position) const;
    void eraseSelectionOrUpTo(std::size_t position);

    std::string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;  ///< The selection's other end.
    std::size_t changeCount_ = 0;
};

}  // namespace engine
