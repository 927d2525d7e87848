#pragma once

#include <string>
#include <utility>
#include <vector>

#include "scn/scene.h"

// Small shapes that many scenes share.
namespace kelvarre::scn {

/// Where some phrases lead. Without a target, the answer is a refusal and the player stays.
struct Way {
    Way(std::string text, int scene = 0) : answer(std::move(text)), target(scene) {}

    std::string answer;
    int target;
};

/// The sound, if any, is heard only if the way leads somewhere.
void offer(Scene& scene, Phrases phrases, const Way& way, AudioManager::Cue sound = nullptr);

/// A look at a building, and after a moment the sound of its door. Returns the timer's steps.
Steps& timedEntrance(Scene& scene, const std::string& look, int inside);

/// The picture is a sheet with a single sequence, which plays from the start.
void animation(Scene& scene, std::vector<int> frames, engine::Milliseconds time, engine::Sequence::Loop loop);

/// A lamp that burns for so many beats (frame 2), and then stutters (frame 1).
void flicker(Scene& scene, int steadyBeats, engine::Milliseconds time);

/// "You drive ...", or without a car, "The woman drives you ...".
[[nodiscard]] std::string drive(const Scene& scene, const std::string& where);

}  // namespace kelvarre::scn
