// The last day in town. After the museum, the church leads to the standoff.

#include "scn/script.h"

namespace kelvarre::scn {
namespace {

/// What draws the hero on.
std::string lead(const Scene& scene) {
    // museumVisited also picks the church's target in scene 165, so hint and route change
    // together: the museum while the church is still the ordinary one, the church once it leads to
    // the standoff.
    return scene.has(museumVisited) ? "An odd noise is coming from the church."
                                    : "The local museum may be worth a look.";
}

}  // namespace

// The motel room, on waking.
void scene161(Scene& scene) {
    // Leaving goes to 163, not straight to town, so the poster and the empty circus ground come
    // before 165. The sleep way has a reply but names no scene, so asking to sleep is refused.
    motelRoom(scene, {.safe = 162,
                      .leave = {"You leave your room.", 163},
                      .sleep = Way{"You have only just woken up, and today is not a day to lie in."},
                      .opening = "Morning comes in around the curtain. It is a beautiful one. It is also the "
                                 "date on the stone. You could go outside.",
                      .wrongAnswer = "You have no time for that today. You could go outside."});
}

// The safe as seen from the waking room. Its outdoor exit must lead to 163 like that of 161, or
// the safe would be a short cut past the poster and the circus.
void scene162(Scene& scene) {
    safe(scene, {.room = 161, .leave = {"You put down the safe and leave your room.", 163}});
}

// The museum poster.
void scene163(Scene& scene) {
    scene.onEntry().play(sound::chime);
    scene.opening("In the lobby hangs a poster for the local museum. You have walked past it for three days. "
                  "If this town has explained itself anywhere, it will be there.");
    scene.after(15s).go(164);
}

// The circus has gone.
void scene164(Scene& scene) {
    scene.opening("The circus is gone. There is a ring of flat grass where it stood. Strange: four trailers, "
                  "a tent and a cannon left before dawn, and you never heard a thing. They must have known "
                  "what day it is.");
    scene.after(15s).go(165);
}

// The middle of town.
void scene165(Scene& scene) {
    // Decides both the hint about the police station and the answer to going there, so the two
    // agree.
    const bool policeSeen = scene.has(visitedPolice2);
    const std::string places = "You can go to the motel, the store, the church or the bar.";
    const std::string leads =
            join({lead(scene), when(!policeSeen, "You might also go to the police station.")});

    scene.opening(join({"Every sidewalk has been swept, as if for company.", places, leads}));
    // Before the museum visit, the church means 168 and the rooms behind it, 169 to 171.
    // Afterwards the same choice starts the standoff in 187, and this scene no longer leads to
    // those rooms.
    townCenter(scene,
               {.motel = 166, .church = scene.has(museumVisited) ? 187 : 168, .bar = 175, .store = 172});
    scene.on({"go to museum", "go to the museum", "go to a museum", "go to local museum",
              "go to the local museum", "go to a local museum", "museum", "local museum", "drive to museum",
              "drive to the museum", "drive to a museum", "drive to local museum",
              "drive to the local museum", "drive to a local museum"})
            .say(drive(scene, "to the local museum"))
            .go(176);
    // The phrases stay known after the visit. What changes is the way: with visitedPolice2 set it
    // holds a reply and no scene, so 182 is not entered again from here.
    offer(scene,
          {"go to police", "go to the police", "go to police station", "go to the police station", "police",
           "police station", "drive to police", "drive to the police", "drive to police station",
           "drive to the police station"},
          policeSeen ? Way{"You have already done that. The sheriff knows all you know."}
                     : Way{drive(scene, "to the police station"), 182});
    scene.otherwise(join({"There is nobody out to see that.", places, leads}));
}

// The motel room.
void scene166(Scene& scene) {
    // The room as entered from town. It leaves directly for 165, skipping the poster and the
    // circus, and gives the current lead in both the opening and the wrong answer.
    motelRoom(scene, {.safe = 167,
                      .leave = goOutside(165),
                      .sleep = Way{"It is too early, and the wrong day for lying still."},
                      .opening = "Your room has the look of a place you are about to leave. " + lead(scene),
                      .wrongAnswer = "There is nothing left to do in here. " + lead(scene) +
                                     " You could go outside."});
    museumGroup(scene);
}

void scene167(Scene& scene) {
    safe(scene, {.room = 166, .leave = leaveSafeFor(165)});
    museumGroup(scene);
}

// The church.
void scene168(Scene& scene) {
    churchEntrance(scene, 169);
}

void scene169(Scene& scene) {
    // 169 is the hub: the altar and the storage room go back to it, and all three can leave for
    // 165.
    churchInterior(scene, {.altar = 170, .storage = 171, .out = 165});
}

void scene170(Scene& scene) {
    altarBook(scene, {.back = 169, .out = 165});
}

void scene171(Scene& scene) {
    storageRoom(scene, {.back = 169, .out = 165});
}

// The store.
void scene172(Scene& scene) {
    // 173 is the talk about the postcards, entered only while hasBusiness() says there is some.
    // Otherwise the player goes straight on to 174.
    storeEntrance(scene, hasBusiness(scene, postcardQuest) ? 173 : 174);
}

// The third job: postcards.
void scene173(Scene& scene) {
    // One scene covers both ends of the job: handing over the postcard, or being asked for it.
    // Whichever is shown, 174 follows after 15 seconds.
    if (isDelivering(scene, postcardQuest)) {
        deliver(scene, postcardQuest, Achievement::quest3);
        scene.opening("\"Did you bring them, friend?\" He takes the postcard by the edges and pays you five "
                      "dollars. \"Spend it today,\" he says warmly. \"I would.\"");
    } else {
        scene.onEntry().reveal(Achievement::quest3);
        scene.opening("\"Friend! Short again? Five dollars for some postcards from the museum. I sell them "
                      "on. Tourists love them!\" You say you have not met any tourists. \"Oh, we go through "
                      "quite a few.\"");
    }
    scene.onEntry().play(sound::chime, 3s);
    scene.after(15s).set(haveQuest3).go(174);
}

void scene174(Scene& scene) {
    inGameStore(scene, 165);
}

// The bar.
void scene175(Scene& scene) {
    barByDay(scene, 165, lead(scene));
}

}  // namespace kelvarre::scn
