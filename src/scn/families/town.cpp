#include "scn/families/town.h"

#include "scn/patterns/phrases.h"
#include "scn/vocabulary.h"

namespace kelvarre::scn {
namespace {

Phrases goTo(const std::string& place) {
    return {"go to " + place, "go to the " + place, "go to a " + place};
}

}  // namespace

void townCenter(Scene& scene, const TownCenter& town) {
    offer(scene, goTo("motel"), {"You go back to the motel.", town.motel}, sound::door);
    offer(scene, goTo("church"), {"You walk up to the church.", town.church});
    offer(scene, goTo("bar"), {town.bar != 0 ? "You cross to the bar." : avoidTheBar, town.bar});
    offer(scene, goTo("store"), {town.toStore, town.store});
}

void townAtNight(Scene& scene) {
    flicker(scene, 20, 7s);
}

void circusGroup(Scene& scene, const Way& way) {
    offer(scene, goTo("circus") + goTo("circus tent") + goTo("tent"), way);
}

void lockedBuilding(Scene& scene, const LockedBuilding& building) {
    const std::string& noun = building.noun;
    scene.on(phrases::back).say("You step back from the door.").go(building.street);
    scene.on({"go inside", "get inside", "open door", "open the door", "enter " + noun, "enter the " + noun,
              "go to " + noun, "get inside " + noun, "go to the " + noun, "get inside the " + noun})
            .say(building.locked)
            .play(sound::lightKnock);
}

void barByDay(Scene& scene, int street, const std::string& errand) {
    lockedBuilding(scene, {.noun = "bar",
                           .street = street,
                           .locked = "You try the door. Locked. Whatever drinks here comes out in the "
                                     "evening, and so should you."});
    scene.opening("It is empty, and not open this early in the day. In the sun it looks like something that "
                  "washed up. You may as well go back.");
    scene.otherwise(join({"The bar is not open this early, and nothing here will change that.", errand,
                          "You could go back."}));
}

}  // namespace kelvarre::scn
