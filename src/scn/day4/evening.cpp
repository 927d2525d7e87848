// The last evening at the motel, and what is in the safe, on whichever day it is opened.

#include "scn/script.h"

namespace kelvarre::scn {

// The quiet town.
void scene197(Scene& scene) {
    // Decides both the closing sentence and the next scene. A hero with haveCar goes to his room
    // at 199; otherwise he looks in on the woman at 198 first, and reaches 199 from there.
    const bool alone = scene.has(haveCar);
    scene.opening(
            join({"By the time you walk back to the motel, the sun is low and the town has gone quiet. No "
                  "radio, no dog, no screen door. Even the crickets sound as if they are waiting.",
                  alone ? "You will get your things, and leave." : "You will warn the woman, and leave."}));
    scene.after(15s).go(alone ? 199 : 198);
}

// The woman's room.
void scene198(Scene& scene) {
    scene.opening("The motel is empty, or sounds it. No one is at the desk. The woman's room has been torn "
                  "apart, and she is "
                  "not in it. A cigarette is still burning in the ashtray. You go to your own room alone.");
    scene.after(15s).play(sound::door).go(199);
}

// The motel room, where the whole code is chanted.
void scene199(Scene& scene) {
    // The chant spells out the whole code, so even a player who missed a digit can still open the
    // safe. It is kept in a string because the wrong answer repeats it, and the number can be
    // heard again by typing almost anything.
    const std::string mob =
            "Outside, a mob is chanting one number, again and again: " + scene.gameTable().safeCode +
            ". It sounds like the whole town.";
    // A tidy room changes only the hint about finding things. Leaving to 205 is possible either
    // way.
    const bool tidy = scene.gameTable().roomIsTidy();
    motelRoom(scene,
              {.safe = 200,
               .leave = {"You slip out of your room.", 205},
               .sleep = Way{"Sleep? All you want is to leave this town."},
               .opening = join({"Your room is dark.", mob,
                                tidy ? "You can leave." : "You can leave, or tidy up and find your things."}),
               .wrongAnswer = join({"The chant drowns that out.", mob, "You should leave."})});
}

// The safe.
void scene200(Scene& scene) {
    // Of the safes in these days, this is the only one that sets a flag on opening. Scene203 reads
    // it to tell a safe opened on this evening from one opened earlier, so a new safe scene for an
    // earlier day must leave the entry out.
    safe(scene, {.room = 199,
                 .leave = {"You put down the safe and slip out of your room.", 205},
                 .setOnOpening = safeOpenedNotEarly});
}

// The contents of the safe.
void scene201(Scene& scene) {
    // Unlocked on entry, so the achievement does not depend on the player sitting through the
    // scenes that follow.
    scene.onEntry().unlock(Achievement::safe);
    scene.opening("Clippings and letters spill into your lap. The notes in the margins are in your "
                  "handwriting. You read one, then another, and it all comes back like blood into a foot. "
                  "You remember why you came here.");
    scene.after(15s).go(202);
}

// The investigation.
void scene202(Scene& scene) {
    scene.opening("Months ago, at the paper, you began sticking pins in a map of Oklahoma. A salesman. Two "
                  "hitchhikers. A family of four. Each pin was someone who had vanished. They made a ring. "
                  "In the middle was one small town, where no one had ever gone missing at all.");
    scene.after(20s).go(203);
}

// The town's traditions.
void scene203(Scene& scene) {
    scene.opening("The people there kept to themselves, you were told. They had some peculiar religious "
                  "traditions. No one would say more. You had covered wars, and slept fine. But you looked "
                  "at one photograph of that congregation, and left the light on for a week.");
    // Opened in scene200, the flag is set and the hero goes straight to 205. Opened on an earlier
    // day, say in scene160, it is unset, and scene204 first has to turn day into night before it
    // too leads to 205.
    scene.after(20s).go(scene.has(safeOpenedNotEarly) ? 205 : 204);
}

// The face at the window, for a safe that was opened early.
void scene204(Scene& scene) {
    scene.sheet({{"sequence1", {1}}, {"sequence2", {2}}});
    scene.opening("Deep in your notes, you let the hours go by. When it gets too dark to read, you look "
                  "up. Someone is at the window. He has been there long enough to fog the glass.\n\n"
                  "What do you do?");
    // Whatever is typed has the same outcome, so no catch-all is needed. Nothing happens until the
    // player types, however long he waits, and then 10 seconds pass before 205.
    scene.onAnyLine()
            .progress()
            .show("sequence2")
            .say("He is gone before you can move. He has gone to tell the others. Something bad is coming, "
                 "and it is coming tonight. You slip out of your room.")
            .after(10s)
            .go(205);
}

}  // namespace kelvarre::scn
