// The siege of the motel.

#include "scn/script.h"

namespace kelvarre::scn {
namespace {

/// The clerk bars the way. Returns the steps of his move, which any line sets off.
Steps& lobbyClerk(Scene& scene, const std::string& aside) {
    // No first sequence is named, so the picture rests on its first frame until a step shows
    // "sequence2".
    scene.sheet({{"sequence1", {1}}, {"sequence2", {2}, 5s}});
    scene.opening(join({"The clerk steps out in front of you, with a small smirk. \"Going somewhere, sir? "
                        "Checkout is not until morning.\"",
                        aside}) +
                  "\n\n"
                  "What do you do?");
    // Neither scene that calls this adds a group, so whatever the player types lands on these
    // steps. The caller goes on writing on the same Steps, and its own answer and move follow the
    // change of picture.
    return scene.onAnyLine().progress().show("sequence2");
}

}  // namespace

// The corridors.
void scene205(Scene& scene) {
    scene.opening("The lights are out in the corridors. You feel your way from door to door. Somewhere ahead "
                  "a crowd is chanting, and each corner you turn makes it louder.");
    // With visitedPolice2 set, the way is 208, 209, then 210 or 211, and 212. Without it, the way
    // is 206 and 207. Both meet in scene213.
    scene.after(15s).go(scene.has(visitedPolice2) ? 208 : 206);
}

// The town at the window.
void scene206(Scene& scene) {
    scene.opening("From the lobby window you see them. The whole town stands in the parking lot in dark "
                  "robes, chanting. Every hood is turned your way. One of them waves, like a friend.");
    // A timed scene, like most of the siege: the player can only read. Typing comes back in 207,
    // 209 and 214.
    scene.after(15s).go(207);
}

// The clerk alone.
void scene207(Scene& scene) {
    // The 10s belong to the answer and not to the scene's own timer, so the clerk waits until the
    // player types something. The move skips 212, since on this way scene206 has already shown the
    // town.
    lobbyClerk(scene, {})
            .say("Before you can, he pulls a gun and fires. The bullet tugs at your collar and kills a lamp. "
                 "You run.")
            .play(sound::gunshot)
            .after(10s)
            .go(213)
            .play(sound::door);
}

// The sheriff in the lobby.
void scene208(Scene& scene) {
    scene.opening("The sheriff is in the lobby, and you have never been so glad of anyone. \"Evening, son. "
                  "Said I'd check on you.\" He listens a moment. \"Now what on God's earth is going on?\"");
    scene.after(15s).go(209);
}

// The clerk and the sheriff.
void scene209(Scene& scene) {
    // Any line brings out the clerk's gun, and what decides is haveSheriffsGun. If it is set, the
    // sheriff's holster is empty and 210 follows; if not, he shoots first in 211.
    lobbyClerk(scene, "Then he sees the sheriff, and his eyebrows rise. \"Oh. The room is a single.\"")
            .say("Before you can, the clerk sighs, and pulls a gun.")
            .after(7s)
            .go(scene.has(haveSheriffsGun) ? 210 : 211);
}

// The sheriff is shot.
void scene210(Scene& scene) {
    scene.onEntry().play(sound::gunshot);
    scene.opening("The sheriff is faster. His hand gets to the holster first, and closes on nothing. \"Oh, "
                  "that's right,\" he says. The clerk shoots him dead.\n\n"
                  "You run, with his gun banging against your hip.");
    // sheriffShot is written behind the delay, just ahead of the move, whereas scene211 sets
    // shotClerk on entry.
    scene.after(15s).set(sheriffShot).go(212);
}

// The clerk is shot.
void scene211(Scene& scene) {
    scene.onEntry().play(sound::gunshot).set(shotClerk);
    scene.opening("You never see the sheriff move. There is a bang, and the clerk falls dead across the "
                  "desk, ringing the bell. \"Thirty years,\" says the sheriff. \"Never had it out before.\"");
    scene.after(15s).go(212);
}

// The town at the window.
void scene212(Scene& scene) {
    scene.opening("Through a window you see them: the whole town, in dark robes, chanting. They heard the "
                  "shot. Every hood turns toward you, all at the same speed.");
    // The two ways out of the lobby join here, and the door sounds with the move to 213, as it
    // does in scene207.
    scene.after(15s).go(213).play(sound::door);
}

// The barricade.
void scene213(Scene& scene) {
    scene.onEntry().play(sound::lightKnock, 3s);
    scene.opening("The townsfolk pour in behind you. They do not hurry. You make it to your room and jam a "
                  "chair under the knob. It is a motel chair. It was not built for this, or for sitting.");
    scene.after(15s).go(214);
}

// The locked-in room.
void scene214(Scene& scene) {
    motelRoomPicture(scene);
    scene.opening("You stand in the middle of your room. The locals are beating on the door, in time with "
                  "the chant. The chair is starting to split. Behind you the curtain stirs at the window.\n\n"
                  "How will you escape?");
    // The only group here that leads on. The bare "escape" has its own group below, which names no
    // way out.
    scene.on({"window", "the window", "through window", "through the window", "jump through window",
              "jump through the window", "escape window", "escape the window", "escape through window",
              "escape through the window"})
            .say("You throw open the window and jump.")
            .play(sound::hardKnock)
            .go(215);
    // There is no move in these steps, so the player stays and can try again.
    scene.on({"escape", "run away", "get out", "get outside", "go out", "go outside"})
            .say("Of course you want to escape. But how? The door is taken.");
    // The hurry is in the words alone: this scene sets no timer, and the door holds until the
    // player finds the window.
    scene.otherwise("The chair cracks down the middle. They will be through the door any second. You could "
                    "escape through the window.");
}

// The light in the desert.
void scene215(Scene& scene) {
    scene.opening(
            "You land running. Far out in the desert, where the ruins are, burns a strange light. Every "
            "other direction is safer. You know that, and your legs carry you toward it all the same.");
    scene.after(15s).go(216);
}

}  // namespace kelvarre::scn
