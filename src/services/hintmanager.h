#pragma once

#include <string>

#include "state/gametable.h"
#include "state/stageflags.h"

namespace kelvarre::hintmanager {

/// The answer to "hints": phrases worth trying in a scene, or how to use the inventory or the store.
/// The hints are chosen by hand, and a scene may refuse one.
[[nodiscard]] std::string generateHints(int scene, const GameTable& gameTable, const StageFlags& stageFlags);

}  // namespace kelvarre::hintmanager
