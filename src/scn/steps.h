#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "scn/stage.h"
#include "services/services.h"
#include "state/state.h"

namespace kelvarre {

/// One run of Steps: on entering a scene, in answer to a line, or when a timer is up.
struct Performance {
    State& state;
    Services& services;
    Stage& stage;
    int& refusals;  ///< The scene's own count, which lasts for as long as the program runs.

    std::string line;  ///< What was typed, lower-cased.
    ResponseTriple response;
    bool onTimer = false;
    bool unsaved = false;  ///< The save state has changed.
};

/// What happens, in order, written as a chain: `.say("It opens.").play(sound::door).after(7s).go(12)`.
/// All changes to the save state reach the disk in one write, with the next scene's number if there is one.
class Steps {
public:
    using Action = std::function<void(Performance&)>;

    /// The answer to the line, or after a wait a new paragraph of the log.
    Steps& say(std::string text);
    Steps& go(int scene);

    /// Turns typing off, and does the remaining steps when the time is up.
    Steps& after(engine::Milliseconds delay);

    Steps& set(Flag flag);
    Steps& clear(Flag flag);
    Steps& addCash(int dollars);

    /// The player is getting somewhere, and needs no reminder of the hints.
    Steps& progress();

    /// Starts a sequence of the scene's picture.
    Steps& show(std::string sequence);

    Steps& play(AudioManager::Cue sound);

    /// The sound comes later; the next step does not wait for it.
    Steps& play(AudioManager::Cue sound, engine::Milliseconds delay);

    Steps& reveal(AchievementKey achievement);
    Steps& unlock(AchievementKey achievement);
    Steps& gameOver();

    /// For the few things that have no word above.
    Steps& run(Action action);

    /// Does the steps up to the first wait. Saving is left to the caller, but for what follows a wait.
    void perform(Performance& performance) const;

private:
    Steps& write(Flag flag, bool value);

    std::vector<std::variant<Action, engine::Milliseconds>> steps_;
};

}  // namespace kelvarre
