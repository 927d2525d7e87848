/*
 * Edits text held as bytes, with caret_ and anchor_ as the two ends of the selection. Both are
 * indices into text_, so whatever changes the text has to place them anew through moveTo().
 * Deleting keys first select what they are to remove and then share eraseSelection() with
 * insert().
 */
#include "engine/lineeditor.h"

#include <utility>

#include "engine/utf8.h"

namespace engine {
namespace {

std::string_view firstBytes(std::string_view text, std::size_t limit) {
    return text.substr(0, characterStart(text, limit));
}

}  // namespace

std::string LineEditor::selectedText() const {
    return text_.substr(selectionStart(), selectionEnd() - selectionStart());
}

void LineEditor::setText(std::string text) {
    text_ = std::move(text);
    moveTo(text_.size(), false);
}

void LineEditor::insert(std::string_view text) {
    if (text.empty()) return;
    eraseSelection();
    // setText() may have stored more than capacity, and without the min the subtraction would wrap
    // around to a huge room.
    const std::size_t room = capacity - std::min(capacity, text_.size());
    const std::string cleaned = printable(firstBytes(text, capacity));
    const std::string_view inserted = firstBytes(cleaned, room);
    if (inserted.empty()) return;

    text_.insert(caret_, inserted);
    moveTo(caret_ + inserted.size(), false);
    ++changeCount_;
}

void LineEditor::eraseSelection() {
    if (!hasSelection()) return;
    text_.erase(selectionStart(), selectionEnd() - selectionStart());
    // erase() leaves caret_ and anchor_ alone, so the smaller of them still marks the cut.
    moveTo(selectionStart(), false);
    ++changeCount_;
}

void LineEditor::press(const KeyPressed& key) {
    // With 2 to 5 selected and the caret at 5, a plain left goes to 2, not 4.
    const bool collapses = hasSelection() && !key.selecting && !key.byWord;
    switch (key.key) {
        case Key::left: moveTo(collapses ? selectionStart() : leftOfCaret(key.byWord), key.selecting); break;
        case Key::right: moveTo(collapses ? selectionEnd() : rightOfCaret(key.byWord), key.selecting); break;
        case Key::home: moveTo(0, key.selecting); break;
        case Key::end: moveTo(text_.size(), key.selecting); break;
        case Key::backspace: eraseSelectionOrUpTo(leftOfCaret(key.byWord)); break;
        case Key::erase: eraseSelectionOrUpTo(rightOfCaret(key.byWord)); break;
        case Key::selectAll: selectAll(); break;
        default: break;
    }
}

void LineEditor::moveTo(std::size_t position, bool selecting) {
    caret_ = characterStart(text_, position);
    if (!selecting) anchor_ = caret_;
}

void LineEditor::selectWordAt(std::size_t position) {
    // The anchor goes to the word's start and the caret to its end. In "ab cd", position 2, the
    // blank, selects "ab".
    moveTo(wordStart(position), false);
    moveTo(wordEnd(position), true);
}

void LineEditor::selectAll() {
    moveTo(0, false);
    moveTo(text_.size(), true);
}

std::size_t LineEditor::leftOfCaret(bool byWord) const {
    // At 0, caret_ - 1 would wrap around and the search would begin at the end of the text.
    if (!byWord || caret_ == 0) return previousCharacter(text_, caret_);
    const std::size_t letter = text_.find_last_not_of(' ', caret_ - 1);
    return letter == std::string::npos ? 0 : wordStart(letter);
}

std::size_t LineEditor::rightOfCaret(bool byWord) const {
    // If only blanks follow, the search gives npos, which wordEnd() turns into the end of the
    // text.
    return byWord ? wordEnd(text_.find_first_not_of(' ', caret_)) : nextCharacter(text_, caret_);
}

std::size_t LineEditor::wordStart(std::size_t position) const {
    const std::size_t blank = std::string_view(text_).substr(0, position).rfind(' ');
    return blank == std::string::npos ? 0 : blank + 1;
}

std::size_t LineEditor::wordEnd(std::size_t position) const {
    return std::min(text_.find(' ', position), text_.size());
}

void LineEditor::eraseSelectionOrUpTo(std::size_t position) {
    // At either end of the text the caret stays put, nothing gets selected, and the erase below
    // does nothing.
    if (!hasSelection()) moveTo(position, true);
    eraseSelection();
}

}  // namespace engine
