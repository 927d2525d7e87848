#pragma once

#include <array>
#include <string>

#include "scn/scene.h"

// Meetings that happen twice, on different days.
namespace kelvarre::scn {

/// The sheriff asks whether he has been understood, and explains again until he gives up. He never forgets
/// a refusal, not even in a new game.
struct SheriffsQuestion {
    Phrases yes;
    std::string understood;
    std::array<std::string, 3> explanations;
    std::string givesUp;
    int target;
};
void sheriffsQuestion(Scene& scene, const SheriffsQuestion& question);

/// `visit` is set on going in.
void policeStationEntrance(Scene& scene, engine::Milliseconds delay, Flag visit, int inside);

struct BarFight {
    Flag fought;
    std::string opponent;
    bool rematch = false;
    int dream;
};
void barFight(Scene& scene, const BarFight& fight);

/// A message that cannot be declined. Returns the steps of taking it.
Steps& messagePrompt(Scene& scene, const Phrases& takingIt, const std::string& question);

}  // namespace kelvarre::scn
