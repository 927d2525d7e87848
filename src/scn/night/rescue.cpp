// In the town's own robes: the poisoned stew, the rescue, and the sixth ending.

#include "scn/night/ritual.h"
#include "scn/script.h"

namespace kelvarre::scn {
namespace {

const Phrases useCactus{"use cactus",
                        "use cacti",
                        "use red cactus",
                        "use red cacti",
                        "use the cactus",
                        "use the cacti",
                        "use the red cactus",
                        "use the red cacti",
                        "put cactus in stew",
                        "put cactus in the stew",
                        "put the cactus in stew",
                        "put the cactus in the stew",
                        "put cactus into stew",
                        "put cactus into the stew",
                        "put the cactus into stew",
                        "put the cactus into the stew",
                        "put red cactus in stew",
                        "put red cactus in the stew",
                        "put the red cactus in stew",
                        "put the red cactus in the stew",
                        "put red cactus into stew",
                        "put red cactus into the stew",
                        "put the red cactus into stew",
                        "put the red cactus into the stew",
                        "put cacti in stew",
                        "put cacti in the stew",
                        "put the cacti in stew",
                        "put the cacti in the stew",
                        "put cacti into stew",
                        "put cacti into the stew",
                        "put the cacti into stew",
                        "put the cacti into the stew",
                        "put red cacti in stew",
                        "put red cacti in the stew",
                        "put the red cacti in stew",
                        "put the red cacti in the stew",
                        "put red cacti into stew",
                        "put red cacti into the stew",
                        "put the red cacti into stew",
                        "put the red cacti into the stew",
                        "poison stew with cactus",
                        "poison the stew with the cactus",
                        "poison stew with cacti",
                        "poison the stew with the cacti",
                        "poison stew with red cactus",
                        "poison the stew with the red cactus",
                        "poison stew with red cacti",
                        "poison the stew with the red cacti"};

const Phrases usePills{"use pills",
                       "use the pills",
                       "use sleeping pills",
                       "use the sleeping pills",
                       "put pills in stew",
                       "put pills in the stew",
                       "put the pills in stew",
                       "put the pills in the stew",
                       "put pills into stew",
                       "put pills into the stew",
                       "put the pills into stew",
                       "put the pills into the stew",
                       "put sleeping pills in stew",
                       "put sleeping pills in the stew",
                       "put the sleeping pills in stew",
                       "put the sleeping pills in the stew",
                       "put sleeping pills into stew",
                       "put sleeping pills into the stew",
                       "put the sleeping pills into stew",
                       "put the sleeping pills into the stew",
                       "poison stew with pills",
                       "poison the stew with the pills",
                       "poison stew with sleeping pills",
                       "poison the stew with the sleeping pills"};

/// Puts a poison into the stew, if the hero has it.
void poison(Scene& scene, const Phrases& phrases, Flag held, const std::string& lacking) {
    Steps& steps = scene.on(phrases);
    if (!scene.has(held)) {
        steps.say("That sounds like a good idea, but " + lacking);
        return;
    }
    steps.say(held == haveSleepingPills ? "You sidle up to the pot and stir in the sleeping pills."
                                        : "You sidle up to the pot and crumble in the red cactus.")
            .progress()
            .clear(held)
            .play(sound::chime)
            .go(245);
}

bool backupIsComing(const Scene& scene) {
    return scene.has(visitedPolice2) && scene.has(shotClerk);
}

int getawayCarOf(const Scene& scene) {
    return scene.has(haveCar) ? 255 : 253;
}

void getawayCar(Scene& scene, const std::string& reminder, int departure) {
    scene.on(phrases::getInCar + Phrases{"enter", "enter car", "enter the car", "run", "run away", "get away",
                                         "drive", "drive away"})
            .say("You get in. The car is moving before the door is shut.")
            .play(sound::engine)
            .go(departure);
    scene.on({"go back", "get back", "stay"})
            .say("You turn toward the town, and your feet turn you right back.");
    scene.otherwise(join({"The town could wake up any minute.", reminder}));
}

}  // namespace

// Among the townsfolk.
void scene244(Scene& scene) {
    const std::string view =
            join({scene.has(haveCar) ? "Strangers are tied to the poles."
                                     : "Strangers are tied to the poles, and so is the woman.",
                  "A pot of stew is bubbling, and the whole crowd is waiting to drink."});
    const bool hasPoison = scene.has(haveSleepingPills) || scene.has(haveRedCactus);
    const std::string chance = hasPoison ? "Someone could poison the stew." : "You can still go back.";
    const std::string lieLow = join({"You keep your head down under the hood.", view, chance});
    scene.opening(join(
            {"You pull on one of the robes, lower the hood and mingle. No one looks twice.", view, chance}));

    scene.on(phrases::back).say("You go back to the bushes.").go(218);
    poison(scene, useCactus, haveRedCactus, "you have none with you.");
    poison(scene, usePills, haveSleepingPills, "you have none with you.");
    poison(scene, {"poison stew", "poison the stew"},
           scene.has(haveSleepingPills) ? haveSleepingPills : haveRedCactus,
           "you have nothing to poison the stew with.");
    scene.on(phrases::waitForHelp)
            .say(backupIsComing(scene) ? "You had better not wait here. Sooner or later someone will see "
                                         "through the robe, or see you blink."
                                       : lieLow);
    scene.on(phrases::savePeople)
            .say("You can't, not with so many townsfolk around. Not while they are awake.");
    startShooting(scene);
    scene.otherwise(lieLow);
}

// The ritual begins.
void scene245(Scene& scene) {
    scene.opening("The ritual begins. One by one they drink. When the cup comes to you, you tip it against "
                  "your closed lips. \"Different this year,\" someone says, and has more.");
    scene.after(15s).go(246);
}

// It worked.
void scene246(Scene& scene) {
    scene.onEntry().play(sound::lightKnock, 5s);
    scene.opening("The chant slows, like a record with a thumb on it. Someone yawns. Then they go down in "
                  "rows, until you are the only robe standing. It worked. You had not planned for that.");
    scene.after(15s).go(247);
}

// Cutting the ropes.
void scene247(Scene& scene) {
    const bool strangersOnly = scene.has(haveCar);
    scene.sheet({{"sequence1", {1}, 7s}, {"sequence2", {2}, 7s}}, "sequence1");
    scene.opening(join({strangersOnly ? "You run to the people on the poles."
                                      : "You run to the woman's pole. \"You're late,\" she says.",
                        "Behind you a sleeper groans, and another. It is wearing off already. You have to "
                        "cut the ropes."}));
    scene.on({"untie",           "untie them",     "untie people",        "untie the people",
              "untie woman",     "untie her",      "untie the woman",     "untie rope",
              "untie the rope",  "untie ropes",    "untie the ropes",     "cut",
              "cut loose",       "cut them loose", "cut people loose",    "cut the people loose",
              "cut woman loose", "cut her loose",  "cut the woman loose", "cut rope",
              "cut ropes",       "cut the rope",   "cut the ropes"})
            .say("You saw at the ropes with a sharp stone. It is much harder than it looks in the movies. "
                 "Strand by strand, pole by pole, they part.")
            .show("sequence2")
            .play(sound::chime)
            .after(15s)
            .go(248);
    scene.otherwise(join({"A sleeper mumbles behind you. The crowd will wake soon.",
                          strangersOnly ? "There are people tied up in front of you."
                                        : "There are people tied up in front of you, the woman among them.",
                          "Cut the ropes."}));
}

// Look back?
void scene248(Scene& scene) {
    scene.opening(
            "You run as you have never run. The sky goes black. Behind you rises a sound that nothing should "
            "be able to make. Something has come up for its supper, and found only the cooks.\n\n"
            "Do you look back, or keep running?");
    scene.on({"yes", "yeah", "look back", "stop", "stop running", "pause"})
            .say("You stop, and look back.")
            .go(249);
    scene.on({"no", "nope", "dont look back", "don't look back", "keep running", "run"})
            .say("You keep running.")
            .go(250);
    scene.otherwise("The ground rumbles behind you. Do you look back, or keep running?");
}

// The abomination.
void scene249(Scene& scene) {
    scene.opening("It stands taller than the ruins, and it is still coming out. It bends in places where "
                  "nothing bends. You cannot move. All your life you have found words for things, and now "
                  "they look the other way.");
    scene.after(15s).go(250);
}

// The empty town.
void scene250(Scene& scene) {
    townAtNight(scene);
    scene.opening(
            "You run until there is a street under you. The town is quiet and empty. The motel sign still "
            "says there is a vacancy. There are a good many.");
    scene.after(15s).go(backupIsComing(scene) ? 251 : getawayCarOf(scene));
}

// Sirens.
void scene251(Scene& scene) {
    scene.opening("Sirens, far off. The sheriff has brought his backup, every car in three counties, just "
                  "too late. You sit down on the curb and listen to them come. You do not get up to wave.");
    scene.after(15s).go(252);
}

// Following the police.
void scene252(Scene& scene) {
    scene.opening("You go back to the ruins with the police. There are no poles, no pot, no holes, no robes. "
                  "There is not so much as a button. The sheriff looks at the sand, and at you, and puts his "
                  "notebook away. He offers you a ride back. You walk.");
    scene.after(20s).go(getawayCarOf(scene));
}

// The woman's car.
void scene253(Scene& scene) {
    scene.opening("It is getting light. The woman stands at her car with the keys ready. There are rope "
                  "burns on her wrists. She looks at her watch, and then at you.\n\n"
                  "\"Get in,\" she says.");
    getawayCar(scene, "The woman waits, keys in hand. Get in the car.", 254);
}

// Away with the woman. The sixth ending.
void scene254(Scene& scene) {
    scene.onEntry().play(sound::engine);
    scene.opening("The town sinks into the desert behind you. You breathe out. It is over. \"That feeling of "
                  "yours,\" you say. \"It's gone now, right?\"\n\n"
                  "She drives a little faster.");
    scene.after(15s).gameOver();
}

// His own car.
void scene255(Scene& scene) {
    scene.opening("It is getting light. Your car is where you left it. Someone has written STAY in the dust "
                  "on the door. The keys are in your hand, and your hand is almost steady.\n\n"
                  "Time to drive.");
    getawayCar(scene, "Your car is right in front of you, with STAY on its door. Get in the car, and drive.",
               256);
}

// Away in his own car. The sixth ending.
void scene256(Scene& scene) {
    scene.onEntry().play(sound::engine);
    scene.opening("The town sinks behind you. This night will ride along wherever you go, but for now you "
                  "are safe. Far out on the sand you pass a long line of people in robes, waiting their "
                  "turn. You do not slow down.");
    scene.after(20s).gameOver();
}

}  // namespace kelvarre::scn
