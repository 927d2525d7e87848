/*
 * Builds the church scenes, from the entrance to the storage room, each given the scene numbers it
 * leads to. Flags carry progress from room to room: opening the book sets bookOpen and uncovers
 * the key, taking the key sets haveStorageKey and storageKeyNotUsed, and the door in the hall then
 * opens and clears the second of these. The functions read the flags when called and choose texts,
 * pictures and commands from them, so what was done earlier still shows.
 */
#include "scn/families/church.h"

#include "scn/patterns/patterns.h"
#include "scn/patterns/phrases.h"
#include "scn/vocabulary.h"

namespace kelvarre::scn {
namespace {

void leaveChurch(Scene& scene, const Phrases& phrases, int out) {
    scene.on(phrases).say("You go outside.").play(sound::door).go(out);
}

// Going outside sounds the door from either side room, but the sound of going back is the caller's
// choice: altarBook() passes nullptr, storageRoom() the door.
void sideRoomExits(Scene& scene, const SideRoom& room, AudioManager::Cue soundOfGoingBack) {
    offer(scene, phrases::back, {"You go back.", room.back}, soundOfGoingBack);
    leaveChurch(scene, {"go out", "get out", "go outside", "get outside", "go to town"}, room.out);
}

void storageDoor(Scene& scene, int storage) {
    Phrases opening{"door",
                    "open door",
                    "storage door",
                    "open storage door",
                    "go to storage",
                    "go to storage room",
                    "the door",
                    "open the door",
                    "the storage door",
                    "open the storage door",
                    "go to the storage",
                    "go to the storage room"};
    // Commands that name the key are accepted from the moment it is taken until the door has been
    // opened with it. Before that they get the hall's wrong answer, so trying them early does not
    // reveal that there is a key.
    if (scene.has(storageKeyNotUsed))
        opening = opening + Phrases{"use storage room key", "use church key",           "use key",
                                    "use storage key",      "use the storage room key", "use the church key",
                                    "use the key",          "use the storage key"};

    Steps& door = scene.on(opening);
    const bool firstTime = !scene.gameTable().storageKeyIsUsed();
    if (firstTime) door.progress();
    // The door asks for haveStorageKey, which opening it leaves set. It therefore opens again on
    // later visits, when storageKeyNotUsed has been cleared.
    if (scene.has(haveStorageKey)) {
        door.say("The small key turns, and the door opens.")
                .clear(storageKeyNotUsed)
                .play(sound::door)
                .go(storage);
    } else {
        door.say("You try the storage room door. Locked. The keyhole is a small one.");
        if (firstTime) door.play(sound::lightKnock);
    }
}

void bookPicture(Scene& scene) {
    // A closed book gives sequence1, an open one with the key beside it sequence2, and an open one
    // without the key sequence3. altarBook() switches to the same names as the player acts, so the
    // two must be kept in step.
    const char* state = !scene.has(bookOpen)        ? "sequence1"
                        : scene.has(haveStorageKey) ? "sequence3"
                                                    : "sequence2";
    scene.sheet({{"sequence1", {1}, 10s}, {"sequence2", {2}, 10s}, {"sequence3", {3}, 10s}}, state);
}

}  // namespace

void churchEntrance(Scene& scene, int inside) {
    timedEntrance(scene, "The doors stand open, beside a plaque no one could read.", inside);
}

void priestsGreeting(Scene& scene, int interior) {
    const bool bruised = scene.has(foughtLocals);
    // Set on entry rather than after the talk, so the meeting counts before the timers have run.
    scene.onEntry().set(spokeWithPriest);
    scene.opening(join({"\"Back again,\" says the priest. \"I was so sorry about last time.\" You ask what "
                        "happened last time. He smiles. \"You would not believe me.\"",
                        when(bruised, "He admires your black eye, and walks away.")}));

    // Steps run in the order they are added. A bruised player waits 15 seconds and goes in; any
    // other waits 15, hears the exchange, waits 15 more and goes in after 30. So go() must be
    // added last, after the optional part.
    Steps& timer = scene.after(15s);
    if (!bruised) {
        timer.say("\"What was that noise in here last night?\" you ask.\n"
                  "The smile stays. The rest of him goes cold. \"We keep to ourselves,\" he says. \"It is "
                  "none of your concern.\"")
                .after(15s);
    }
    timer.go(interior);
}

void churchInterior(Scene& scene, const ChurchInterior& church) {
    // Goes by what was done here, not by having been in. Someone who touches neither the book nor
    // the robes gets the full description again next time.
    const bool seenBefore = scene.has(bookOpen) || scene.has(haveRobes);
    scene.opening(seenBefore
                          ? "The painted eyes are on you from every wall. The altar waits at the end of "
                            "the pews, the storage room door to one side."
                          : "Inside it is like any church, until you look for a cross. All the symbols are "
                            "eyes. Rows of pews lead to the altar. To one side is the small door of a "
                            "storage room.");
    leaveChurch(scene,
                {"go back", "go out", "go outside", "get back", "get out", "get outside", "go to town"},
                church.out);
    scene.on({"altar", "go to altar", "go to the altar", "go near altar", "go near the altar"})
            .say("You walk down the aisle.")
            .go(church.altar);
    storageDoor(scene, church.storage);
    scene.otherwise("Nobody answers but the painted eyes, and they only watch. You can go to the altar, open "
                    "the storage door, or go outside.");
}

void altarBook(Scene& scene, const SideRoom& room) {
    const bool open = scene.has(bookOpen);
    // A closed book hides the key and a taken key is gone, so just one of the four combinations
    // offers it: bookOpen set and haveStorageKey clear.
    const bool keyLiesThere = open && !scene.has(haveStorageKey);
    const std::string number =
            "Every page has the number " + scene.digit(4) + " written across it, over and over.";
    // Also the answer to asking for the key when none lies there. With the book closed it speaks
    // only of reading, so the key stays a surprise. Once the book is open it repeats the digit, so
    // any unknown line shows it again.
    const std::string wrongAnswer =
            open ? join({"The book lies open on the altar, and it has one thing to say.", number,
                         keyLiesThere ? "You could take the key, or go back." : "You could go back."})
                 : "The book sits on the altar and waits. You could read the book, or go back.";

    bookPicture(scene);
    scene.opening(open ? join({"The book lies open on the altar.", number,
                               when(keyLiesThere, "A small key lies beside it.")})
                       : "An old holy book lies on the altar, bound in a leather you can't place. It seems "
                         "to want to be read.");

    Steps& book = scene.on({"book", "open book", "open the book", "take book", "take the book", "read",
                            "read book", "read the book", "pick up", "pick up book", "pick up the book"});
    if (open) {
        book.say("The book is already open. " + number);
    } else {
        book.say("You open the book, and a small key drops out. " + number + " It is not much of a story.")
                .progress()
                .set(bookOpen)
                .show("sequence2")
                .play(sound::lightKnock);
    }

    Steps& key = scene.on({"key", "take key", "take the key", "take small key", "take the small key",
                           "pick up key", "pick up the key", "pick up small key", "pick up the small key"});
    if (keyLiesThere) {
        key.say("You take the key. It would fit a small door.")
                .progress()
                .set(haveStorageKey)
                .set(storageKeyNotUsed)
                .show("sequence3")
                .play(sound::pickup);
    } else {
        key.say(wrongAnswer);
    }

    sideRoomExits(scene, room, nullptr);
    scene.otherwise(wrongAnswer);
}

void storageRoom(Scene& scene, const SideRoom& room) {
    // The door already clears this flag when it opens. Clearing it here as well covers arriving
    // with it still set, which would leave the key commands active in the hall.
    if (scene.has(storageKeyNotUsed)) scene.onEntry().clear(storageKeyNotUsed);
    scene.opening("The storage room holds dust, some old brooms that have never troubled it, and a box of "
                  "peculiar robes, freshly washed. In the floor are cellar doors, shut tight.");
    sideRoomExits(scene, room, sound::door);

    Steps& robes = scene.on({"pick up robes", "pick up peculiar robes", "pick up the robes",
                             "pick up the peculiar robes", "take robes", "take peculiar robes",
                             "take the robes", "take the peculiar robes", "pick up robe",
                             "pick up peculiar robe", "pick up a robe", "pick up a peculiar robe",
                             "take robe", "take peculiar robe", "take a robe", "take a peculiar robe"});
    // haveRobes lets the robes be taken once. It also shortens the hall's description and drops
    // the robes from the wrong answer below.
    if (scene.has(haveRobes)) {
        robes.say("You already have a pair of robes, and nowhere yet to wear them.");
    } else {
        robes.say("You take a pair of robes. They are dark purple, with deep hoods, and just your size.")
                .progress()
                .set(haveRobes)
                .play(sound::pickup);
    }
    scene.on({"open cellar", "open cellar doors", "open the cellar", "open the cellar doors"})
            .say("You pull at the cellar door. Locked. You would swear that something down there just held "
                 "its breath.")
            .play(sound::lightKnock);
    scene.otherwise(
            join({"The brooms lean in their corner, and the cellar doors stay shut.",
                  scene.has(haveRobes) ? "You can go back." : "You can take the robes, or go back."}));
}

}  // namespace kelvarre::scn
