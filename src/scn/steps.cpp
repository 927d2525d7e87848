/*
 * Stores a chain of actions and waits, and performs it in order. The chain methods append closures
 * that take effect when perform() reaches them. At a wait, perform() stops and hands a copy of the
 * remaining steps to the stage's timer, which performs them with onTimer set. That flag decides
 * whether say() and go() fill in the response or act on the stage directly.
 */
#include "scn/steps.h"

#include <algorithm>
#include <utility>

namespace kelvarre {
namespace {

// The later run starts with an empty line and response, but shares the state, the stage and the
// refusal count by reference.
void performLater(Steps steps, engine::Milliseconds delay, const Performance& now) {
    now.state.stageFlags.allowEdit = false;
    Performance later{now.state, now.services, now.stage, now.refusals};
    later.onTimer = true;
    now.stage.after(delay, [steps = std::move(steps), later]() mutable {
        steps.perform(later);
        if (later.unsaved) later.state.saveFile.saveGameTable();
    });
}

}  // namespace

void Steps::perform(Performance& performance) const {
    for (auto step = steps_.begin(); step != steps_.end(); ++step) {
        if (const auto* delay = std::get_if<engine::Milliseconds>(&*step)) {
            // Copied, since this object may be replaced before the time is up: a scene's
            // description is rebuilt when its script is read again.
            Steps rest;
            rest.steps_.assign(step + 1, steps_.end());
            // A further wait in the rest is handled the same way: with waits of 7 s and 2 s, the
            // last steps come at 9 s.
            performLater(std::move(rest), *delay, performance);
            return;
        }
        std::get<Action> (*step)(performance);
    }
}

Steps& Steps::run(Action action) {
    steps_.emplace_back(std::move(action));
    return *this;
}

Steps& Steps::after(engine::Milliseconds delay) {
    steps_.emplace_back(delay);
    return *this;
}

Steps& Steps::say(std::string text) {
    return run([text = std::move(text)](Performance& now) {
        if (now.onTimer) {
            now.stage.addLine(text + "\n\n");
        } else {
            // A second say() before a wait replaces this answer.
            now.response.answer = text;
        }
    });
}

Steps& Steps::go(int scene) {
    return run([scene](Performance& now) {
        if (now.onTimer) {
            now.stage.loadStage(scene);
            // loadStage() has just saved the table, earlier changes included.
            now.unsaved = false;
        } else {
            // Steps after this one still run; the stage travels once it has the response.
            now.response.travel = true;
            now.response.target = scene;
        }
    });
}

Steps& Steps::write(Flag flag, bool value) {
    return run([flag, value](Performance& now) {
        now.state.gameTable.flags[flag] = value;
        now.unsaved = true;
    });
}

Steps& Steps::set(Flag flag) {
    return write(flag, true);
}

Steps& Steps::clear(Flag flag) {
    return write(flag, false);
}

Steps& Steps::addCash(int dollars) {
    return run([dollars](Performance& now) {
        int& cash = now.state.gameTable.cash;
        // With 5 in hand, addCash(-20) leaves 0.
        cash = std::clamp(cash + dollars, 0, GameTable::mostCash);
        now.unsaved = true;
    });
}

Steps& Steps::progress() {
    return run([](Performance& now) { now.state.stageFlags.numberOfAttempts = 0; });
}

Steps& Steps::show(std::string sequence) {
    return run([sequence = std::move(sequence)](Performance& now) { now.stage.playSequence(sequence); });
}

Steps& Steps::play(AudioManager::Cue sound) {
    return run([sound](Performance& now) { (now.services.audioManager.*sound)(); });
}

Steps& Steps::play(AudioManager::Cue sound, engine::Milliseconds delay) {
    return run([sound, delay](Performance& now) { now.services.audioManager.playWithDelay(sound, delay); });
}

Steps& Steps::reveal(AchievementKey achievement) {
    return run([achievement](Performance& now) {
        now.services.achievementsmanager.revealAchievement(achievement);
    });
}

Steps& Steps::unlock(AchievementKey achievement) {
    return run([achievement](Performance& now) {
        now.services.achievementsmanager.unlockAchievement(achievement);
    });
}

Steps& Steps::gameOver() {
    return run([](Performance& now) { now.stage.gameOver(); });
}

}  // namespace kelvarre
