/*
 * Fills in the cemetery's approach and its forest for scenes that pass in their own target
 * numbers. The forest is built in two layers: forest() sets the picture, the way back and the
 * wrong answer and hands back the chopping steps without a reply, and forestByDay() decides from
 * the quest flags what chopping does. Setting haveWood there changes the picture and the reply on
 * later visits.
 */
#include "scn/families/cemetery.h"

#include "scn/patterns/phrases.h"
#include "scn/vocabulary.h"

namespace kelvarre::scn {

void cemeteryFront(Scene& scene, const CemeteryFront& front) {
    const Way gates{"You walk up to the cemetery.", front.gates};
    offer(scene, phrases::driveToTown, front.town);
    offer(scene,
          {"left", "forest", "woods", "go left", "go to left", "go to the left", "go to forest",
           "go to the forest", "go to woods", "go to the woods"},
          {"You go into the forest.", front.forest});
    offer(scene,
          {"right", "go right", "go to right", "go to the right", "shack", "house", "go to shack",
           "go to the shack", "go to house", "go to the house"},
          {"You go over to the shack.", front.shack});
    offer(scene,
          {"cemetery", "old cemetery", "go to cemetery", "go to the cemetery", "go to old cemetery",
           "go to the old cemetery", "enter cemetery", "enter the cemetery", "enter old cemetery",
           "enter the old cemetery"},
          gates);
    offer(scene, phrases::driveBackToTown, front.town);
    // The bare word also stands in phrases::knock and phrases::openGates, so it leads to the gates
    // only where the scene asks for that.
    if (front.enterAlone) offer(scene, {"enter"}, gates);
}

Steps& forest(Scene& scene, int front, bool offerChopping) {
    scene.sheet({{"sequence1", {1}}, {"sequence2", {2}}}, scene.has(haveWood) ? "sequence2" : "sequence1");
    Steps& chopping = scene.on(phrases::chop);
    scene.on(phrases::back).say("You go back.").go(front);
    scene.otherwise(join({"The trees stand around you and wait to see what you will do. So far, nothing.",
                          offerChopping ? "You can chop down a tree, or go back." : "You can go back."}));
    return chopping;
}

void forestByDay(Scene& scene, int front) {
    // Either flag rules out a second tree. With haveQuest2 set and both of these clear, chopping
    // works; with haveQuest2 clear, the reply is that there is no axe, whatever these say.
    const bool chopped = scene.has(haveWood) || scene.has(quest2Completed);
    scene.opening(join(
            {"Trees stand all around you, the only ones for fifty miles. They are doing very well here.",
             when(scene.has(haveQuest2) && !chopped, "You could chop down a tree for the shopkeeper.")}));

    Steps& chopping = forest(scene, front, scene.has(haveQuest2) && !chopped);
    if (!scene.has(haveQuest2)) {
        chopping.say(noAxe);
    } else if (chopped) {
        chopping.say("You have already done that. The other trees remember.");
    } else {
        // haveWood makes later calls take the branch above. The picture was chosen before the tree
        // fell, so show() has to change it here.
        chopping.say("You chop until the tree comes down. On the last swing the axe breaks too. You call it "
                     "a draw, and collect the firewood.")
                .progress()
                .set(haveWood)
                .show("sequence2")
                .play(sound::hardKnock)
                .play(sound::pickup);
    }
}

}  // namespace kelvarre::scn
