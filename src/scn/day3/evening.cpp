// The third evening: a drink, the sunset, and the show.

#include "scn/script.h"

namespace kelvarre::scn {

// The bar at dusk.
void scene144(Scene& scene) {
    // The woman joins only a hero without haveCar. The same flag words the drive in scene149 and
    // later decides scene156 and scene158, so it must not change in the course of the night, or
    // she would come and go between scenes.
    scene.opening(join({"Now there is only time to kill. You go to the bar and order a drink. After all that "
                        "running around, you feel you have earned it.",
                        when(!scene.has(haveCar),
                             "The woman sits beside you. \"Busy day,\" she says. \"You smell of clown.\"")}));
    // This is the scene's one exit, so firewoodQuest is handed over on a path that cannot be
    // missed. The morning's scene098 picks its store scene by the same quest.
    closeQuestAfter(scene, 15s, firewoodQuest).go(145);
}

// Sunset.
void scene145(Scene& scene) {
    scene.opening("You watch the sun go down. Out at the cemetery, you figure, the level in the bottle is "
                  "doing the same. Soon the guard will not notice a parade.");
    // No phrases are registered here or in scene146. The timers alone carry the player from 145 to
    // 147, where he has to type again.
    scene.after(15s).go(146);
}

// The townsfolk go to the show.
void scene146(Scene& scene) {
    scene.opening(
            "All the doors open at once. The townsfolk fill the street and shuffle toward the tent, mumbling "
            "and grunting. You have seen people walk like that before, in a line. You follow.");
    scene.after(15s).go(147);
}

// In front of the tent.
void scene147(Scene& scene) {
    scene.opening(
            "The tent glows like a paper lantern. Inside, a drum is rolling. The show is about to begin.\n\n"
            "You could enter the tent.");
    // No timer runs in this scene, so it waits until one of these lines is typed. "Yes" is among
    // them because the opening's "You could enter the tent" invites it as an answer.
    scene.on({"enter", "enter tent", "enter circus tent", "enter the tent", "enter the circus tent", "get in",
              "get in tent", "get in circus tent", "get in the tent", "get in the circus tent", "get inside",
              "get inside tent", "get inside circus tent", "get inside the tent",
              "get inside the circus tent", "yes"})
            .say("You enter the tent.")
            .go(148);
    scene.otherwise(
            "The drum rolls on without you. You got them their gunpowder, after all. You could enter the "
            "tent.");
}

// The show.
void scene148(Scene& scene) {
    scene.opening("The clown is a genius. The acrobat leaves the cannon in a shower of green stars. You have "
                  "never seen anything like it, and for an hour you forget to breathe, or that you were "
                  "murdered. Then it is over.");
    scene.after(15s).go(149);
}

// The drive to the cemetery.
void scene149(Scene& scene) {
    scene.onEntry().play(sound::engine);
    // One of the two sentences has to be said, hence a plain choice and not when(), which serves
    // for lines that may drop out, as in scene144.
    scene.opening(join({scene.has(haveCar) ? "You jump into your car and take off."
                                           : "You jump into the woman's car, and she takes off.",
                        "The music thins out behind you. For a long time there is only the road, and then "
                        "the headlights find the old cemetery."}));
    scene.after(15s).go(150);
}

}  // namespace kelvarre::scn
