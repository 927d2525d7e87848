#pragma once

#include <deque>
#include <string>

#include "engine/group.h"
#include "engine/textblock.h"
#include "state/state.h"

namespace kelvarre {

/// The stage's text: the newest entry on top, the oldest sinking into the dark at the foot of the screen.
class TextLog : public engine::Group {
public:
    explicit TextLog(State& state);

    /// An entry brings its own line breaks; without them the next older one runs on after a blank.
    void addLine(std::string text);

    /// The newest first.
    [[nodiscard]] const std::deque<std::string>& entries() const { return entries_; }

private:
    std::size_t totalLineCount_;
    std::deque<std::string> entries_;
    engine::TextBlock* block_;
};

/// Drops trailing blanks, and cuts a line of more than `limit` bytes, between characters, to end in "...".
[[nodiscard]] std::string trimLine(std::string_view line, std::size_t limit);

}  // namespace kelvarre
