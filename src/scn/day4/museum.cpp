// The museum, and what the town has to say for itself.

#include "scn/script.h"

namespace kelvarre::scn {

// In front of the museum.
void scene176(Scene& scene) {
    // The flag is set in scene177, so it tells whether the rooms have been seen. A first visit
    // walks through 177 to 181 in order; later ones go directly to the last room.
    const bool visited = scene.has(museumVisited);
    scene.opening("The museum is an old building that manages to be gloomy in full sun. The town's past is "
                  "in there. You can go inside, or go back.");
    scene.on(phrases::driveToTown).say(drive(scene, "back to town")).go(165);

    // One set of phrases serves both kinds of visit, and the branches below fill in the answer.
    // "Inside" and "museum" alone are enough, as the place offers little else.
    Steps& enter =
            scene.on({"inside", "get inside", "get in", "museum", "the museum", "get inside museum",
                      "get inside the museum", "get in museum", "get in the museum", "go to museum",
                      "go to the museum", "enter", "enter museum", "enter the museum", "go inside", "go in"});
    if (visited) {
        // The door is heard here because this answer leads indoors at once. On a first visit the
        // hero is only on the steps, and the same sound waits for the end of scene177.
        enter.say("You go back into the museum.").play(sound::door).go(181);
    } else {
        enter.say("You climb the steps.").go(177);
    }
    scene.otherwise(join({"The museum stares back at you, and keeps its past to itself.",
                          visited ? "You can go inside, or go back." : "You should go inside."}));
}

// The empty desk.
void scene177(Scene& scene) {
    // Set on arrival and not at the end of the tour. That loses nothing, because scene177 to
    // scene180 offer no exit but their timers, and so end at 181.
    scene.onEntry().set(museumVisited);
    scene.opening("No one is at the cashier's desk. No one is anywhere. They must all be getting ready for "
                  "something. You go inside.");
    // The steps are one delayed chain, so the door belongs to the move into the first room and not
    // to the arrival at the desk.
    scene.after(10s).go(178).play(sound::door);
}

// The founding.
void scene178(Scene& scene) {
    scene.opening(
            "The first room covers the town's beginnings. Little is known of them, says a card, except that "
            "Kelvarre was founded in 1642. It does not say by whom, or what they were running from.");
    // The exhibits are read on timers, and the waits differ with the text: 15 seconds here and 20
    // for the burial ground.
    scene.after(15s).go(179);
}

// The burial site.
void scene179(Scene& scene) {
    scene.opening("The town records are all rain and cattle, but for one entry. In 1882 a farmer plowed into "
                  "an ancient burial ground. There was a great stir. Everyone went down to see. It is never "
                  "mentioned again, and neither is the farmer.");
    scene.after(20s).go(180);
}

// The new church.
void scene180(Scene& scene) {
    scene.opening("That same year the townsfolk began a new church. Soon they stopped selling their cattle. "
                  "They stopped sending mail. The last card says that they had everything they needed.");
    scene.after(15s).go(181);
}

// The postcard stand.
void scene181(Scene& scene) {
    // The flag havePostcards is tested three times in this scene, for the opening, for the taking
    // and for the catch-all. They have to agree, or the hero would be offered a card that he is
    // then refused.
    scene.opening(join(
            {"This is where history ends. By the exit is a stand full of postcards.",
             scene.has(havePostcards) ? "You can go outside." : "You can take a postcard, or go outside."}));
    // Leads to the front of the museum and not to town. By then museumVisited is set, so scene176
    // offers going back in as a return.
    scene.on({"go back", "leave", "go out", "go outside", "get out", "get outside"})
            .say("You go out to the parking lot.")
            .play(sound::door)
            .go(176);

    // Stealing and buying are treated as taking. No price is asked, since there is nobody at the
    // desk to pay.
    Steps& take = scene.on(
            {"take postcard",          "take a postcard",       "take the postcard",    "take postcards",
             "take some postcards",    "take the postcards",    "steal postcard",       "steal a postcard",
             "steal the postcard",     "steal postcards",       "steal some postcards", "steal the postcards",
             "pick up postcard",       "pick up a postcard",    "pick up the postcard", "pick up postcards",
             "pick up some postcards", "pick up the postcards", "buy postcard",         "buy the postcard",
             "buy postcards",          "buy the postcards"});
    if (scene.has(havePostcards)) {
        take.say("You already have one, and no one to send it to.");
    } else {
        // The hero stays in the room afterward, as no scene number is given. The flag makes a
        // second attempt end in the refusal above.
        take.say("No one is looking. You take a postcard. On the back it says: Wish You Were Here Forever.")
                .progress()
                .set(havePostcards)
                .play(sound::pickup);
    }
    scene.otherwise(join(
            {"The empty museum does not answer.",
             scene.has(havePostcards) ? "You can go outside." : "You can take a postcard, or go outside."}));
}

}  // namespace kelvarre::scn
