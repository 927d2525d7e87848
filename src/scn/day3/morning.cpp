// The third morning: a warning, a circus, and the second job.

#include "scn/script.h"

namespace kelvarre::scn {
namespace {

// Shared by scene091, scene092, scene101 and scene102, so that the hint from the warning letter is
// worded alike wherever the player may have forgotten it.
const std::string cemeteryIsWorthALook = "The old cemetery may be worth a look.";

}  // namespace

// The motel room, on waking.
void scene087(Scene& scene) {
    // The sleep entry holds a text and no scene number, so lying down again is refused and leads
    // nowhere. Compare scene159, where goToSleep(161) does move on.
    motelRoom(scene,
              {.safe = 88,
               .leave = {"You open the door to go outside.", 89},
               .sleep = Way{"You have only just woken up. You could go outside."},
               .opening = join({"Morning. You have just woken up in your room, for the third day in a row.",
                                when(scene.has(foughtLocals2), "Your head aches in the shape of a fist."),
                                "You could go outside."}),
               .wrongAnswer = "The morning is outside, not in here. You could go outside."});
}

// Leaving from here goes to 89 just as leaving scene087 does, so a player who looks at the safe
// first still meets the letter.
void scene088(Scene& scene) {
    safe(scene, {.room = 87, .leave = {"You put down the safe and open the door.", 89}});
}

// The warning letter.
void scene089(Scene& scene) {
    // Kept in one string because the opening, the prompt and the catch-all answer all end on it. A
    // change here reaches the three of them.
    const std::string question = "Do you open the letter?";
    // The scene starts on "letterclosed". The other sequence stays out of sight until show() asks
    // for it by name, so the strings here and in that call must match.
    scene.sheet({{"letterclosed", {1}, 7s}, {"letteropen", {2, 3, 3, 3}, 7s}}, "letterclosed");
    scene.opening("A letter lies on your doormat. It has no stamp and no name, and it is still warm.\n\n" +
                  question);
    // The rest of the chain hangs on the steps this call returns: the 20 seconds for reading begin
    // with the player's answer, not on entry. The call also sets an answer for lines it does not
    // know, so the scene's own catch-all has to stay below it.
    messagePrompt(
            scene,
            {"yes", "open", "open letter", "open the letter", "read letter", "read the letter", "pick up",
             "pick up letter", "pick up the letter", "pickup", "pickup letter", "pickup the letter"},
            question)
            .show("letteropen")
            .say("\"You are in danger. Drop the investigation. If you won't, look around the old cemetery. "
                 "If you want proof, ask about Corvin Plaskett. He asked too many questions too.\"")
            .play(sound::chime)
            .after(20s)
            .go(90);
    // In place of the prompt's own answer: the letter is right there.
    scene.otherwise("The letter just lies there, warm. " + question);
}

// The invitation.
void scene090(Scene& scene) {
    scene.opening("Outside, a giant tent is going up. A peculiar man in a top hat bows. \"A stranger! How "
                  "refreshing. We are a traveling circus, sir, and you must come to the show tonight.\" He "
                  "walks away backward.");
    scene.after(15s).go(91);
}

// The middle of town.
void scene091(Scene& scene) {
    // The sentence names five places, and the calls below must offer the same five: townCenter
    // takes four of them and circusGroup the tent. A place added to one side only would be either
    // a promise unkept or a way nobody is told of.
    const std::string places = "You can go to the motel, the store, the church, the bar or the circus tent.";
    scene.opening(join({"The town has grown by one fifth overnight.", places, cemeteryIsWorthALook}));
    townCenter(scene, {.motel = 92, .church = 94, .bar = 101, .store = 98});
    circusGroup(scene, {"You go to the circus tent.", 102});
    // The scene number is the same from the street, the room and the safe. Only the From value
    // tells the helper where the hero sets out.
    cemeteryGroup(scene, From::street, 103);
    scene.otherwise(
            join({"Nobody notices. The whole town is staring at the tent.", places, cemeteryIsWorthALook}));
}

// The motel room.
void scene092(Scene& scene) {
    // What the room suggests depends on talkedToStoreOwnerAboutMonastery. While it is unset, the
    // player is sent to the store owner; once it is set, the ruins are mentioned instead.
    motelRoom(
            scene,
            {.safe = 93,
             .leave = goOutside(91),
             .sleep = Way{"It is too early, even for you."},
             .opening = join({"Your room is as you left it, which is something.",
                              when(scene.has(foughtLocals), "Your head still aches."), cemeteryIsWorthALook}),
             .wrongAnswer = join({"Your room is no help with that.",
                                  scene.has(talkedToStoreOwnerAboutMonastery)
                                          ? "The monastery ruins might be worth another look someday."
                                          : "The bartender said to see the store owner.",
                                  "For now you could go outside."})});
    // Because the opening has just praised the cemetery, the player may set off at once, without
    // first going out to scene091.
    cemeteryGroup(scene, From::room, 103);
}

void scene093(Scene& scene) {
    safe(scene, {.room = 92, .leave = leaveSafeFor(91)});
    // Registered again because each scene answers for itself. Without this call, a player with the
    // safe in his hands could not follow the hint given in the room.
    cemeteryGroup(scene, From::room, 103);
}

// The church.
void scene094(Scene& scene) {
    churchEntrance(scene, 95);
}

void scene095(Scene& scene) {
    // The interior joins the altar and the storage room. Both are given 95 as the way back and 91
    // as the way out, so the street can be reached from either without recrossing the church.
    churchInterior(scene, {.altar = 96, .storage = 97, .out = 91});
}

void scene096(Scene& scene) {
    altarBook(scene, {.back = 95, .out = 91});
}

void scene097(Scene& scene) {
    storageRoom(scene, {.back = 95, .out = 91});
}

// The store.
void scene098(Scene& scene) {
    // With business open on firewoodQuest the way leads to 99, the talk about the job; without it,
    // straight to 100, the store itself. The choice is made anew on each visit.
    storeEntrance(scene, hasBusiness(scene, firewoodQuest) ? 99 : 100);
}

void scene099(Scene& scene) {
    // The job is given 100, the same store that scene098 picks when there is nothing to discuss,
    // so both ways end at the same counter.
    firewoodJob(scene, 100);
}

void scene100(Scene& scene) {
    inGameStore(scene, 91);
}

// The bar.
void scene101(Scene& scene) {
    // The bar takes its way out and the cemetery hint as arguments, since both belong to this day.
    barByDay(scene, 91, cemeteryIsWorthALook);
}

// The unfinished tent.
void scene102(Scene& scene) {
    scene.opening("It is still going up, one side at a time, like a cow. Posters promise a show this "
                  "evening. Until then you can only go back.");
    scene.on(phrases::back).say("You go back to the street.").go(91);
    // These lines get a reply but no scene number, so the hero stays where he is. They are listed
    // in full so that trying the tent earns a straight refusal instead of the catch-all below.
    scene.on({"go inside", "get inside", "enter circus tent", "enter the circus tent", "enter tent",
              "enter the tent", "go to tent", "get inside tent", "go to the tent", "get inside the tent",
              "go to circus tent", "get inside circus tent", "go to the circus tent",
              "get inside the circus tent"})
            .say("The tent is not finished. So far it is nearly all outside.");
    scene.otherwise(
            join({"A man on a guy rope waves you off. The show is not until this evening, and until then "
                  "you can only go back.",
                  cemeteryIsWorthALook}));
}

}  // namespace kelvarre::scn
