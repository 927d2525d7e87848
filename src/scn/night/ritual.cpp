// The ritual site, the choice at the poles, and the second ending.

#include "scn/night/ritual.h"

#include "scn/script.h"

namespace kelvarre::scn {

void startShooting(Scene& scene) {
    offer(scene,
          {"shoot", "shoot enemies", "start shooting", "shoot cult", "shoot cult members", "shoot the cult",
           "shoot the cult members", "use gun", "use the gun", "shoot gun", "shoot the gun"},
          scene.gameTable().hasAGun()
                  ? Way{"You start shooting. It is a large crowd, and you miss all of it.", 223}
                  : Way{"You have no gun."},
          sound::repeatedGunshot);
}

// In the bushes.
void scene216(Scene& scene) {
    // The third evening always closes the firewood job. While it is open, the safe was opened before the
    // date on the stone, and the town holds its night early.
    const std::string soon = firewoodQuest.isOver(scene.gameTable())
                                     ? "\"Soon now,\" says a local."
                                     : "\"Early this year,\" says a local. \"Still counts.\"";
    scene.opening("You crawl into some bushes and listen.\n" + soon +
                  "\n"
                  "\"The one in the red jacket got away,\" says another, \"but we caught " +
                  (scene.has(haveCar) ? "some other travelers.\"" : "that woman from the motel.\"") +
                  when(scene.has(shotPriest), "\n"
                                              "\"Shame about the priest. He did love this night.\""));
    scene.after(20s).go(scene.has(visitedPolice2) && !scene.has(sheriffShot) ? 217 : 218);
}

// The sheriff's order.
void scene217(Scene& scene) {
    scene.opening("A hand pats your shoulder, and you nearly die again. It is the sheriff. \"I'm going back "
                  "to call for backup,\" he whispers. \"You stay here and wait. Understand?\"\n\n"
                  "Yes or no?");
    sheriffsQuestion(scene,
                     {.yes = phrases::yes,
                      .understood = "He creeps off to call for help.",
                      .explanations = {"\"Two of us can't take a whole cult, son. I'll fetch help. You "
                                       "wait, and you do nothing. Understand?\"",
                                       "He shuts his eyes. \"All you have to do is nothing. I've done "
                                       "it for years. Just wait. Do you understand?\"",
                                       "He takes you by both ears. \"Do. Nothing. Wait. Yes?\""},
                      .givesUp = "\"Hopeless.\" He goes to call for help.",
                      .target = 218});
}

// The choice at the poles.
void scene218(Scene& scene) {
    const bool canFlee = scene.has(haveCar);
    const std::string choice = "Do you save the people, " +
                               when(scene.gameTable().hasAGun(), "start shooting, ") +
                               when(canFlee, "run away, ") + "or wait?";
    scene.opening("Fires burn among the ruins. Poles stand in a row, and there are people tied to them. One "
                  "is still asking what this is about.\n\n" +
                  choice);

    offer(scene, {"run away", "get away", "drive away", "leave", "bail"},
          canFlee ? Way{"You sneak back to town.", 219}
                  : Way{"You would, but you have no car, and it is a very big desert."});
    scene.on(phrases::waitForHelp)
            .say("You wait. After a while you notice that the bush is surrounded.")
            .go(223);
    offer(scene, phrases::savePeople,
          scene.has(haveRobes) ? Way{"You set out to save them.", 244}
                               : Way{"You set out to save them, in a bright red jacket.", 223});
    startShooting(scene);
    scene.otherwise("That will not help the people on the poles. This is a human sacrifice, and it is nearly "
                    "ready. " +
                    choice);
}

// The last chance to run.
void scene219(Scene& scene) {
    scene.opening("Robed figures patrol the street, but you reach your car. If you leave now there is no "
                  "coming back, for you or for the people on the poles.\n\n"
                  "Are you sure? Yes or no.");
    scene.on(phrases::yes).say("You get into your car.").go(220);
    scene.on(phrases::no).say("You creep back to the bushes.").go(218);
    scene.otherwise("It is a yes or no question, and the hardest you will get. Do you leave?");
}

// Through the crowd.
void scene220(Scene& scene) {
    scene.onEntry().play(sound::engine);
    scene.opening("The engine brings them running. They link arms across the road, quite calm, sure that you "
                  "are not the kind of man who would. You find out that you are.");
    scene.after(15s).go(221);
}

// The mirror.
void scene221(Scene& scene) {
    scene.onEntry().play(sound::engine);
    scene.opening("Miles out, you look in the mirror. There is a light on the horizon, no bigger than a "
                  "match. Then there is not. You will never know what happened there. It was the story of "
                  "your life, and it is going to itch.");
    scene.after(20s).go(222);
}

// Haunted. The second ending.
void scene222(Scene& scene) {
    scene.onEntry().play(sound::engine);
    scene.opening("You got away. You are safe, for now. You will have other jackets and other rooms. But "
                  "once a year, on that night, you will wake up counting poles, and you will always get "
                  "one more than there were.");
    scene.after(20s).gameOver();
}

}  // namespace kelvarre::scn
