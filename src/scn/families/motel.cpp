/*
 * Builds the motel room and the safe in it, and the ways out that several scenes share. The room
 * hides the safe until it has been tidied; tidying clears roomMessy and goes straight to the safe
 * scene. The safe opens for the code held in the game table and then leads to safeSequenceStart,
 * while its other exits return to the room or take the caller's way out.
 */
#include "scn/families/motel.h"

#include "scn/patterns/phrases.h"
#include "scn/vocabulary.h"

namespace kelvarre::scn {
namespace {

/// The code is typed exactly: no error is forgiven.
void testCode(Scene& scene, std::optional<Flag> setOnOpening) {
    const std::string& code = scene.gameTable().safeCode;
    // If the code were 4821, the lines "4821", "enter 4821" and "dial 4821" would open the safe.
    // Other lines beginning with "enter" or "dial" get the wrong-code reply below, while a bare
    // wrong number begins with neither and gets the safe's general answer.
    Steps& opening = scene.onExactly({"enter " + code, "dial " + code, code});
    opening.progress()
            .show("open")
            .say("You enter the code. Something inside lets go, and the safe pops open.")
            .play(sound::chime)
            .after(safeOpenTransition);
    // Has to be added before go(), so that the flag is set when the next scene begins.
    if (setOnOpening) opening.set(*setOnOpening);
    opening.go(safeSequenceStart);

    scene.onLineStarting({"enter", "dial"})
            .progress()
            .say("You enter a code and pull. Wrong. The safe stays locked, and looks as if it expected that.")
            .play(sound::lightKnock);
}

}  // namespace

Way goOutside(int town) {
    return {"You go outside.", town};
}

Way goToSleep(int morning) {
    return {"You lie down on the bed and close your eyes.", morning};
}

void motelRoomPicture(Scene& scene) {
    scene.sheet({{"messy", {1}}, {"tidy", {2}}}, scene.gameTable().roomIsTidy() ? "tidy" : "messy");
}

void motelRoom(Scene& scene, const MotelRoom& room) {
    const bool tidy = scene.gameTable().roomIsTidy();
    motelRoomPicture(scene);
    scene.opening(join({room.opening, when(tidy, "The safe sits in the middle of the room.")}));

    Steps& tidying = scene.on({"tidy", "tidy up", "tidy room", "tidy the room", "tidy up room",
                               "tidy up the room", "look around"});
    if (tidy) {
        tidying.say("The room is already tidy. It is not going to get any better than this.");
    } else {
        tidying.progress()
                .say("You tidy up. Under the last shirt, your toe finds a safe.")
                .clear(roomMessy)
                .play(sound::chime)
                .go(room.safe);
    }
    offer(scene,
          {"leave room", "leave the room", "leave motel", "leave the motel", "leave", "get outside",
           "get out", "go out", "go to town", "go outside"},
          room.leave, sound::door);
    // A room that gives no sleep way does not know the sleep phrases and answers them with
    // wrongAnswer.
    if (room.sleep) offer(scene, phrases::sleep, *room.sleep);
    // Before tidying, these words are left out, or they would give the safe away and lead past the
    // tidying.
    if (tidy)
        scene.on({"safe", "take safe", "look at safe", "the safe", "take the safe", "look at the safe",
                  "open safe", "open the safe"})
                .say("You kneel and look at the safe.")
                .go(room.safe);
    scene.otherwise(room.wrongAnswer);
}

Way leaveSafeFor(int town) {
    return {"You put down the safe and go outside.", town};
}

void safe(Scene& scene, const Safe& member) {
    // Starts closed on each visit, even after it has been opened; the steps in testCode() show the
    // open picture.
    scene.sheet({{"closed", {1}}, {"open", {2}}}, "closed");
    scene.onEntry().reveal(Achievement::safe);
    scene.opening("It is small, and wants a four-digit code. You give it a shake. Something slides inside: "
                  "something important, you think, and yours. Enter a code, or put down the safe.");

    testCode(scene, member.setOnOpening);
    const Way putDown{"You put down the safe.", member.room};
    offer(scene, {"leave safe", "leave the safe", "put down safe", "put down the safe"}, putDown);
    offer(scene,
          {"leave room", "leave the room", "leave motel", "leave the motel", "leave hotel", "leave the hotel",
           "get out", "go out", "go to town", "go outside"},
          member.leave, sound::door);
    offer(scene, {"go back", "put safe down", "put the safe down"}, putDown);
    scene.otherwise("The safe is locked. Type 'enter' and a four-digit code, or put down the safe.");
}

}  // namespace kelvarre::scn
