// The police station, where the hero learns who he is, and the second dusk.

#include "scn/script.h"

namespace kelvarre::scn {

void scene066(Scene& scene) {
    // The visitedPolice1 flag handed over here is the one the town scenes read to stop sending the
    // hero to the station.
    policeStationEntrance(scene, 10s, visitedPolice1, 67);
}

// The sheriff's gun.
void scene067(Scene& scene) {
    // The names are the link to the steps below: show("nogun") must match an entry of this sheet.
    // The picture without the gun lasts 7 s, the same as the pause before the scene moves on.
    scene.sheet({{"sheriffgoesaway", {1, 2}, 14s}, {"nogun", {3}, 7s}}, "sheriffgoesaway");
    scene.opening("\"Got news for you,\" says the sheriff, \"but I can't face it without coffee. Wait "
                  "here.\" He shuffles off. He has left his gun on the table.\n\n"
                  "Do you wait, or take the gun?");
    // The list is two short forms plus six for each of sheriff, officer and policeman: with and
    // without "the", and with the bare, the plain s and the apostrophe s ending. That makes 20,
    // and a new word for the man needs all six. The flag haveSheriffsGun is set after the 7 s
    // pause, just before the move to 68.
    scene.on({"take gun",
              "take the gun",
              "take sheriff gun",
              "take sheriffs gun",
              "take sheriff's gun",
              "take the sheriff gun",
              "take the sheriffs gun",
              "take the sheriff's gun",
              "take officer gun",
              "take officers gun",
              "take officer's gun",
              "take the officer gun",
              "take the officers gun",
              "take the officer's gun",
              "take policeman gun",
              "take policemans gun",
              "take policeman's gun",
              "take the policeman gun",
              "take the policemans gun",
              "take the policeman's gun"})
            .progress()
            .show("nogun")
            .say("You take the gun. With luck he won't notice.")
            .play(sound::pickup)
            .after(7s)
            .set(haveSheriffsGun)
            .go(68);
    // Waiting reaches the same scene 68 but leaves haveSheriffsGun alone, so that flag is what
    // remains of the choice.
    scene.on({"wait", "wait for coffee", "wait for the coffee", "wait for your coffee"})
            .say("You wait, with your hands in your lap.")
            .go(68);
    // No timer runs in this scene. The player stays until he takes the gun or waits, which is why
    // the fallback hints at both.
    scene.otherwise("Down the hall the coffee pot gurgles. The sheriff asked you to wait. He did not say "
                    "anything about the gun on the table.");
}

// The sheriff's news.
void scene068(Scene& scene) {
    scene.opening("The sheriff comes back with the coffee and lowers himself into his chair by stages. \"We "
                  "think we know who you are,\" he says, and lays a newspaper on the table.");
    scene.after(15s).go(69);
}

// The newspaper.
void scene069(Scene& scene) {
    scene.onEntry().play(sound::chime);
    scene.opening("The man on the front page has your face, only better rested. He is a well-known "
                  "journalist. He has won things. \"So that's who,\" says the sheriff. \"Now I'd like to "
                  "know why you came to Kelvarre. Nobody comes to Kelvarre.\"");
    // The day moves on to dusk only if the monastery has been visited too. A hero who comes to the
    // sheriff first goes back to the daytime town, 46, and can still make the trip.
    scene.after(15s).go(scene.has(visitedMonastery) ? 70 : 46);
}

// The drive back at dusk.
void scene070(Scene& scene) {
    scene.onEntry().play(sound::engine);
    scene.opening("The road runs off into the desert, and the sun goes down at the end of it like a coin "
                  "into a slot. It will be night before you reach town.");
    // An unsettled cactus job detours through 71, where it is paid or failed. Both roads end in
    // 72, so the night begins with the job closed.
    scene.after(15s).go(cactusQuest.isOver(scene.gameTable()) ? 72 : 71);
}

// The shopkeeper settles the first job.
void scene071(Scene& scene) {
    // The trailing space matters: the rest of the speech is added with a plain +, which puts
    // nothing between the two.
    const std::string greeting =
            "The shopkeeper is there before you are out of the car. \"Friend! Got what I asked for?\" ";
    // The second test keeps the paid version of the scene for a hero whose job is marked
    // completed, even if he no longer holds the cactus.
    if (scene.has(haveBlueCactus) || scene.has(quest1Completed)) {
        deliver(scene, cactusQuest, Achievement::quest1).play(sound::chime, 3s);
        scene.opening(greeting +
                      "You hand him the blue cactus. He pays you five dollars. \"And I know just the "
                      "store to spend it in!\"");
    } else {
        // A red cactus fails the job just as empty hands do; only the shopkeeper's words differ.
        // The flag is set on entry, not after the 15 s.
        scene.onEntry().set(quest1Failed);
        scene.opening(greeting + (scene.has(haveRedCactus)
                                          ? "You hold out the red cactus. \"That's red,\" he says. \"I did "
                                            "not ask for red.\" He walks away, still smiling."
                                          : "You say no. \"Okay,\" he says. The smile does not change at "
                                            "all. He walks away with it."));
    }
    scene.after(15s).go(72);
}

}  // namespace kelvarre::scn
