// The first evening: the town is shut but for the bar.

#include "scn/script.h"

namespace kelvarre::scn {
namespace {

// Used by both locked buildings of the evening, the church and the store. Being a string at
// namespace scope, it is built during startup, so no static initializer in another source file may
// call scene030 or scene031.
const std::string everyoneIsOut =
        "It is late. The townsfolk are all asleep or at the bar. You may as well go back.";

}  // namespace

// The motel room.
void scene027(Scene& scene) {
    // Asked once, so that the opening and the wrong answer below cannot disagree about the state
    // of the room.
    const bool tidy = scene.gameTable().roomIsTidy();
    // Tidiness changes only the wording here; the way out is goOutside(29) in both cases. No sleep
    // is given, unlike in scene042, because the evening has to go through the bar first. The named
    // fields must keep the order in which their struct declares them, or the code does not
    // compile.
    motelRoom(
            scene,
            {.safe = 28,
             .leave = goOutside(29),
             .opening = tidy ? "Your room is tidy, and you could go outside with a clear conscience."
                             : "The room is a mess. Whoever you were, he was a slob. You had better tidy up "
                               "before you go outside.",
             .wrongAnswer =
                     tidy ? "The room is as tidy as it will ever be, and the evening is outside. The bar "
                            "might be worth a visit. You could go outside."
                          : "This room is a mess. You really should tidy up before you go outside."});
}

// The safe.
void scene028(Scene& scene) {
    // The two numbers repeat those of scene027, the room and the street outside it. The night has
    // its own set, 42, 43 and 39, so a visit to the safe does not move the hero to another part of
    // the story.
    safe(scene, {.room = 27, .leave = leaveSafeFor(29)});
}

// The town.
void scene029(Scene& scene) {
    townAtNight(scene);
    scene.opening("It is late evening in the middle of town, which is also most of it. You can go to the "
                  "motel, the store, the church or the bar. Only the bar is making any noise.");
    // The bar's number is that of its door, scene034, which then leads to scene032. Naming 32 here
    // would skip the entrance.
    townCenter(scene, {.motel = 27, .church = 30, .bar = 34, .store = 31});
    // Without the car the hint narrows to the bar, where the woman is waiting. The places handed
    // to townCenter above are the same four in both cases.
    scene.otherwise(
            join({"Nothing moves on the street but the noise from the bar.",
                  scene.has(haveCar) ? "You can go to the motel, the store, the church or the bar."
                                     : "The woman asked you to meet her there. Better go to the bar."}));
}

// The church, locked.
void scene030(Scene& scene) {
    scene.opening("It is old and roughly built, by someone who had heard of churches but never seen one. "
                  "There is no cross on it anywhere. A plaque on the wall is past reading. Get inside, if "
                  "you can, or go back.");
    // No text of its own is given for the locked door, as scene041 does for the night. The street
    // is the evening's, 29, not the night's, 39.
    lockedBuilding(scene, {.noun = "church", .street = 29});
    scene.otherwise(everyoneIsOut);
}

// The store, closed.
void scene031(Scene& scene) {
    scene.opening("It is a small convenience store. The lights are off, and the sign on the door says CLOSED "
                  "in a friendly hand. Get inside, if you can, or go back.");
    // Set up like the church, with only the noun changed, so both buildings lead back to the same
    // street.
    lockedBuilding(scene, {.noun = "store", .street = 29});
    scene.otherwise(everyoneIsOut);
}

// The bar.
void scene032(Scene& scene) {
    // Having the car means that the hero drove himself, so no woman came with him and nobody is
    // waiting at the bar.
    const bool alone = scene.has(haveCar);
    scene.opening(join({"The talk stops. Every head in the bar turns toward you, all at the same speed. None "
                        "of them is glad.",
                        alone ? "There is room to sit by the bar."
                              : "The woman who drove you waits alone at the bar. There is room to sit."}));
    // One list serves both versions of the scene, and the reply goes by the flag, not by the
    // phrase: with the car, "sit by the woman" is answered with "You sit by the bar."
    scene.on({"go to bartender", "go to the bartender", "go to bar", "go to the bar", "go by bar",
              "go by the bar", "sit at bar", "sit at the bar", "sit by bar", "sit by the bar", "sit by woman",
              "sit by the woman", "sit"})
            .say(alone ? "You sit by the bar." : "You sit by the woman.")
            .go(33);
    // Leaving goes straight to the street and not through the door scene, which is for coming in.
    scene.on({"go back", "go out", "go outside", "leave"})
            .say("You go outside. Behind you the talk starts again.")
            .go(29);
    scene.otherwise(join({"You are still in the doorway, and every head is still turned your way.",
                          alone ? "There is a free stool, so you could sit by the bar, or go outside."
                                : "You could sit by the woman, or go outside."}));
}

// At the bar.
void scene033(Scene& scene) {
    animation(scene, {1, 2, 3, 4}, 4s, forever);
    // Placed before the branch below because the bartender can be talked to in both versions, with
    // the same result.
    scene.on({"talk to bartender", "talk to the bartender", "ask bartender", "ask the bartender"})
            .say("You ask about the town.")
            .go(35);
    // Without the car the woman has already said what she has to say, so the scene ends here with
    // one topic. The return matters: going on would give the scene a second opening and a second
    // closing answer, and offer a talk with the woman.
    if (!scene.has(haveCar)) {
        scene.opening("\"You're late,\" she says, through the smoke. \"Though I hear that's been said of "
                      "you.\" She tips her head. \"Talk to the bartender. He wants a word.\"");
        scene.otherwise("The woman only taps her ash. She has said her piece. The bartender, drying the same "
                        "glass, has not. Talk to the bartender.");
        return;
    }
    scene.opening(
            "The woman next to you lights one cigarette from another. She is no local. The locals have a "
            "lizard look, and don't blink much. You can talk to the woman, or talk to the bartender.");
    // A detour, not a branch: after her words the scene goes to 35, just as it does when the
    // bartender is asked directly.
    scene.on({"talk to woman", "talk to the woman", "ask woman", "ask the woman"})
            .progress()
            .say("\"I'm a stranger here myself,\" she says. \"I came to meet someone, and he never "
                 "showed.\"\n"
                 "She looks at your jacket for a while. \"Not in this version, anyway.\"")
            .after(15s)
            .go(35);
    scene.otherwise(
            "The bartender dries a glass and keeps an eye on you. The woman smokes. You could talk to "
            "the bartender, or talk to the woman.");
}

// The bar's door.
void scene034(Scene& scene) {
    // Stands between the street and the room, so that the town names this scene and only this one
    // names 32.
    timedEntrance(scene, "It is a seedy place, and the whole town is in it.", 32);
}

// The bartender.
void scene035(Scene& scene) {
    scene.opening("The bartender leans in. \"How's the investigation?\"\n"
                  "\"What investigation?\" you say.\n"
                  "\"That's the way. Keep it quiet. Folks here don't care for strangers who pry.\"");
    // The pauses add up: he speaks again after 15 seconds, and the locals come 15 seconds later,
    // half a minute after the opening.
    scene.after(15s)
            .say("He wipes a glass with something dirtier. \"Find anything at the old monastery ruins? Store "
                 "owner says you ordered digging gear. Go see him tomorrow.\"")
            .after(15s)
            .go(36);
}

// The locals.
void scene036(Scene& scene) {
    scene.opening("Some locals have been listening. They come over. \"We don't like your kind,\" says the "
                  "big one. \"No respect. Won't even stay put. Let's settle it outside.\"\n\n"
                  "Do you fight, or leave quietly?");
    // The evening splits here and joins again at the telephone. Fighting leads through 37 and the
    // dream in 38 to 86; leaving leads to the town at 39, then to the room at 42, and from there
    // by sleep to 86.
    scene.on({"fight locals", "fight the locals", "fight"})
            .say("\"Let's get it over with,\" you say.")
            .play(sound::door)
            .go(37);
    scene.on({"leave", "leave quietly"})
            .say("You get up and leave, with dignity, quite fast.")
            .play(sound::door)
            .go(39);
    scene.otherwise("You can't stay at the bar. They have made that plain. Do you fight the locals, or leave "
                    "quietly?");
}

// The fight.
void scene037(Scene& scene) {
    // The flag keeps the fight on record under a name of its own, and the dream is where the hero
    // goes when he is knocked out.
    barFight(scene, {.fought = foughtLocals, .opponent = "the meanest-looking man they have", .dream = 38});
}

// The first dream.
void scene038(Scene& scene) {
    scene.opening("Out cold, you dream of a man in a white cowboy suit. There is not a speck on him. He "
                  "touches his hat. \"Beware the digits, partner,\" he says. You ask which. \"All four.\"");
    // The dream skips the night in town altogether. Scene086 itself says that the hero is in his
    // room, so nothing here has to bring him there.
    scene.after(15s).go(86);
}

}  // namespace kelvarre::scn
