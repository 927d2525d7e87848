// The second morning in town: the church, the first job, and two errands out of town.

#include "scn/script.h"

namespace kelvarre::scn {
namespace {

const std::string ruinsAreWorthALook = "The monastery ruins may be worth a look.";
const std::string seeTheStoreOwner = "The bartender said to see the store owner today.";

// Callers pass either haveQuest1 or talkedToStoreOwnerAboutMonastery. Scene 53 sets both in one
// step, so the hints change together in the room, the street and the bar.
std::string nextLead(bool sentToRuins) {
    return sentToRuins ? ruinsAreWorthALook : seeTheStoreOwner;
}

// The result is empty once the station has been visited, and callers put it last in a join. The
// firmer hint needs both the ruins and the job behind the hero; with just one of them he gets the
// "also" version.
std::string policeErrand(const Scene& scene) {
    if (scene.has(visitedPolice1)) return {};
    return scene.has(visitedMonastery) && scene.has(haveQuest1)
                   ? "You should go to the police station. The sheriff has something to show you."
                   : "You should also go to the police station.";
}

}  // namespace

// The motel room.
void scene044(Scene& scene) {
    const bool hasJob = scene.has(haveQuest1);
    // This is read once, before the flag is set on entry, and serves both the flag and the text.
    // On a later visit the flag is there, so the room is described without the waking up.
    const bool waking = !scene.has(wokeUpEarlier2);
    // These hints go into the wrong answer alone, and only until the monastery has been visited.
    // With the job taken and the station not yet seen, they name the ruins and then the sheriff.
    const std::string leads =
            join({nextLead(hasJob), when(hasJob && !scene.has(visitedPolice1),
                                         "The sheriff has something to show you at the police station.")});

    if (waking) scene.onEntry().set(wokeUpEarlier2);
    motelRoom(
            scene,
            {.safe = 45,
             .leave = goOutside(46),
             .sleep = Way{"You just woke up, and you have been told not to take that for granted."},
             .opening = join({when(waking, "You wake up, which is two days running."),
                              "Your room is full of sun.", when(scene.has(foughtLocals), "Your head aches."),
                              nextLead(hasJob), "You could go outside."}),
             .wrongAnswer = join({"The sun has the room, and the day is waiting.",
                                  when(!scene.has(visitedMonastery), leads), "You could go outside."})});
    // The last argument is the flag the trips out of town hang on. Here it is haveQuest1, while
    // the safe and the bar pass talkedToStoreOwnerAboutMonastery.
    secondDayOutings(scene, From::room, haveQuest1);
}

// The safe.
void scene045(Scene& scene) {
    safe(scene, {.room = 44, .leave = leaveSafeFor(46)});
    secondDayOutings(scene, From::room, talkedToStoreOwnerAboutMonastery);
}

// The middle of town.
void scene046(Scene& scene) {
    const bool hasJob = scene.has(haveQuest1);
    const bool ruinsSeen = scene.has(visitedMonastery);
    // The lead drops out only when the hero has both the job and the ruins behind him. With the
    // job but no visit it names the ruins; without the job it names the store owner, even if the
    // ruins have been seen.
    scene.opening(join({"The town bakes. You can go to the motel, the church, the bar or the store.",
                        when(!hasJob || !ruinsSeen, nextLead(hasJob)), policeErrand(scene)}));
    townCenter(scene, {.motel = 44, .church = 47, .bar = 55, .store = 52});
    secondDayOutings(scene, From::street, haveQuest1);
    scene.otherwise(
            join({"The town goes on baking. You can go to the motel, the church, the bar or the store.",
                  when(!ruinsSeen, nextLead(hasJob)), policeErrand(scene)}));
}

// The church.
void scene047(Scene& scene) {
    // The first meeting goes 47, 48, 49, and later visits go 47, 49. The night church reads the
    // same flag.
    churchEntrance(scene, scene.has(spokeWithPriest) ? 49 : 48);
}

void scene048(Scene& scene) {
    priestsGreeting(scene, 49);
}

void scene049(Scene& scene) {
    // The altar and the storage room come back to 49 and share the way out to 46, so a renumbered
    // interior must be changed in both of them as well.
    churchInterior(scene, {.altar = 50, .storage = 51, .out = 46});
}

void scene050(Scene& scene) {
    altarBook(scene, {.back = 49, .out = 46});
}

void scene051(Scene& scene) {
    storageRoom(scene, {.back = 49, .out = 46});
}

// The store.
void scene052(Scene& scene) {
    // The detour through 53 is taken only while there is something to settle or offer about the
    // cacti. Otherwise the hero walks straight up to the counter in 54, where 53 ends too.
    storeEntrance(scene, hasBusiness(scene, cactusQuest) ? 53 : 54);
}

// The first job: blue cacti.
void scene053(Scene& scene) {
    scene.onEntry().play(sound::pickup, 3s);
    // The reference is kept because later calls add to the same chain. A delivery moves on after
    // 15 s. A new job adds a second speech and another 15 s, so it moves on after 30 s.
    Steps& timer = scene.after(15s);
    if (isDelivering(scene, cactusQuest)) {
        deliver(scene, cactusQuest, Achievement::quest1);
        scene.opening("\"Friend! Got what I wanted?\" You hand over the blue cactus. He holds it to his "
                      "cheek, spines and all, and counts out five dollars.");
    } else {
        scene.onEntry().reveal(Achievement::quest1);
        scene.opening("\"Friend!\" cries the shopkeeper. \"Up and about! Your digging gear came in.\" It is "
                      "a shovel. He puts it in your hands. \"Now you run along and dig at those old "
                      "monastery ruins.\"");
        timer.say("\"And say, I know you're short. There's cactus out by the ruins. The blue kind makes you "
                  "see things. Bring me some and there's five dollars in it. Not the red, mind! The red kind "
                  "is poison.\"")
                .play(sound::chime, 3s)
                .after(15s);
    }
    // This runs at the end of whichever chain was built above, so it must stay below the if. The
    // flags come before go, so they are in place when 54 and the town read them.
    timer.set(talkedToStoreOwnerAboutMonastery).set(haveQuest1).go(54);
}

void scene054(Scene& scene) {
    inGameStore(scene, 46);
}

// The bar.
void scene055(Scene& scene) {
    // The bartender repeats the current lead: the store owner before the talk in 53, the ruins
    // after it.
    barByDay(scene, 46, nextLead(scene.has(talkedToStoreOwnerAboutMonastery)));
    secondDayOutings(scene, From::street, talkedToStoreOwnerAboutMonastery);
}

}  // namespace kelvarre::scn
