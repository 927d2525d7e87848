/*
 * Gathers the platform, the clock, the random source and the game's data into one object that is
 * passed around by reference.
 */
#pragma once

#include "engine/clock.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "state/gametable.h"
#include "state/layoutvalues.h"
#include "state/platformname.h"
#include "state/savefile.h"
#include "state/stageflags.h"

namespace kelvarre {

/// What all units of one running game share.
struct State {
    State(engine::Platform host, const LayoutValues& layout) : platform(host), layoutValues(layout) {}
    // A copy's `saveFile` would still refer to the first state's `gameTable`.
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // Members are initialized in the order of their declaration. `platform` must stay ahead of
    // those that use it, and `gameTable` ahead of `saveFile`.
    const engine::Platform platform;
    const PlatformName platformName = platformNamed(platform.device.platformName());
    const LayoutValues layoutValues;

    engine::Clock clock;
    engine::Random random{platform.device.randomSeed()};

    GameTable gameTable;
    SaveFile saveFile{gameTable, platform.storage, platform.device};
    StageFlags stageFlags;

    void print(std::string_view consoleLine) const { platform.device.print(consoleLine); }
};

}  // namespace kelvarre
