#pragma once

#include <string>
#include <string_view>

#include "services/audiomanager.h"
#include "state/state.h"

// The store's counter. Its texts follow the player's cash and the shopkeeper's latest job.
namespace kelvarre::ingamestoremanager {

[[nodiscard]] std::string getSceneDescription(const GameTable& gameTable);
[[nodiscard]] std::string getWrongAnswer(const GameTable& gameTable);

/// Answers a lower-cased line that asks to buy something, and makes the purchase if it can be made.
[[nodiscard]] std::string getPurchaseResponse(std::string_view line, State& state,
                                              AudioManager& audioManager);

}  // namespace kelvarre::ingamestoremanager
