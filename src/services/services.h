#pragma once

#include "services/achievementsmanager.h"
#include "services/audiomanager.h"

namespace kelvarre {

/// The services that last for the whole run.
struct Services {
    explicit Services(State& state) : audioManager(state), achievementsmanager(state) {}

    AudioManager audioManager;
    AchievementsManager achievementsmanager;
};

}  // namespace kelvarre
