// The old cemetery by day, and the guard who stands in the way.

#include "scn/script.h"

namespace kelvarre::scn {
namespace {

const std::string guardMustGo = "Somehow you have to get the guard out of the way.";

/// What might keep the guard busy.
std::string boozeWish(const Scene& scene) {
    // The wish points to what the hero should do next: hand the bottle over, or go and find one.
    // It is used where the door stands open or has just been opened, since a gift through a closed
    // door is refused.
    return scene.has(haveBooze) ? "The bottle of booze you carry might keep him busy."
                                : "If only you had some booze to keep him busy.";
}

// This adds a step to the chain, so the flag changes when the steps are played and not while the
// scene is being set up. The lambda must copy open, because the parameter is gone by then.
void setDoorOpen(Steps& steps, bool open) {
    steps.run([open](Performance& now) { now.state.stageFlags.doorOpen = open; });
}

// The answer is chosen from the state at the moment this function runs. An open door is tested
// first, then a guard who already has his booze, so the guard opens up only if the door is closed
// and he is still sober.
void knockForGuard(Scene& scene) {
    Steps& knock = scene.on(phrases::knock);
    if (scene.doorOpen()) {
        knock.say("The door is already open. The guard is standing in it, swaying a little.");
    } else if (scene.has(guardDrunk)) {
        knock.say("Better not bother him. He is busy with the booze, and will soon be no trouble to anyone.");
    } else {
        knock.say("The guard opens up. \"You again! Get lost!\" His breath would strip paint. " +
                  boozeWish(scene))
                .progress()
                .show("sequence2")
                .play(sound::door);
        // This goes last on the same chain as the speech and the picture. Without it the hero
        // would see the guard in the doorway, yet the booze would still be refused because of the
        // closed door.
        setDoorOpen(knock, true);
    }
}

// Handing over the bottle needs a knock first. The 16 "give" phrases pair four names for the drink
// with four ways of naming the guard or leaving him out, so a fifth name for the drink needs four
// more lines.
void giveGuardBooze(Scene& scene) {
    Steps& give = scene.on({"use booze",
                            "use some booze",
                            "booze",
                            "alcohol",
                            "give whisky",
                            "give whiskey",
                            "give booze",
                            "give alcohol",
                            "give him whisky",
                            "give him whiskey",
                            "give him booze",
                            "give him alcohol",
                            "give guard whisky",
                            "give guard whiskey",
                            "give guard booze",
                            "give guard alcohol",
                            "give the guard whisky",
                            "give the guard whiskey",
                            "give the guard booze",
                            "give the guard alcohol"});
    // The door comes before the bottle. A hero with neither is told to knock, and learns that he
    // lacks booze only once the guard is standing there.
    if (!scene.doorOpen()) {
        give.say("The door is closed. You could knock first.");
    } else if (!scene.has(haveBooze)) {
        give.say("That would work, but you have no booze with you.");
    } else {
        // The light knock comes 2.5 s in, halfway through the 5 s of sequence3, whose two frames
        // go from 3 back to 1, the frame of the closed door.
        give.say("You hold out the bottle. The guard looks at it like a lost son, takes it, and shuts the "
                 "door. In a few hours he will be too drunk to stop anyone.")
                .progress()
                .set(guardDrunk)
                .show("sequence3")
                .play(sound::chime)
                .play(sound::lightKnock, 2500ms);
        setDoorOpen(give, false);
        // This covers the hero who could pick locks before he gave the booze. If he learns it
        // later, nothing moves here, and the timer in scene112 sends him on when he comes back.
        if (scene.has(haveLockpick)) give.after(15s).go(144);
    }
}

}  // namespace

// The front, in the morning.
void scene103(Scene& scene) {
    scene.opening(join({"The old cemetery lies ahead, behind iron gates. It is a good deal bigger "
                        "than the town.",
                        cemeteryLayout}));
    // The morning front has gates that can be opened, 106, and a road back to the morning town,
    // 91. The afternoon front in 110 has its own set of scenes, so the two must not share targets.
    cemeteryFront(scene,
                  {.town = {drive(scene, "back to town"), 91}, .forest = 104, .shack = 105, .gates = 106});
    scene.otherwise(
            "You came to see the graves, and they are behind the gates. You could enter the cemetery, "
            "or go to the forest or the shack.");
}

void scene104(Scene& scene) {
    forestByDay(scene, 103);
}

// The shack.
void scene105(Scene& scene) {
    scene.opening("It is a shabby wooden house in a moat of junk, much of it bottles. Someone lives here. "
                  "You could knock, or go back.");
    scene.on(phrases::back).say("You go back.").go(103);
    // Knocking has no target in the morning: the hero stays at the door. The guard is met only by
    // way of the gates.
    scene.on(phrases::knock)
            .say("You knock. \"Shoo!\" says a voice inside. \"We're full!\"")
            .play(sound::lightKnock);
    scene.otherwise("Nothing stirs in the junk but a bottle, rolling. You could knock, or go back.");
}

// The gates.
void scene106(Scene& scene) {
    scene.opening("The gates are shut, but not locked. You could open the gates, or go back.");
    scene.on(phrases::back).say("You go back.").go(103);
    // This is the point of no return. Scenes 107, 108 and 109 take no replies and pass the hero
    // along every 15 s to the afternoon front, 110, so he does not come back to 103.
    scene.on(phrases::openGates).say("You reach out to open the gates.").go(107);
    scene.otherwise("The gates do not open by themselves. You could open the gates, or go back.");
}

// The guard comes running.
void scene107(Scene& scene) {
    scene.opening("\"Stop! Stop right there!\" A guard bursts out of the shack and comes at you, running "
                  "hard, by a somewhat roundabout route.");
    scene.after(15s).go(108);
}

// The lock on the gates.
void scene108(Scene& scene) {
    // Four frames over 10 s come to 2.5 s each. The sound on the next line starts at 2500 ms, just
    // as frame 2 gives way to frame 3, so a change to one number needs the other changed too.
    animation(scene, {2, 3, 3, 3}, 10s, once);
    scene.onEntry().play(sound::lightKnock, 2500ms);
    scene.opening("He snaps a padlock on the gates, on the third try. \"There,\" he pants. \"And don't let "
                  "me catch you near this cemetery again. Not standing up.\"");
    scene.after(15s).go(109);
}

// The guard's warning.
void scene109(Scene& scene) {
    scene.opening("\"I know you. You were here last week, digging up graves. Well, you're not getting in.\" "
                  "He reeks of drink. He glares at a spot just beside you, and stumps off home.");
    scene.after(15s).go(110);
}

// The front, in the afternoon.
void scene110(Scene& scene) {
    const bool drinking = scene.has(guardDrunk);
    scene.opening(join({"The old cemetery dozes in the afternoon sun.", cemeteryLayout,
                        when(!drinking, guardMustGo), "You can also go back to town."}));
    // Until the circus manager has been met, the road to town runs into 114, which starts the
    // chase after him and sets the flag. After that it leads to the ordinary afternoon town, 133.
    cemeteryFront(scene,
                  {.town = {drive(scene, "back to town"), scene.has(talkedToCircusManager) ? 133 : 114},
                   .forest = 111,
                   .shack = 112,
                   .gates = 113});
    scene.otherwise(
            drinking ? "The guard is out of the way now, but the padlock is not. You could go back to town "
                       "and think."
                     : "Standing here will not move the guard. You could go to the shack, or go back to "
                       "town and think.");
}

void scene111(Scene& scene) {
    forestByDay(scene, 110);
}

// The guard's door. Once he has the booze and the hero can pick locks, the evening comes.
void scene112(Scene& scene) {
    const bool drinking = scene.has(guardDrunk);
    // The second sequence is shown by a knock and the third by the gift, and both are asked for by
    // name in the helpers above. Frame 1 goes with the closed door, frame 2 with the guard in the
    // doorway.
    scene.sheet({{"sequence1", {1}, 7s}, {"sequence2", {2}, 7s}, {"sequence3", {3, 1}, 5s}}, "sequence1");
    // Each visit begins with the door shut, to match sequence1. Otherwise a hero who knocked, left
    // and returned would find the flag still open behind a picture of a closed door.
    setDoorOpen(scene.onEntry(), false);
    scene.opening(
            join({"The guard's shabby wooden house leans in the heat.",
                  drinking ? "He is in there drinking, and singing a little. Soon he will be too drunk "
                             "to notice you."
                           : "The guard is in there, and he is all that stands between you and the graves. "
                             "You could knock on the door."}));
    // This serves the hero who gave the booze first and learned to pick locks afterwards. The gift
    // cannot be repeated to move the story on, because a drinking guard no longer answers a knock,
    // so without this timer he would be stuck.
    if (drinking && scene.has(haveLockpick)) scene.after(15s).go(144);

    scene.on(phrases::back).say("You go back.").go(110);
    knockForGuard(scene);
    giveGuardBooze(scene);
    // Drinking is tested before the door, so once the guard has his bottle the player is told to
    // leave him alone. Before that the hint follows the door: the booze if it is open, a knock if
    // it is closed.
    scene.otherwise(
            drinking ? "From inside comes a song with no tune. Leave him to it. In a few hours he will be "
                       "out cold. You can go back."
            : scene.doorOpen()
                    ? "The guard sways in the doorway and glares past your ear. " + boozeWish(scene)
                    : "The house only creaks, and smells of drink. " + guardMustGo +
                              " You could knock on the door.");
}

// The locked gates.
void scene113(Scene& scene) {
    scene.opening("The gates are locked. The padlock is the only new thing for miles. You can go back.");
    scene.on(phrases::back).say("You go back.").go(110);
    // Trying the gates does not move the hero. The reply hints that he must find someone to teach
    // him about locks.
    scene.on(phrases::openGates)
            .say("You rattle the padlock. You have no idea how to open one of these. Somebody must.")
            .play(sound::lightKnock);
    scene.otherwise(
            "The padlock does not care. Somebody must know how to open one of these. You can go back.");
}

}  // namespace kelvarre::scn
