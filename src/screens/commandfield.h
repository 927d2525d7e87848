#pragma once

#include <functional>

#include "engine/group.h"
#include "engine/textfield.h"
#include "state/state.h"

namespace kelvarre {

/// The text field at the top of the menu and of the stage, on its background.
class CommandField : public engine::Group {
public:
    using Phase = engine::TextField::Phase;

    /// The listener hears of events only while typing is allowed. After it has heard of a line's end, the
    /// field is cleared and, except on a desktop, the keyboard is hidden.
    CommandField(State& state, std::function<void(Phase, const std::string& line)> listener);

    [[nodiscard]] static bool endsLine(Phase phase) {
        return phase == Phase::submitted || phase == Phase::ended;
    }

    [[nodiscard]] engine::TextField& textField() const { return *field_; }

    /// Gives up the keyboard and tells the listener no more.
    void detach();

private:
    void handle(Phase phase);

    State& state_;
    std::function<void(Phase, const std::string&)> listener_;
    engine::TextField* field_;
};

}  // namespace kelvarre
