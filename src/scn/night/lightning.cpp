// Freed by lightning, as was foretold. The fifth ending.

#include "scn/script.h"

namespace kelvarre::scn {

// The lightning.
void scene238(Scene& scene) {
    scene.opening("The world goes white. Lightning has hit your pole. When you can see again your shoes are "
                  "smoking, and the ropes are burned clean through. You are free. It is the best dollar you "
                  "ever spent.");
    scene.after(15s).go(239);
}

// The sinkholes.
void scene239(Scene& scene) {
    scene.opening("The chanting stops. Around the poles the ground falls in, and they go down with it, one "
                  "by one. Then a noise comes up out of the holes. It is the noise of something counting, "
                  "and coming out one short. You run.");
    scene.after(15s).go(scene.has(visitedPolice2) ? 240 : 241);
}

// The sirens.
void scene240(Scene& scene) {
    scene.opening("Sirens are coming up the road, small and brave. You could flag them down. You could give "
                  "a statement, and show them where to look. But you heard that noise, and all you want now "
                  "is to be far from it.");
    scene.after(20s).go(241);
}

// Wandering.
void scene241(Scene& scene) {
    scene.opening("You cross the desert for a long time. By day you lie under rocks. By night you walk, "
                  "stepping lightly, so as not to be heard from below.");
    scene.after(15s).go(242);
}

// The caravan's offer.
void scene242(Scene& scene) {
    scene.opening("At last you come on four trailers and a cannon. It is the circus from Kelvarre. The "
                  "magician looks at what is left of your shoes. \"Struck by lightning, sir? We could use "
                  "that. There is a job in it.\"\n\n"
                  "Do you accept?");
    scene.on({"yes", "yeah", "accept", "accept job", "accept offer", "accept job offer", "accept the job",
              "accept the offer", "accept the job offer"})
            .say("You accept the job.")
            .go(243);
    scene.otherwise("You look left, at the desert, and right, at the desert. It is not much of a choice. Do "
                    "you accept?");
}

// With the circus. The fifth ending.
void scene243(Scene& scene) {
    scene.opening("You see the same show every day, and it is wonderful every time. Only, a circus goes in a "
                  "circle. Some morning you will look out and see a sign that says Welcome, and a street "
                  "swept for company. But not this morning. Until then, you are safe.");
    scene.after(20s).gameOver();
}

}  // namespace kelvarre::scn
