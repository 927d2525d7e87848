#pragma once

#include <memory>

#include "screens/screens.h"

namespace kelvarre {

constexpr int endingCount = 6;

/// Ends the play-through with the ending of the current scene, which must be one of the eight last slides.
void gameOver(ScreenContext context);

/// The screen of ending 1 to 6.
[[nodiscard]] std::unique_ptr<engine::Screen> createEnding(ScreenContext context, int number);

}  // namespace kelvarre
