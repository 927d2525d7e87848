#pragma once

#include <cstdint>

#include "engine/audiochannels.h"
#include "engine/device.h"
#include "engine/gamesservice.h"
#include "engine/graphics.h"
#include "engine/input.h"
#include "engine/storage.h"

namespace engine {

/// What a host gives the game. All of it outlives the game.
struct Platform {
    Device& device;
    Graphics& graphics;
    AudioChannels& audio;
    Storage& storage;
    GamesService& gamesService;
};

/// What the game gives a host, which calls it from one thread.
class Application {
public:
    virtual ~Application() = default;

    virtual void handle(const InputEvent& event) = 0;

    /// Moves the game on by one frame of 1 / framesPerSecond seconds. The game has no other clock.
    virtual void runFrame() = 0;

    /// The screen as it stands.
    [[nodiscard]] virtual DrawList drawList() const = 0;

    /// How many frames from now the next one is on which something may happen of itself: a timer, or a
    /// change in the draw list. The frames before it only run the per-frame handlers, which act on what
    /// timers and input have changed; so after input the next frame is due at once.
    [[nodiscard]] virtual std::int64_t framesUntilDue() const { return 1; }
};

}  // namespace engine
