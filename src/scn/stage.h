#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/units.h"

namespace kelvarre {

/// What a scene may ask of the screen that it plays on.
class Stage {
public:
    virtual ~Stage() = default;

    /// Enters a scene at once, and saves the game.
    virtual void loadStage(int scene) = 0;

    /// Puts an entry on top of the log.
    virtual void addLine(std::string text) = 0;

    /// Ends the game with the ending that belongs to the current scene.
    virtual void gameOver() = 0;

    /// Starts a sequence of the current scene's picture.
    virtual void playSequence(std::string_view name) = 0;

    /// The callback is dropped if the stage is gone by then.
    virtual void after(engine::Milliseconds delay, std::function<void()> callback) = 0;
};

/// A scene's reply to a line.
struct ResponseTriple {
    std::string answer;
    bool travel = false;
    int target = 0;  ///< Only when traveling.
};

}  // namespace kelvarre
