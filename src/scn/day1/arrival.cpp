// The first morning: the motel, the sheriff, and the news of the hero's own murder.

#include "scn/script.h"

namespace kelvarre::scn {

// The sleeping town.
void scene018(Scene& scene) {
    scene.onEntry().play(sound::engine);
    scene.opening("The town is still asleep. It has a motel, a store, a church and a bar, and it seems to "
                  "feel that this covers everything. You are worn out. Best drive to the motel.");
    // Each phrase names the motel, so it is the one place with a way on. The store, the church and
    // the bar, though the opening mentions them, get the answer at the end.
    scene.on({"go to motel", "go to the motel", "go to a motel", "drive to motel", "drive to the motel",
              "drive to a motel"})
            .say("You pull in at the motel.")
            .go(19);
    // The last sentence is itself one of the phrases above. Keep it so when either is reworded, or
    // the hint will send the player in circles.
    scene.otherwise("It is early, and you are dead tired. There is a motel, a store, a church and a bar, but "
                    "only one has beds. Drive to the motel.");
}

// At the motel.
void scene019(Scene& scene) {
    // The flag decides who did the driving, and only the text depends on it: both arrivals go on
    // to scene020.
    scene.opening(scene.has(haveCar) ? "You park. It is an ordinary place, with a row of doors and a "
                                       "swimming pool. The pool has a diving board and no water. You go in."
                                     : "The woman stops at a motel with an empty pool and waits until you "
                                       "understand. You get out. \"Meet me at the bar tonight,\" she says. "
                                       "\"Try to last that long.\" She drives off.");
    // Nothing is asked here, so the scene moves on by time alone.
    scene.after(15s).go(20);
}

// The lobby clerk.
void scene020(Scene& scene) {
    // Picture 2 ends the first sequence and begins the second, so the clerk does not jump when the
    // answer switches between them. The name "sequence2" must stay the same here and in show()
    // below.
    scene.sheet({{"sequence1", {1, 2}}, {"sequence2", {2, 3}, 5s}});
    scene.opening("A bell rings over the door. The clerk does not look up. He has the air of a man who has "
                  "heard that bell before.\n\n"
                  "What do you say?");
    // The question is open and whatever is typed gets the same answer, so there is no phrase list
    // and no closing hint. The pause leaves time to read before the sheriff comes in scene021.
    scene.onAnyLine()
            .show("sequence2")
            .say("The clerk looks up and goes white. Without taking his eyes off you, he dials the phone.")
            .after(10s)
            .go(21);
}

// The sheriff arrives.
void scene021(Scene& scene) {
    scene.opening("The sheriff is there before the clerk hangs up, as if he had been parked around the "
                  "corner all week. He looks you over and sighs. \"You'd better come with me, son.\"\n\n"
                  "What do you say?");
    // As with the clerk, the words do not matter: the sheriff cuts the hero off, and scene022
    // follows after ten seconds.
    scene.onAnyLine()
            .say("You open your mouth. \"You're not under arrest,\" he says, and pushes you into the car.")
            .after(10s)
            .go(22);
}

// The police station.
void scene022(Scene& scene) {
    scene.opening("He takes you to the police station, one town over, and shuts off the engine. \"No good "
                  "way to put this,\" he says. \"We found your body last week. You were murdered. I did all "
                  "the paperwork.\"");
    scene.after(15s).go(23);
}

// The empty freezer.
void scene023(Scene& scene) {
    animation(scene, {1, 2}, 7s, once);
    // The 3500 ms are half of the 7 s given to the animation, the same pair as in scene059. Change
    // the two together.
    scene.onEntry().play(sound::lightKnock, 3500ms);
    scene.opening("Down in the morgue, the sheriff pulls out a freezer drawer. It is empty. He pushes it in "
                  "and pulls it out again. \"You were right here yesterday,\" he says.");
    scene.after(15s).go(24);
}

// Do you understand?
void scene024(Scene& scene) {
    scene.opening("He drives you back to the motel. \"Things are odd around here,\" he says. \"Somebody "
                  "meant you harm, and they may want to finish. So be careful. Understand?\"\n\n"
                  "Yes or no?");
    // The explanations have a fixed order: the hat comes off in the second and goes back on in the
    // third. Both ways out, understood and givesUp, leave the hero outside the motel, which is
    // where scene025 takes over, so one target serves them both.
    sheriffsQuestion(
            scene,
            {.yes = {"yes", "yeah", "ok", "okay"},
             .understood = "\"That makes one of us.\" He drives off, and you go back in.",
             .explanations =
                     {"\"Well, I can't wrap my head around it either. You don't have to get the whole thing. "
                      "Just be careful. Understand?\"",
                      "He takes off his hat and looks into it. \"Careful, son. It's all you have to be. Do "
                      "you understand?\"",
                      "He puts the hat back on. \"Danger,\" he says. \"Bad people. Hurt you. Careful. "
                      "Okay?\""},
             .givesUp = "\"Hopeless. I'm starting to see how it happened.\" He kicks you out of the car.",
             .target = 25});
}

// The room paid in advance.
void scene025(Scene& scene) {
    scene.opening("The clerk has his color back. \"Your room is paid up, sir. You paid last week, in "
                  "advance. We don't do refunds.\"\n\n"
                  "Do you take it?");
    // There is no list for a refusal. A no falls through to the answer below, which explains why
    // the hero has little choice and asks again.
    scene.on(phrases::yes).say("He leads you down the hall, keeping well ahead.").play(sound::door).go(26);
    scene.otherwise("You have no money and nowhere else to sleep, so it is not much of a choice. The clerk "
                    "holds out the key and waits for a yes.");
}

// His room.
void scene026(Scene& scene) {
    scene.opening("He unlocks a door. Clothes lie all over the room. They are your size. The clerk drops the "
                  "key in your hand without touching it, and leaves. You badly need to rest.");
    // This reply is what turns morning into evening: scene027 opens the evening without explaining
    // the jump, so the words about waking must stay with this exit.
    scene.on({"sleep", "rest", "go to sleep", "get rest"})
            .say("You lie down and close your eyes. A dead man deserves a nap. It is evening when you wake.")
            .go(27);
    // It ends on the word "rest", which the list above takes by itself.
    scene.otherwise("Your clothes lie where you left them, whenever that was. You are too tired for "
                    "anything, and it has been a long week, from what you hear. You should rest.");
}

}  // namespace kelvarre::scn
