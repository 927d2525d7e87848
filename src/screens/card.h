#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/textblock.h"
#include "screens/screens.h"

namespace kelvarre {

/// A screen of text under the main theme, which gives way to the next after a time.
class Card : public engine::Screen {
public:
    Card(ScreenContext context, engine::Milliseconds time, std::string_view next)
        : state_(context.state), schedule_(state_.clock) {
        state_.stageFlags.inMenu = true;
        schedule_.after(time, [context, next] { context.fadeTo(next); });
    }

    /// `top` is the middle of the text's upper edge.
    engine::TextBlock& write(std::string text, engine::Point top, double width,
                             engine::TextBlock::Align align = engine::TextBlock::Align::center) {
        const engine::TextBlock::Style style{width, state_.layoutValues.fontSize, align};
        return view.add<engine::TextBlock>(state_.platform.graphics, top, style, std::move(text));
    }

    void writeHeadline(std::string text) {
        const LayoutValues& layout = state_.layoutValues;
        write(std::move(text), {layout.dW / 2, layout.dPH * 0.4}, layout.dW * 0.9);
    }

private:
    State& state_;
    engine::Schedule schedule_;
};

}  // namespace kelvarre
