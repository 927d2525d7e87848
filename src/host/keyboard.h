#pragma once

#include <SDL.h>

#include <optional>

#include "engine/input.h"

namespace host {

/// The editing key or shortcut that a key stands for, if any. Letters arrive as text instead.
[[nodiscard]] std::optional<engine::KeyPressed> translateKey(const SDL_Keysym& key);

}  // namespace host
