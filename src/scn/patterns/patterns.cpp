/*
 * Turns common scene shapes into calls on Scene. A script calls these while it is being read, and
 * they write down groups, timers and sequences. What they return or leave out, such as the move
 * after a refusal, shapes what the script can add.
 */
#include "scn/patterns/patterns.h"

#include <utility>

#include "scn/vocabulary.h"

namespace kelvarre::scn {

void offer(Scene& scene, Phrases phrases, const Way& way, AudioManager::Cue sound) {
    Steps& steps = scene.on(std::move(phrases)).say(way.answer);
    if (way.target == 0) return;
    if (sound != nullptr) steps.play(sound);
    steps.go(way.target);
}

Steps& timedEntrance(Scene& scene, const std::string& look, int inside) {
    scene.opening(look + " You go inside.");
    return scene.after(timeEntranceTransition).play(sound::door).go(inside);
}

void animation(Scene& scene, std::vector<int> frames, engine::Milliseconds time,
               engine::Sequence::Loop loop) {
    scene.sheet({{"sequence1", std::move(frames), time, loop}}, "sequence1");
}

void flicker(Scene& scene, int steadyBeats, engine::Milliseconds time) {
    // Parentheses make this steadyBeats copies of frame 2; braces would make a list of two frames.
    std::vector<int> frames(steadyBeats, 2);
    for (const int frame : {1, 2, 1, 2, 1, 1, 1, 2, 2, 2, 2, 2, 2}) frames.push_back(frame);
    animation(scene, std::move(frames), time, forever);
}

std::string drive(const Scene& scene, const std::string& where) {
    return (scene.has(haveCar) ? "You drive " : "The woman drives you ") + where + ".";
}

}  // namespace kelvarre::scn
