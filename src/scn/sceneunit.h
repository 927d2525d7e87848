#pragma once

#include <map>
#include <string>

#include "engine/picture.h"
#include "scn/scene.h"
#include "scn/stage.h"

namespace kelvarre {

/// One scene as the stage sees it. On entry the stage calls loadVariables(), then createScene(), then saves.
class SceneUnit {
public:
    struct Opening {
        engine::Picture picture;
        std::string text;
    };

    SceneUnit(int number, State& state, Services& services);

    /// Reads the scene's script against the present state of the game.
    void loadVariables();

    /// Turns typing on or off, and does what the scene does on entry.
    [[nodiscard]] Opening createScene(Stage& stage);

    /// Answers a line as it was typed. Saves what it changes, unless it travels: then the stage will.
    [[nodiscard]] ResponseTriple getResponse(std::string line, Stage& stage);

private:
    int number_;
    State& state_;
    Services& services_;
    int refusals_ = 0;
    Scene::Description description_;
};

/// The scene units of one run, each made when it is first entered and then kept.
class Story {
public:
    Story(State& state, Services& services) : state_(state), services_(services) {}

    [[nodiscard]] SceneUnit& sceneUnit(int number) {
        return units_.try_emplace(number, number, state_, services_).first->second;
    }

private:
    State& state_;
    Services& services_;
    std::map<int, SceneUnit> units_;
};

}  // namespace kelvarre
