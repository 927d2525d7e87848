/*
 * Turns a scene's script into a description and performs steps picked from it. On entry,
 * loadVariables() must run before createScene(), which performs the entry and timer steps that it
 * stored. getResponse() reloads by itself, so a script sees the flags that earlier lines changed.
 */
#include "scn/sceneunit.h"

#include <utility>

#include "scn/scenes.h"
#include "state/levenshteindistance.h"

namespace kelvarre {
namespace {

// The first group that accepts the line wins, so the order of groups matters.
const Steps& stepsFor(std::string_view line, const Scene::Description& description) {
    for (const Scene::Group& group : description.groups) {
        if (group.accepts(line)) return group.steps;
    }
    return description.wrongAnswer;
}

}  // namespace

SceneUnit::SceneUnit(int number, State& state, Services& services)
    : number_(number), state_(state), services_(services) {}

void SceneUnit::loadVariables() {
    Scene scene(state_.gameTable, state_.stageFlags, refusals_);
    // Scene 1 is at index 0; at() throws for a number past the end.
    scn::scripts.at(number_ - 1)(scene);
    description_ = std::move(scene).takeDescription();
}

SceneUnit::Opening SceneUnit::createScene(Stage& stage) {
    // Comes before the steps, because a wait among them turns typing off again.
    state_.stageFlags.allowEdit = true;
    Performance performance{state_, services_, stage, refusals_};
    description_.entry.perform(performance);
    description_.timer.perform(performance);

    engine::Picture picture("img/" + std::to_string(number_) + ".png", state_.layoutValues.pictureArea(),
                            LayoutValues::slideSize(), description_.sequences);
    if (!description_.firstSequence.empty()) picture.play(description_.firstSequence, state_.clock.now());
    return {std::move(picture), description_.opening};
}

ResponseTriple SceneUnit::getResponse(std::string line, Stage& stage) {
    loadVariables();
    Performance performance{state_, services_, stage, refusals_, lowerCase(std::move(line))};
    stepsFor(performance.line, description_).perform(performance);
    // On travel the stage saves once the target is entered, so the changes and the new scene
    // number are written together.
    if (performance.unsaved && !performance.response.travel) state_.saveFile.saveGameTable();
    return performance.response;
}

}  // namespace kelvarre
