// The second visit to the sheriff, which brings him to the motel on the final night.

#include "scn/script.h"

namespace kelvarre::scn {

void scene182(Scene& scene) {
    // The talk about the gun comes up only if the hero has it: haveSheriffsGun leads to 183, and
    // without it the report at 184 follows directly.
    policeStationEntrance(scene, timeEntranceTransition, visitedPolice2,
                          scene.has(haveSheriffsGun) ? 183 : 184);
}

// The missing gun.
void scene183(Scene& scene) {
    scene.opening("The sheriff says hello and steers you into a corner. His ears are red. \"This is between "
                  "us. You haven't seen my gun, have you? I set it down somewhere.\"\n\n"
                  "Do you give it back? Yes or no.");
    // Clearing the flag is what takes the gun from the hero. Saying no leaves it set, so he keeps
    // the gun and earns the liar achievement. Both answers go on to the same report.
    scene.on(phrases::yes)
            .say("You hand it over. \"Thanks, son. I won't ask.\"")
            .progress()
            .clear(haveSheriffsGun)
            .go(184);
    scene.on(phrases::no)
            .say("\"Well. Holler if it turns up.\"")
            .progress()
            .unlock(Achievement::liar)
            .go(184);
    // There is no way to walk off and no timer, so the question stands until it is answered with
    // yes or no.
    scene.otherwise("The sheriff waits, red to the ears. Do you give him back his gun? Yes or no.");
}

// The report.
void scene184(Scene& scene) {
    scene.opening("You tell the sheriff what you found at the cemetery: the dates, Corvin Plaskett, the open "
                  "grave. You wait for him to laugh. He only nods, like a man hearing from his doctor.");
    // The report, the promise and the ride back run on timers and end at 165, where the drive from
    // the museum also leads.
    scene.after(15s).go(185);
}

// The sheriff's promise.
void scene185(Scene& scene) {
    scene.opening("\"Always knew something was wrong with that town,\" he says. \"Deep down wrong. Thirty "
                  "years, I've been meaning to look into it. I'll check on you tonight. Be careful till "
                  "then. There's something out there, waiting on dark.\"");
    scene.after(15s).go(186);
}

// The hobo's warning.
void scene186(Scene& scene) {
    scene.opening(
            "On the way back a hobo with a cardboard sign runs up to the car. \"Lizard men!\" he screams. "
            "\"They're all lizard men!\" He runs away. Poor fellow. Quite mad. You lock your door.");
    scene.after(15s).go(165);
}

}  // namespace kelvarre::scn
