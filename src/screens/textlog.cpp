/*
 * Keeps the newest entries in a deque and rebuilds one text block from all of them whenever a line
 * is added.
 */
#include "screens/textlog.h"

#include <utility>

#include "engine/picture.h"
#include "engine/utf8.h"

namespace kelvarre {

TextLog::TextLog(State& state) {
    const LayoutValues& layout = state.layoutValues;
    // The cast drops the fraction before one is added: a dPH of 610 and a fontSize of 20 allow 31
    // entries.
    totalLineCount_ = static_cast<std::size_t>(layout.dPH / layout.fontSize) + 1;
    state.print("Line count: " + std::to_string(totalLineCount_));

    const engine::TextBlock::Style style{
        .width = layout.dPW * 0.9, .fontSize = layout.fontSize, .height = layout.dPH - layout.textLineY};
    block_ = &add<engine::TextBlock>(state.platform.graphics,
                                     engine::Point{layout.textLineX, layout.textLineY}, style);

    const engine::Size gradient{layout.dPW, layout.dH * 0.075};
    add<engine::Picture>(
        "img/gradient.png",
        engine::Rect::centeredOn({layout.dW / 2, layout.dPH - gradient.height / 2}, gradient));
}

void TextLog::addLine(std::string text) {
    entries_.push_front(std::move(text));
    if (entries_.size() > totalLineCount_) entries_.pop_back();

    std::string joined;
    for (const std::string& entry : entries_) joined.append(entry).append(" ");
    block_->setText(std::move(joined));
}

std::string trimLine(std::string_view line, std::size_t limit) {
    constexpr std::string_view ellipsis = "...";
    // Keeps the unsigned subtraction below from wrapping; the line comes back whole.
    if (limit <= ellipsis.size()) return std::string(line);

    // For a line of nothing but blanks the search gives npos, and npos + 1 wraps to 0, which
    // leaves it empty.
    line = line.substr(0, line.find_last_not_of(' ') + 1);
    if (line.size() <= limit) return std::string(line);
    // With a limit of 10 the cut is sought at byte 7, to leave room for the dots.
    return std::string(line.substr(0, engine::characterStart(line, limit - ellipsis.size())))
        .append(ellipsis);
}

}  // namespace kelvarre
