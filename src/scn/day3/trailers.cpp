// A chain of favors: fireworks for the acrobats, chocolate for the clown, and a lesson in locks.

#include "scn/script.h"

namespace kelvarre::scn {
namespace {

// Gives a trailer its two exits and its catch-all answer. The scenes of the clown, the acrobats
// and the magician call it, so they set no otherwise() of their own, and add only the phrases that
// are special to them.
void performersTrailer(Scene& scene, const std::string& reminder) {
    // Both offers say the same words and play the same door, and differ in where they lead: a
    // plain "go back" ends at 119 among the trailers, while "go back to town" skips ahead to 133.
    offer(scene, {"go back", "get back", "go out", "get out", "go outside", "get outside"},
          {"You go outside.", 119}, sound::door);
    offer(scene,
          {"go to town", "go to the town", "go back to town", "go back to the town", "get back to town",
           "get back to the town"},
          {"You go outside.", 133}, sound::door);
    scene.otherwise(reminder);
}

// Builds the magician's reminder from the flags. With haveLockpick set the favors are over, so
// that case returns early and points to the cemetery instead.
std::string favorsToDo(const Scene& scene) {
    if (scene.has(haveLockpick))
        return "The magician only smiles, and shuffles a deck. You still have to get into the cemetery. You "
               "can go back.";
    // Each line stands on its own condition. Say the hero has met only the clown and not helped
    // him: the acrobats' line drops out, the clown's wish for chocolate is given, and the line
    // about not having visited them all follows, because talkedToacrobats is unset.
    return join(
            {"The magician only shuffles a deck. He wants his performers helped first.",
             when(scene.has(talkedToacrobats) && !scene.has(acrobatsHappy), "The acrobats want gunpowder."),
             when(scene.has(talkedToClown) && !scene.has(clownsHappy), "The clown wants chocolate."),
             when(!scene.has(talkedToClown) || !scene.has(talkedToacrobats),
                  "You have not visited them all yet."),
             "You can go back."});
}

}  // namespace

// The clown's door.
void scene125(Scene& scene) {
    const bool happy = scene.has(clownsHappy);
    // The entrance hands back its own steps by reference, so more can be added to them. The next
    // scene is settled here: 127 for a clown already helped, 126 for one still crying.
    Steps& timer = timedEntrance(scene, "The door stands open. The step is very worn, and very wide.",
                                 happy ? 127 : 126);
    // Set by the entrance's timer on the way to the sad clown. From then on favorsToDo can name
    // his wish, which it must not give away before the hero has heard it.
    if (!happy) timer.set(talkedToClown);
}

// The sad clown.
void scene126(Scene& scene) {
    scene.opening(
            "The clown is crying, and it is not in the act. \"I can't go on tonight,\" he says, and pulls at "
            "a bottle of booze. \"This doesn't even help. Only chocolate helps.\" His nose honks softly.");
    performersTrailer(scene,
                      "The clown just honks into his sleeve. Only chocolate helps, he said. You can give him "
                      "chocolate, or go back.");

    // The phrases are registered once and the reference kept, so that the branches below decide
    // only what the answer does.
    Steps& chocolate = scene.on({"chocolate", "give chocolate", "use chocolate", "the chocolate",
                                 "give him chocolate", "use the chocolate", "give clown chocolate",
                                 "give the clown chocolate", "give the clown the chocolate",
                                 "give chocolate to clown", "give the chocolate to clown",
                                 "give chocolate to the clown", "give the chocolate to the clown"});
    // There is no flag for the chocolate itself. The acrobats give it in return for the fireworks,
    // so acrobatsHappy stands for having it, and they have to be helped before the clown can be.
    if (scene.has(acrobatsHappy)) {
        // With clownsHappy set, scene125 leads to 127 from now on, so the sad clown is not met
        // again.
        chocolate.say("You give the clown the chocolate.")
                .progress()
                .set(clownsHappy)
                .play(sound::chime)
                .go(127);
    } else {
        chocolate.say("You would, but you have no chocolate.");
    }
}

// The happy clown.
void scene127(Scene& scene) {
    // The thanks must happen once. On the first visit the flag is unset, so the bottle changes
    // hands and the flag is set on entry; later visits find it set and show the clown eating.
    // Without it, each visit would set haveBooze again, even after the hero had parted with the
    // bottle.
    if (scene.has(clownAlreadyThanked)) {
        scene.opening("The clown is still happily at work on the chocolate. He waves a brown glove. You can "
                      "go back.");
    } else {
        scene.onEntry().set(haveBooze).set(clownAlreadyThanked);
        scene.opening("Slowly his mouth catches up with the paint. \"Take this,\" he says, and hands you his "
                      "bottle of booze. \"Give it to someone with no hope.\" He digs in. You can go back.");
    }
    performersTrailer(scene,
                      "The clown is too busy with the chocolate to hear you. Best go back while it lasts.");
}

// The acrobats' door.
void scene128(Scene& scene) {
    const bool happy = scene.has(acrobatsHappy);
    // Works like the clown's door: 130 once the acrobats are happy, 129 before, and the first
    // meeting is noted in the timer's steps.
    Steps& timer =
            timedEntrance(scene, "The door stands open. There are footprints above it.", happy ? 130 : 129);
    if (!happy) timer.set(talkedToacrobats);
}

// The acrobats without gunpowder.
void scene129(Scene& scene) {
    scene.opening(
            "Two acrobats are eating chocolate, fast, out of nerves. \"No gunpowder,\" says one, \"no human "
            "cannonball.\" \"No show tonight,\" says the other. \"She'd just be a woman in a pipe.\"");
    performersTrailer(scene, "The acrobats chew, and wait. They asked for gunpowder. The store might have "
                             "something with some in it. You can go back.");

    Steps& fireworks = scene.on({"fireworks", "give fireworks", "use fireworks", "the fireworks",
                                 "give the fireworks", "use the fireworks", "give acrobats fireworks",
                                 "give the acrobats fireworks", "give the acrobats the fireworks",
                                 "give fireworks to acrobats", "give the fireworks to acrobats",
                                 "give fireworks to the acrobats", "give the fireworks to the acrobats"});
    // The acrobats ask for gunpowder, but the phrases speak of fireworks; the single flag
    // haveGunpowder covers both. Without it the answer is a plain refusal, and the hero stays in
    // the trailer.
    if (scene.has(haveGunpowder)) {
        fireworks.say("You give the acrobats the fireworks.")
                .progress()
                .set(acrobatsHappy)
                .play(sound::pickup)
                .go(130);
    } else {
        fireworks.say("You would, but you have no fireworks.");
    }
    // The chocolate is in plain sight, so asking for it needs a reply. It sets no flag and leads
    // nowhere; the box is handed over only in scene130.
    scene.on({"chocolate", "the chocolate", "take chocolate", "take the chocolate", "take some chocolate",
              "ask chocolate", "ask for chocolate", "ask for some chocolate", "ask for the chocolate"})
            .say("\"Gunpowder first,\" says one. \"Then chocolate,\" says the other, with her mouth full.");
}

// The acrobats' thanks.
void scene130(Scene& scene) {
    if (scene.has(acrobatsAlreadyThanked)) {
        scene.opening("The trailer is empty. The acrobats are outside, doing something to the cannon with a "
                      "spoon. You can go back.");
    } else {
        // Only the thanks are recorded here. The chocolate needs no flag of its own, since
        // acrobatsHappy was set when the fireworks were given.
        scene.onEntry().set(acrobatsAlreadyThanked);
        scene.opening("\"It'll do!\" \"It'll more than do!\" They press a box of chocolates on you and "
                      "cartwheel off to load the cannon. You can go back.");
    }
    performersTrailer(scene,
                      "No one is here to hear it. The acrobats are out at the cannon. You can go back.");
}

// The magician's door.
void scene131(Scene& scene) {
    // The returned steps are left alone, because no flag depends on having met the magician.
    timedEntrance(scene, "The door stands open. He has no faith in locks.", 132);
}

// The magician. Once the hero can pick locks and the guard has the booze, the evening comes.
void scene132(Scene& scene) {
    const bool acrobats = scene.has(acrobatsHappy);
    const bool clown = scene.has(clownsHappy);
    // Called ahead of the branches, so the exits are there in each of them, including those with
    // no timer.
    performersTrailer(scene, favorsToDo(scene));

    // This test has to come first. The performers stay happy after the lesson, so with the order
    // reversed the magician would teach it again on every visit.
    if (scene.has(haveLockpick)) {
        scene.opening("\"My thanks again for helping my performers,\" says the magician. He seems happy. "
                      "Your watch is on your other wrist.");
        // While the guard is sober no timer is set, and the hero leaves by the trailer's exits.
        // Once guardDrunk is set, a visit here brings on the evening after 15 seconds.
        if (scene.has(guardDrunk)) scene.after(15s).go(144);
    } else if (acrobats && clown) {
        scene.onEntry().set(haveLockpick).play(sound::chime);
        scene.opening("\"I hear you have helped them all. Thank you, sir. Now attend.\" He hands you a bent "
                      "pin. \"Your picklock. A lock wants to open. One only has to ask it nicely.\" An "
                      "hour later, you can pick locks.");
        // The evening needs both the lesson and a drunk guard, in either order. If the guard drank
        // first, the lesson leads to 144. If not, it leads to town at 133, and a later visit with
        // guardDrunk set goes to 144 by the first branch.
        scene.after(15s).go(scene.has(guardDrunk) ? 144 : 133);
    } else if (acrobats) {
        // With one favor done there is neither timer nor flag, only a word on who is left. The
        // hero has to walk out and see to it.
        scene.opening("\"I hear you helped my acrobats,\" says the magician. \"Now help my poor clown, and "
                      "you shall have your lesson.\"");
    } else if (clown) {
        scene.opening("\"I hear you helped my clown,\" says the magician. \"Now help my poor acrobats, and "
                      "you shall have your lesson.\"");
    } else {
        scene.opening("\"So you wish to pick locks?\" says the magician. You nod. \"Some of my performers "
                      "are in difficulties. Help them, sir, and I shall teach you all I know.\" You can go "
                      "back and see them.");
    }
}

}  // namespace kelvarre::scn
