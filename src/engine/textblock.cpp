/*
 * Breaks text into lines that fit a width and turns them into draw commands. wrap() splits at line
 * breaks, then each paragraph at blanks. lines() measures and places the result on first use and
 * keeps it until setText() brings a different text; height() and draw() both read it from there. A
 * font chosen in between does not cause new measuring.
 */
#include "engine/textblock.h"

#include <algorithm>
#include <utility>

#include "engine/utf8.h"

namespace engine {
namespace {

using Fits = std::function<bool(std::string_view)>;

std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // For nothing but blanks, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// Where the first line of a paragraph ends. It holds at least one character.
std::size_t endOfFirstLine(std::string_view paragraph, const Fits& fits) {
    // Taken without asking fits, so that even a width too small for one character makes progress.
    std::size_t end = nextCharacter(paragraph, 0);
    while (end < paragraph.size() && fits(paragraph.substr(0, nextCharacter(paragraph, end)))) {
        end = nextCharacter(paragraph, end);
    }
    // With room for 5 letters, "ab cdef" breaks at the blank at 2. Without a blank rfind() gives
    // npos, and the word is split at end.
    return end == paragraph.size() ? end : std::min(end, paragraph.rfind(' ', end));
}

void wrapParagraph(std::string_view paragraph, const Fits& fits, std::vector<std::string>& lines) {
    paragraph = trimmed(paragraph);
    // The body runs once even for an empty paragraph, which keeps blank lines.
    do {
        const std::size_t end = endOfFirstLine(paragraph, fits);
        lines.emplace_back(trimmed(paragraph.substr(0, end)));
        paragraph = trimmed(paragraph.substr(end));
    } while (!paragraph.empty());
}

}  // namespace

std::vector<std::string> wrap(std::string_view text, const Fits& fits) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::string_view paragraph = text.substr(0, text.find('\n'));
        wrapParagraph(printable(paragraph), fits, lines);
        // The last paragraph has no line break after it, and removing more than is left would be
        // undefined.
        text.remove_prefix(std::min(paragraph.size() + 1, text.size()));
    }
    return lines;
}

TextBlock::TextBlock(const Graphics& graphics, Point top, Style style, std::string text)
    : graphics_(graphics), top_(top), style_(style), text_(std::move(text)) {}

void TextBlock::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    lines_.reset();
}

const std::vector<TextBlock::Line>& TextBlock::lines() const {
    if (lines_) return *lines_;

    const auto room = [this](std::string_view line) {
        return style_.width - graphics_.textWidth(line, style_.fontSize);
    };
    const double shareOfRoom = static_cast<int>(style_.align) / 2.0;
    std::vector<Line> lines;
    for (const std::string& line : wrap(text_, [&](std::string_view text) { return room(text) >= 0; })) {
        lines.push_back({line, top_.x - style_.width / 2 + room(line) * shareOfRoom});
    }
    return lines_.emplace(std::move(lines));
}

double TextBlock::height() const {
    return static_cast<double>(lines().size()) * style_.fontSize * lineSpacing;
}

void TextBlock::draw(std::vector<DrawCommand>& commands, Milliseconds /*now*/, double opacity) const {
    double offset = style_.fontSize * (lineSpacing - 1) / 2;
    for (const auto& [text, left] : lines()) {
        // A line that starts within the height is drawn whole, even if it reaches beyond.
        if (offset >= style_.height) break;
        if (!text.empty()) {
            commands.emplace_back(
                DrawText{text, {left, top_.y + offset}, style_.fontSize, style_.color, opacity});
        }
        offset += style_.fontSize * lineSpacing;
    }
}

}  // namespace engine
