// Caught by the town: made one of them (the third ending), or given to what it feeds (the fourth).

#include "scn/script.h"

namespace kelvarre::scn {

// Caught.
void scene223(Scene& scene) {
    const bool spared = scene.has(shotStranger);
    scene.opening(spared ? "The townsfolk seize you. You struggle, for all the good it does. \"Not that "
                           "one,\" says the priest. \"He did me a kindness. He may be useful.\""
                         : "The townsfolk seize you. Their hands are dry and cool, and there are a great "
                           "many. It looks grim. \"There you are, friend,\" says a hood, in the shopkeeper's "
                           "voice.");
    scene.after(15s).go(spared ? 224 : 231);
}

// The stew.
void scene224(Scene& scene) {
    scene.opening("The ritual begins. A cup of stew goes from mouth to mouth until it gets to yours. You "
                  "keep it shut. Someone gently pinches your nose. It tastes foul, like a cellar. There is a "
                  "button in it.");
    scene.after(15s).go(225);
}

// The storm gathers.
void scene225(Scene& scene) {
    scene.opening("You start to feel funny. Black clouds close over the stars, and thunder walks around in "
                  "them. The chant swells, and sinks, below where a throat can go. You are beginning to make "
                  "out the words.");
    scene.after(15s).go(226);
}

// The ground falls in.
void scene226(Scene& scene) {
    scene.onEntry().play(sound::hardKnock);
    scene.opening(
            "The chanting stops. Around the poles the sand begins to run downward, as in an hourglass.");
    scene.after(10s).go(227);
}

// The creature.
void scene227(Scene& scene) {
    scene.opening(
            "The townsfolk fall on their faces, and so do you. Terrible sounds come up from the holes. "
            "You know you must not look. You are a journalist. You look. It is so much bigger than the "
            "holes, and so old, and it knows you. Something in you turns over and goes to sleep for good.");
    scene.after(20s).go(scene.has(visitedPolice2) && scene.has(shotClerk) ? 228 : 229);
}

// The police come too late.
void scene228(Scene& scene) {
    scene.opening("When it is all over, the police arrive. The sheriff walks right past you, calling your "
                  "name. It takes you a moment to place it. They shine their lights on the smooth, clean "
                  "sand, and find nothing at all.");
    scene.after(20s).go(229);
}

// One of the town.
void scene229(Scene& scene) {
    scene.opening("You meant to leave, but you can't think why. Everyone is so friendly. You take a job at "
                  "the store. When the bell rings and some tired traveler comes in, you are truly glad. "
                  "\"Friend!\" you say.");
    scene.after(15s).go(230);
}

// Next year's ritual. The third ending.
void scene230(Scene& scene) {
    scene.opening("You often think of that night. You know you ought to be terrified, the way you know the "
                  "capital of Nebraska. But you are at peace. You like to lie on a warm rock and count the "
                  "days. It was such a lovely ritual. You can hardly wait for next year's.");
    scene.after(20s).gameOver();
}

// Tied to a pole.
void scene231(Scene& scene) {
    scene.onEntry().play(sound::hardKnock);
    scene.opening(join(
            {"They tie you to a pole among the others. They had one spare.",
             when(!scene.has(haveCar), "The woman is on the next one. \"I hate being right,\" she says."),
             "You strain at the ropes. These people have tied a lot of knots."}));
    scene.after(15s).go(232);
}

// The stew is passed around.
void scene232(Scene& scene) {
    scene.opening("The ritual begins. A cup of stew passes from hood to hood. Even from here it smells foul. "
                  "You think of last year's travelers, and then you try to think of anything else.");
    scene.after(15s).go(233);
}

// Thunder.
void scene233(Scene& scene) {
    scene.opening("Black clouds close over the stars, and thunder walks around in them. The chant swells, "
                  "and sinks, below where a throat can go. That sound does not come out of people. Under "
                  "your feet, something answers.");
    scene.after(15s).go(scene.has(toldFuture2) ? 238 : 234);
}

// The ground gives way.
void scene234(Scene& scene) {
    scene.onEntry().play(sound::hardKnock);
    scene.opening(
            "The chanting stops. In the hush you hear sand running. It is running out from under your feet.");
    scene.after(10s).go(235);
}

// The cave.
void scene235(Scene& scene) {
    animation(scene, {1, 2}, 7s, once);
    scene.onEntry().play(sound::lightKnock);
    scene.opening("You drop, pole and all, into a cave. You have shut your eyes. Something hisses, a long "
                  "way off. Then it hisses again, not a long way off.\n\n"
                  "Do you keep your eyes closed, or open your eyes?");
    scene.on({"yes", "yeah", "eyes closed", "close eyes", "keep eyes closed", "keep your eyes closed"})
            .say("You keep your eyes closed.")
            .go(237);
    scene.on({"no", "nope", "eyes open", "open eyes", "keep eyes open", "keep your eyes open",
              "open your eyes", "open up eyes", "open up your eyes"})
            .say("You open your eyes.")
            .go(236);
    scene.otherwise("You are tied to a pole, and something is coming. You can feel it in your teeth. Do you "
                    "keep your eyes closed, or open your eyes?");
}

// Eyes open. The fourth ending.
void scene236(Scene& scene) {
    constexpr int stillBeats = 26;
    std::vector<int> frames(stillBeats, 1);
    for (int strike = 2; strike <= 6; ++strike) frames.push_back(strike);
    animation(scene, frames, 15s, once);
    scene.opening("At first you take it for the wall of the cave. Then the wall opens an eye. You have seen "
                  "it before, a week ago, and you remember now why you forgot. It strikes.\n\n"
                  "Is this the end?");
    scene.after(15s).gameOver();
}

// Eyes closed. The fourth ending.
void scene237(Scene& scene) {
    animation(scene, {1, 2, 3, 4, 5, 6}, 2s, forever);
    scene.opening("It comes right up to you. Its breath is hot and dry, like sand through your shoes. You "
                  "think of a long line, and a place in it, kept. It strikes.\n\n"
                  "Is this the end?");
    scene.after(15s).gameOver();
}

}  // namespace kelvarre::scn
