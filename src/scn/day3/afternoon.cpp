// The third afternoon in town.

#include "scn/script.h"

namespace kelvarre::scn {
namespace {

const std::string getIntoCemetery = "Somehow you have to get into the cemetery.";

}  // namespace

// The middle of town.
void scene133(Scene& scene) {
    // This list is repeated by the fallback and has five places, one more than townCenter handles.
    // The circus gets its own group of replies below.
    const std::string places = "You can go to the motel, the store, the church, the bar or the circus.";
    scene.opening(join({"The afternoon shadows are growing long.", places, getIntoCemetery}));
    townCenter(scene, {.motel = 134, .church = 136, .bar = 143, .store = 140});
    // The circus leads straight to the trailers in 119, past the chase and the confession in 114
    // to 118.
    circusGroup(scene, {"You go to the circus.", 119});
    // Street, room and safe all lead to 110, the afternoon front of the cemetery. The morning
    // front, 103, would bring back gates that have been padlocked since.
    cemeteryGroup(scene, From::street, 110);
    scene.otherwise(join({"Nobody in town is awake enough to notice.", places, getIntoCemetery}));
}

// The motel room.
void scene134(Scene& scene) {
    // Sleep has words but no scene number here, so the afternoon cannot be skipped in bed.
    motelRoom(scene, {.safe = 135,
                      .leave = goOutside(133),
                      .sleep = Way{"It is way too early for that."},
                      .opening = "Your room is hot and still, and has no ideas. " + getIntoCemetery,
                      .wrongAnswer = "The room has no ideas about that either. " + getIntoCemetery +
                                     " You could go outside."});
    cemeteryGroup(scene, From::room, 110);
}

void scene135(Scene& scene) {
    safe(scene, {.room = 134, .leave = leaveSafeFor(133)});
    cemeteryGroup(scene, From::room, 110);
}

// The church.
void scene136(Scene& scene) {
    // Unlike on the second day, no flag is tested and no greeting stands in between: the entrance
    // always leads to the interior.
    churchEntrance(scene, 137);
}

void scene137(Scene& scene) {
    churchInterior(scene, {.altar = 138, .storage = 139, .out = 133});
}

void scene138(Scene& scene) {
    altarBook(scene, {.back = 137, .out = 133});
}

void scene139(Scene& scene) {
    storageRoom(scene, {.back = 137, .out = 133});
}

// The store. Its door is propped open against the heat, and makes no sound.
void scene140(Scene& scene) {
    scene.opening("The store is open, and so is its door. You go inside.");
    // The pause and the choice are written out here because the second day's storeEntrance is not
    // used. Open firewood business leads through 141, which is given 142 as its next scene, so
    // both ways end at the counter.
    scene.after(timeEntranceTransition).go(hasBusiness(scene, firewoodQuest) ? 141 : 142);
}

void scene141(Scene& scene) {
    firewoodJob(scene, 142);
}

void scene142(Scene& scene) {
    inGameStore(scene, 133);
}

// The bar.
void scene143(Scene& scene) {
    barByDay(scene, 133, getIntoCemetery);
}

}  // namespace kelvarre::scn
