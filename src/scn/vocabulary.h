#pragma once

#include <initializer_list>
#include <string>

#include "scn/scene.h"
#include "state/timingconstants.h"

// The words in which scripts are written, beside those of Scene and Steps.
namespace kelvarre::scn {

using namespace std::chrono_literals;
using namespace timingConstants;
using enum Flag;
using enum engine::Sequence::Loop;
using Achievement = AchievementKey;

namespace sound {
constexpr auto door = &AudioManager::playDoor;
constexpr auto engine = &AudioManager::playEngine;
constexpr auto footsteps = &AudioManager::playFootsteps;
constexpr auto gunshot = &AudioManager::playGunshot;
constexpr auto repeatedGunshot = &AudioManager::playRepeatedGunshot;
constexpr auto hardKnock = &AudioManager::playHardKnock;
constexpr auto lightKnock = &AudioManager::playLightKnock;
constexpr auto phone = &AudioManager::playPhone;
constexpr auto phoneStops = &AudioManager::stopPlayingPhone;
constexpr auto pickup = &AudioManager::playPickup;
constexpr auto chime = &AudioManager::playProgress;
constexpr auto punch = &AudioManager::playPunch;
}  // namespace sound

/// A sentence that is said only sometimes.
inline std::string when(bool condition, const std::string& sentence) {
    return condition ? sentence : std::string();
}

/// Runs sentences together, leaving out those that are not said.
inline std::string join(std::initializer_list<std::string> sentences) {
    std::string text;
    for (const std::string& sentence : sentences)
        text += when(!text.empty() && !sentence.empty(), " ") + sentence;
    return text;
}

/// One list of phrases after another.
inline Phrases operator+(Phrases first, const Phrases& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace kelvarre::scn
