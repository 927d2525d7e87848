// The first night, for a hero who left the bar on his feet, and the call that ends it either way.

#include "scn/script.h"

namespace kelvarre::scn {
namespace {

// It ends without a blank, so text joined to it with a plus must begin with one, as in scene039
// and scene040.
const std::string oddNoise = "An odd noise is coming from the church.";

// For the store and the church, from which the hero may go to bed without passing through the
// street again. Scene039 does not need it, as townCenter gets the motel's number there.
void goToRoom(Scene& scene) {
    scene.on({"go to motel", "go to the motel", "go rest", "get rest"}).say("You go to the motel.").go(42);
}

}  // namespace

// The town.
void scene039(Scene& scene) {
    townAtNight(scene);
    scene.opening(
            join({"Night has settled on the middle of town. The store is dark, and your bed is at the motel.",
                  oddNoise}));
    // The hero has just left the bar, so it gets 0 where the evening's town has the number of the
    // bar's door. The store gets a line of its own, since he knows beforehand that it will be
    // closed.
    townCenter(scene, {.motel = 42,
                       .church = 41,
                       .bar = 0,
                       .store = 40,
                       .toStore = "It is late, and the store will be closed. You go and look anyway."});
    // Going back from here would mean the bar. The reply has no go(), so the hero stays in the
    // street.
    scene.on(phrases::back).say(avoidTheBar);
    scene.otherwise(oddNoise + " It does not stop while you stand here. You could go to the church, or go "
                               "to the motel.");
}

// The store.
void scene040(Scene& scene) {
    scene.opening("The little convenience store is shut for the night. Cans stand in the window with their "
                  "faces out. You can go back.");
    lockedBuilding(scene, {.noun = "store", .street = 39});
    goToRoom(scene);
    // The noise can be followed from here directly, which saves the way back through scene039.
    scene.on({"go to church", "go to the church"}).say("You walk up to the church.").go(41);
    scene.otherwise("The cans keep their faces to the glass. " + oddNoise +
                    " You could go to the church, or go back.");
}

// The church, where the first digit is chanted.
void scene041(Scene& scene) {
    // The digit is asked of the scene and not written into the text, just as scene058 does with
    // the second one. Spelling it out here could contradict what the game holds.
    scene.opening("It sounds packed. A hundred voices are chanting one number, again and again, with no "
                  "pause for breath: " +
                  scene.digit(1) +
                  ".\n\n"
                  "Get inside, if they let you, or go back.");
    // The text for the locked door replaces the usual one and sends the hero to the motel, so
    // goToRoom below must be there to take that answer.
    lockedBuilding(scene, {.noun = "church",
                           .street = 39,
                           .locked = "The door does not give an inch. It feels as if people are leaning on "
                                     "it. Better go to the motel, and come back tomorrow."});
    goToRoom(scene);
    scene.otherwise("Inside they go on chanting their one number, and nobody comes to the door. You could go "
                    "back, or go to the motel.");
}

// The motel room.
void scene042(Scene& scene) {
    // Sleep is what ends the night, by way of the telephone in 86. Going outside leads to 39,
    // where the chanting can still be looked into.
    motelRoom(scene, {.safe = 43,
                      .leave = goOutside(39),
                      .sleep = goToSleep(86),
                      .opening = "You stand in your room, tired to the bone. You can hear the chanting from "
                                 "here. Time to go to sleep.",
                      .wrongAnswer = "The chanting comes through the wall, steady as a clock. It is late. "
                                     "You should get some rest."});
}

// The safe.
void scene043(Scene& scene) {
    // Goes with the night's room and street. The evening's safe, scene028, differs only in these
    // numbers.
    safe(scene, {.room = 42, .leave = leaveSafeFor(39)});
}

// The telephone.
void scene086(Scene& scene) {
    // Kept in one string because it both closes the opening and is handed to the prompt, and the
    // two must read the same.
    const std::string question = "Do you pick up the phone?";
    scene.onEntry().play(sound::phone);
    scene.opening("A noise wakes you. It is the dead of night, you are in your room at the motel, and the "
                  "phone is ringing.\n\n" +
                  question);
    // The steps after the prompt belong to the phrases that answer the phone. The ringing begun on
    // entry is ended among them, before the 15 seconds that lead to the next day.
    messagePrompt(
            scene,
            {"yes", "answer", "answer phone", "answer the phone", "answer telephone", "answer the telephone",
             "pick up", "pick up phone", "pick up the phone", "pick up telephone", "pick up the telephone",
             "pickup", "pickup phone", "pickup the phone", "pickup telephone", "pickup the telephone"},
            question)
            .say("It's the sheriff. \"Good, you're still alive. Come by the police station first thing. I "
                 "found something, and it's important.\" He yawns, and hangs up.")
            .play(sound::phoneStops)
            .play(sound::chime)
            .after(15s)
            .go(44);
}

}  // namespace kelvarre::scn
