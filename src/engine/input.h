#pragma once

#include <string>
#include <variant>

#include "engine/units.h"

namespace engine {

/// Text from the keyboard or an input method. It may hold any bytes.
struct TextTyped {
    std::string text;
};

/// What an input method is still composing; empty once it is done.
struct TextComposed {
    std::string text;
};

enum class Key { left, right, home, end, backspace, erase, enter, selectAll, cut, copy, paste };

struct KeyPressed {
    Key key{};
    bool selecting = false;  ///< Shift is down.
    bool byWord = false;     ///< The platform's key for word-wise moves is down.
};

/// A click or a drag with the mouse's main button, in the pixels of Device::pixelSize().
struct Pointed {
    Point place;
    bool selecting = false;  ///< A drag, or a click with Shift.
    int clicks = 1;
};

using InputEvent = std::variant<TextTyped, TextComposed, KeyPressed, Pointed>;

}  // namespace engine
