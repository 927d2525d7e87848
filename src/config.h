#pragma once

#include <algorithm>

#include "engine/units.h"

// The content area: the largest 9:16 rectangle on the screen, in units of one pixel.
namespace kelvarre::config {

constexpr double calculateContentWidth(engine::Size screen) {
    return std::min(screen.width, screen.height * 9 / 16);
}

constexpr engine::Size contentSize(engine::Size screen) {
    return {calculateContentWidth(screen), calculateContentWidth(screen) * 16 / 9};
}

}  // namespace kelvarre::config
