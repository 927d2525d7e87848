#pragma once

#include <memory>

#include "screens/screens.h"

namespace kelvarre {

/// The title and the byline.
[[nodiscard]] std::unique_ptr<engine::Screen> createCredits(ScreenContext context);

/// The thanks.
[[nodiscard]] std::unique_ptr<engine::Screen> createCredits2(ScreenContext context);

}  // namespace kelvarre
