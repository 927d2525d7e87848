// The two roads to town: in a car from the warehouse, or with the woman from the highway.

#include "scn/script.h"

namespace kelvarre::scn {

// The old warehouse.
void scene008(Scene& scene) {
    // Chosen anew at each reading, so a player who comes back from the car with the keys finds the
    // bare nail.
    const std::string wall = scene.has(haveCarKeys)
                                     ? "Tools hang on the wall, and a nail where the keys were."
                                     : "Tools hang on the wall, and a pair of keys.";
    scene.opening("Up close it is an old warehouse, more rust than wall. The door stands open. " + wall +
                  " You could go inside.");
    scene.on({"go back"}).say("Nothing here for you. You walk back into the desert.").go(7);
    scene.on({"go inside", "get inside", "go into warehouse", "go into the warehouse", "get into warehouse",
              "get into the warehouse"})
            .say("You step into the warehouse.")
            .go(9);

    // The group is the same in both cases and only its steps differ, so asking for the keys gets a
    // fitting answer before and after they are taken.
    Steps& keys =
            scene.on({"take keys", "take the keys", "take car keys", "take the car keys", "search for keys",
                      "look for keys", "look around", "search for car keys", "look for car keys"});
    if (scene.has(haveCarKeys)) {
        keys.say("You already have a pair of car keys. The nail on the wall is all that is left.");
    } else {
        // Setting the flag sends the next reading into the other branch. That keeps progress and
        // the pickup sound from being repeated by asking again.
        keys.say("You take the keys off the wall. Car keys. Now all you need is a car.")
                .progress()
                .play(sound::pickup)
                .set(haveCarKeys);
    }
    // The hint follows the same flag, and speaks of the keys only while they hang there.
    scene.otherwise(
            join({"The warehouse ticks in the heat.",
                  scene.has(haveCarKeys) ? "The door is open, so you could go inside, or go back."
                                         : "There are keys on the wall. You could take the keys, or go "
                                           "inside, or go back."}));
}

// The car in the warehouse.
void scene009(Scene& scene) {
    // The 33 steady beats and the 13 that flicker always adds make 46 frames, and the lamp is out
    // in 5 of them.
    flicker(scene, 33, 10s);
    scene.opening("One bulb is burning. Under it sits an old car, gray with dust. No one has been here in "
                  "years, and someone has been paying for the light. You could start the car.");
    // This does not ask for haveCarKeys, so a player who missed the keys can still leave by car.
    scene.on({"connect car wires", "connect wires"})
            .say("You twist two wires. It starts, and you roll out.")
            .go(10);
    // Without the keys, the Way has no target, so offer writes down the answer and no move. The
    // answer itself names the two ways to go on.
    offer(scene, {"use key", "use car key", "use keys", "use car keys", "start car", "start the car"},
          scene.has(haveCarKeys)
                  ? Way{"The car coughs, starts, and carries you out.", 10}
                  : Way{"You have no keys. You could go back and look for some, or connect wires."});
    scene.on({"go back", "go outside"}).say("You go back outside and look at the building.").go(8);
    // The same search that finds the keys in scene008 finds nothing here, and the player stays.
    scene.on({"search for keys", "look for keys", "look around", "search for car keys", "look for car keys"})
            .say("You check the visor, the ashtray and under the mat. The keys are not in here.");
    scene.otherwise("Dust comes off everything you touch but the car. You can start the car, or go back.");
}

// Onto the highway.
void scene010(Scene& scene) {
    // Keys and wires both lead here, so haveCar is set in one place for either. The keys are used
    // up on arrival. Later, scene017 and drive choose by haveCar.
    scene.onEntry().play(sound::engine).set(haveCar).clear(haveCarKeys);
    scene.opening(
            "You bounce across the desert until it turns into an empty highway, and put your foot down.");
    scene.after(10s).go(11);
}

// The hitchhiker.
void scene011(Scene& scene) {
    scene.onEntry().play(sound::engine);
    scene.opening("Miles later the needle is leaning on empty. A man stands at the roadside with his thumb "
                  "out. There is nowhere he could have come from.\n\n"
                  "Do you stop, or keep going?");
    // Stopping leads through 12 and 13, and driving on goes straight to 17. The meeting sets no
    // flag, so the choice alters only what the player sees on the way.
    scene.on({"stop"}).say("You pull over. He strolls up to the window.").go(12);
    scene.on({"keep going", "drive", "go on"}).say("You leave him to the mirror.").go(17);
    scene.otherwise("He is getting closer. Do you stop, or keep going?");
}

// The hitchhiker speaks.
void scene012(Scene& scene) {
    scene.onEntry().play(sound::engine);
    scene.opening("\"I know who killed you,\" he says. He lets you have that for a moment. \"Odd things "
                  "happened where you're headed. They're fixing to happen again.\"\n\n"
                  "What do you say?");
    // What was typed is not used. The answer is worded to suit any line, because every line leads
    // to 13.
    scene.onAnyLine().say("You try to ask what he means.").go(13);
}

// The hitchhiker walks off.
void scene013(Scene& scene) {
    scene.onEntry().play(sound::engine);
    scene.opening(
            "He is already walking off into the desert. It seems he did not want a ride. You drive on.");
    scene.after(10s).go(17);
}

// The highway on foot.
void scene014(Scene& scene) {
    scene.opening("It is a highway, empty both ways to the edge of the world. Even the roadkill is old. You "
                  "could walk, or you could hitchhike.");
    // Back to the cactus, where the player can still choose the warehouse and the car.
    scene.on({"go back"}).say("You turn around and follow your own tracks.").go(7);
    scene.on({"walk", "go forward", "go ahead", "go along road", "go along the road"})
            .say("You walk along the road.")
            .go(15);
    // Walking and hitchhiking differ only in the answer; the woman stops in scene015 either way.
    scene.on({"wait", "hitch", "hitchhike"}).say("You raise your right thumb, and wait.").go(15);
    scene.otherwise("Nothing comes along either way. You could walk, or you could hitchhike.");
}

// The woman's car.
void scene015(Scene& scene) {
    // This describes the picture and the next line the entry steps. They are separate parts of the
    // description, so neither depends on the other's place.
    animation(scene, {1, 2}, 3s, once);
    scene.onEntry().play(sound::lightKnock, 1500ms);
    scene.opening("Before long a convertible stops beside you. The woman at the wheel looks at her watch, "
                  "and then at you.\n\n"
                  "\"Get in,\" she says.");
    // Getting in is the only way on. There is no timer, and any other line brings the hint and
    // leaves the player at the roadside.
    scene.on(phrases::getInCar)
            .say("You get in. The car takes off for the horizon before the door is shut.")
            .go(16);
    scene.otherwise("She looks at her watch again. The engine is running, and so is the heat. Get in the "
                    "car.");
}

// Driving in silence.
void scene016(Scene& scene) {
    scene.onEntry().play(sound::engine);
    scene.opening("She drives. You sit. Ten miles go by like that, and then ten more. You feel that one of "
                  "you should say something.");
    // The 10s start with the player's line and not on entry, so the drive lasts until something is
    // typed.
    scene.onAnyLine()
            .say("\"Don't,\" she says. \"I knew I'd find you there. That's all I've got.\" She keeps "
                 "driving.")
            .after(10s)
            .go(17);
}

// The town sign.
void scene017(Scene& scene) {
    scene.onEntry().play(sound::engine);
    scene.opening("A small town comes up out of the haze, and then its sign. Welcome to Kelvarre. It does "
                  "not say come again.");
    // Coming by 8, 9 and 10, the player has haveCar and goes to 18. Coming by 14, 15 and 16, none
    // of which sets it, he goes to 19.
    scene.after(10s).go(scene.has(haveCar) ? 18 : 19);
}

}  // namespace kelvarre::scn
