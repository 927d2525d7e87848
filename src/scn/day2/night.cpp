// The second night, which ends in bed or in another fight.

#include "scn/script.h"

namespace kelvarre::scn {

// The town.
void scene072(Scene& scene) {
    // The opening and the fallback share this sentence, so a reply that matches nothing still gets
    // the list of places. Its four names must agree with the four targets given to townCenter
    // below.
    const std::string places = "You can go to the motel, the church, the bar or the store.";
    townAtNight(scene);
    scene.opening(join({"The middle of town, by night. Everything is lit and no one is out.", places,
                        "You are tired, and the motel has a bed."}));
    // These are the night versions of the buildings, and their ways out lead back to 72. A daytime
    // number here would drop the hero back into the morning.
    townCenter(scene, {.motel = 84, .church = 73, .bar = 80, .store = 78});
    scene.otherwise(join({"Nothing stirs, not even the dust.", places, "Your feet vote for the motel."}));
}

// The church.
void scene073(Scene& scene) {
    // Without spokeWithPriest the hero passes through the greeting in 74, which hands on to 75.
    // With it he goes to 75 directly. The daytime church tests the same flag, so a priest met
    // there is not met afresh at night.
    churchEntrance(scene, scene.has(spokeWithPriest) ? 75 : 74);
}

void scene074(Scene& scene) {
    priestsGreeting(scene, 75);
}

void scene075(Scene& scene) {
    churchInterior(scene, {.altar = 76, .storage = 77, .out = 72});
}

void scene076(Scene& scene) {
    altarBook(scene, {.back = 75, .out = 72});
}

void scene077(Scene& scene) {
    storageRoom(scene, {.back = 75, .out = 72});
}

// The store.
void scene078(Scene& scene) {
    storeEntrance(scene, 79);
}

void scene079(Scene& scene) {
    inGameStore(scene, 72);
}

// A peek into the bar.
void scene080(Scene& scene) {
    const std::string question = "Do you still want to go inside? Yes or no.";
    scene.opening(join({"You take a peek. There are the same locals who",
                        scene.has(foughtLocals) ? "beat you up" : "almost beat you up",
                        "last night, on the same stools. They may not have left.\n\n" + question}));
    // Saying yes commits the hero: 81 takes no replies, and its timer carries him into the fight
    // in 82.
    scene.on({"yes", "go in", "go inside", "go to bar", "go to the bar", "go inside bar", "go inside the bar",
              "go into the bar", "go into bar", "get in", "get inside", "get to bar", "get to the bar",
              "get inside bar", "get inside the bar", "get into the bar", "get into bar", "enter bar",
              "enter the bar"})
            .say("You go inside.")
            .play(sound::door)
            .go(81);
    scene.on({"no", "go back", "get back", "go to town", "go back to town", "go to the town",
              "go back to the town"})
            .say("You go back, on tiptoe.")
            .go(72);
    scene.otherwise("Nobody has looked up yet. " + question);
}

// Thrown out.
void scene081(Scene& scene) {
    scene.opening("You have everyone's attention at once. They are not pleased to see you. Hands take your "
                  "collar and your belt, and you cross the room again without using your legs.");
    scene.after(15s).go(82).play(sound::door);
}

// The second fight.
void scene082(Scene& scene) {
    // Two flags keep the two nights apart. foughtLocals tells whether last night's fight took
    // place and so picks the opponent, while foughtLocals2 is handed over as the flag for this
    // fight.
    const bool rematch = scene.has(foughtLocals);
    barFight(scene, {.fought = foughtLocals2,
                     .opponent = rematch ? "the man who beat you last night, and he wants more"
                                         : "their meanest-looking man, and he wants a fight",
                     .rematch = rematch,
                     .dream = 83});
}

// The second dream.
void scene083(Scene& scene) {
    scene.opening("Out cold, you dream of an orb, glowing, a long way off. It has no mouth, so it uses "
                  "yours. \"Beware the digits,\" you say. \"Beware the digits.\"");
    // Scene 87 is also where sleeping in the motel leads, so the losing road through 80, 81, 82
    // and 83 joins the quiet one here.
    scene.after(15s).go(87);
}

// The motel room.
void scene084(Scene& scene) {
    // At night the sleep entry has a real target, 87. The daytime rooms give a Way with words and
    // no scene number, so there the hero is merely told why he cannot sleep.
    motelRoom(scene, {.safe = 85,
                      .leave = goOutside(72),
                      .sleep = goToSleep(87),
                      .opening = "You stand in your room with sand in your socks, too tired to be a "
                                 "well-known journalist. Time to go to sleep.",
                      .wrongAnswer = "Your eyes keep closing by themselves. It is late. You should get "
                                     "some rest."});
}

// The safe.
void scene085(Scene& scene) {
    safe(scene, {.room = 84, .leave = leaveSafeFor(72)});
}

}  // namespace kelvarre::scn
