#pragma once

#include <string>

#include "scn/scene.h"
#include "state/quests.h"

// The store: its door, the shopkeeper with a job a day, and the counter.
namespace kelvarre::scn {

/// Whether the shopkeeper has something to say: a job to offer, or goods to take.
[[nodiscard]] bool hasBusiness(const Scene& scene, const Quest& quest);

void storeEntrance(Scene& scene, int inside);

/// Whether the player has come to deliver, or has just done so and is resuming the game.
[[nodiscard]] bool isDelivering(const Scene& scene, const Quest& quest);

/// Completes the job on entry. It is paid only once, however often the scene is entered.
Steps& deliver(Scene& scene, const Quest& quest, AchievementKey achievement);

/// When the timer is up, the job is failed unless it was delivered.
Steps& closeQuestAfter(Scene& scene, engine::Milliseconds delay, const Quest& quest);

/// The second job, which can be had in the morning or in the afternoon.
void firewoodJob(Scene& scene, int counter);

void inGameStore(Scene& scene, int street);

}  // namespace kelvarre::scn
