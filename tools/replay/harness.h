#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameinit.h"
#include "screens/gamestage.h"
#include "standins.h"

namespace replay {

/// The real game with no window and no sound device, on a clock that runs only when told to.
class Harness {
public:
    /// Launches the game. The title menu is up when this returns.
    Harness(engine::Storage& storage, engine::Graphics& graphics, DeviceSettings settings = {});

    /// Submits the text in the field that takes input, if there is one, and runs one frame.
    void type(std::string text);

    /// Runs frames until that much time has passed.
    void wait(engine::Milliseconds time);
    void runFrame();

    /// Drops the game as if it were killed, and launches it anew on the same storage.
    void restart();

    [[nodiscard]] kelvarre::Game& game() { return run_->game; }
    [[nodiscard]] const kelvarre::State& state() const { return run_->game.state(); }
    [[nodiscard]] const std::string& screen() const { return run_->game.screens().currentName(); }

    /// Null on the other screens.
    [[nodiscard]] const kelvarre::GameStage* stage() const;

    /// The stage's entries that are not empty, the newest first.
    [[nodiscard]] std::vector<std::string> log() const;

    [[nodiscard]] StandInDevice& device() { return device_; }
    [[nodiscard]] StandInAudio& audio() { return run_->audio; }
    [[nodiscard]] StandInGamesService& gamesService() { return run_->gamesService; }

private:
    /// What dies with the process.
    struct Run {
        Run(engine::Device& device, engine::Graphics& graphics, engine::Storage& storage)
            : gamesService(device), game({device, graphics, audio, storage, gamesService}) {}

        StandInAudio audio;
        StandInGamesService gamesService;
        kelvarre::Game game;
    };

    engine::Storage& storage_;
    engine::Graphics& graphics_;
    StandInDevice device_;
    std::unique_ptr<Run> run_;
};

}  // namespace replay
