// The man from the circus, the trailer park, and the fortune teller.

#include "scn/script.h"

namespace kelvarre::scn {
namespace {

// The price feeds the check, the typed amounts and the charge in scene124. The offer and the "give
// a dollar" phrases say it in words, so a new price means new wording there.
constexpr int prophecyPrice = 1;

/// Every way of naming a performer's trailer.
Phrases trailerOf(const std::string& performer) {
    // Three names with three forms each make nine phrases, and the two "trailer of" openings with
    // and without "the" add four. For the clown that runs from "clown" and "go to the clowns
    // trailer" to "go to the trailer of the clown".
    Phrases all;
    for (const std::string& name : {performer, performer + " trailer", performer + "s trailer"}) {
        all = all + Phrases{name, "go to " + name, "go to the " + name};
    }
    // The list holds plain character pointers, and the loop variable turns each into a
    // std::string. With a pointer, start + "the " would not compile.
    for (const std::string start : {"go to trailer of ", "go to the trailer of "}) {
        all = all + Phrases{start + performer, start + "the " + performer};
    }
    return all;
}

// The amounts are built from prophecyPrice, so at a price of 1 the player can type "pay $1".
Phrases paying() {
    const std::string price = std::to_string(prophecyPrice);
    return Phrases{"pay", "pay money", "pay her", "pay fortune teller", "pay the fortune teller"} +
           Phrases{"pay $" + price, "pay fortune teller $" + price, "pay the fortune teller $" + price,
                   "pay $" + price + " to fortune teller", "pay $" + price + " to the fortune teller"} +
           Phrases{"give dollar",
                   "give a dollar",
                   "give her dollar",
                   "give her a dollar",
                   "give fortune teller dollar",
                   "give fortune teller a dollar"};
}

/// Why the second prophecy cannot be bought; empty if it can. The day cannot be finished without the
/// fireworks, so their price must be left over, counting the pay for a job that is still open.
std::string objectionToPaying(const Scene& scene) {
    constexpr int fireworksPrice = 4;
    const int cash = scene.gameTable().cash;
    // An open firewood job counts as money still to come, so a hero with little cash may spend it
    // if that pay will cover the fireworks.
    const int reserve = cash + (firewoodQuest.isOver(scene.gameTable()) ? 0 : Quest::pay);
    // Cash in hand is tested by itself first, because pay that has not been earned cannot be
    // handed over now. A hero with nothing is refused here even if the job is open.
    if (cash < prophecyPrice)
        return "You don't have enough money. You would think she'd have seen that coming.";
    // With the job over, 4 dollars are refused, since 4 is less than 4 + 1, while 5 are enough and
    // leave exactly the 4 for the fireworks. Once the hero has the gunpowder, this limit no longer
    // applies.
    return when(!scene.has(haveGunpowder) && reserve < fireworksPrice + prophecyPrice,
                "With so little left, it seems unwise to spend money on the future. You may need it before "
                "then.");
}

// One visit's worth of her lines, chosen together so that the offer and the answers agree.
// accepted answers a plain yes and paid answers an attempt to pay. An objection replaces both, and
// an empty one lets the reading go ahead.
struct Reading {
    std::string offer;
    std::string accepted;
    std::string paid;
    std::string objection;
};

// The two flags put the readings in order: a free first, a paid second, then free repeats. Only
// the second fills in objection; the others leave it out, which makes it empty. Scene 124 charges
// under the same condition, and the two must stay in step.
Reading nextReading(const Scene& scene) {
    if (!scene.has(toldFuture1)) {
        return {"\"Shall I tell your future, dear?\"", "You accept. She bends over the ball.",
                "She waves your money away. \"The first is free.\" She bends over the ball."};
    }
    if (!scene.has(toldFuture2)) {
        return {"\"For a dollar I could find you a better future.\"",
                "You pay. She bends over the ball again.",
                "Your dollar vanishes. She bends over the ball again.", objectionToPaying(scene)};
    }
    return {"\"Another reading, dear?\"", "You accept. She bends over the ball again.",
            "She waves your money away. \"This one's free.\" She bends over the ball again."};
}

}  // namespace

// A suspicious fellow.
void scene114(Scene& scene) {
    scene.opening("There you notice a man creeping along the walls, looking over both shoulders. In this "
                  "town it takes work to look suspicious. You follow him.");
    // The flag is set as the chase begins, and the cemetery front reads it to choose between this
    // scene and the ordinary town. That keeps the chase from starting again on the next trip back.
    scene.after(15s).set(talkedToCircusManager).go(115);
}

// The break-in.
void scene115(Scene& scene) {
    animation(scene, {1, 3}, 15s, once);
    // The door sounds at 7.5 s, half of the 15 s, when the two-frame animation above changes from
    // frame 1 to frame 3.
    scene.onEntry().play(sound::door, 7500ms);
    scene.opening("Closer up, you know the top hat. It is the circus man from this morning. He stops at a "
                  "lonely house, tickles the lock, and lets himself in.");
    scene.after(15s).go(116);
}

// The rearranged house.
void scene116(Scene& scene) {
    scene.opening("You watch from the doorway. He moves a vase two inches. He tilts a picture. He swaps the "
                  "salt and the pepper, and stands back, breathing hard. Then he leaves. He has taken "
                  "nothing, and left no trace.");
    scene.after(20s).go(117);
}

// At his trailer.
void scene117(Scene& scene) {
    scene.opening("You chase him across town and through the guy ropes of the circus. He has one foot on the "
                  "step of the magician's trailer when you clear your throat.");
    scene.after(15s).go(118);
}

// The confession.
void scene118(Scene& scene) {
    scene.opening("\"You saw,\" he says. He takes off the hat. \"It is a weakness, sir. In every town I let "
                  "myself into their homes and I move their things. Only a little. They never know why they "
                  "are unhappy.\"");
    // The confession comes in two parts. The second speech follows after 15 s and stays for
    // another 15 s, so the move to 119 comes 30 s after entry.
    scene.after(15s)
            .say("\"Tell no one, I beg you. I manage this circus. I have a name.\" You say you might forget "
                 "it, if he taught you to pick locks. \"Come to my trailer,\" he says, \"and we shall "
                 "talk.\" He goes.")
            .after(15s)
            .go(119);
}

// The trailer park.
void scene119(Scene& scene) {
    const std::string choices =
            "You can go to the magician, the fortune teller, the clown or the acrobats, or back to town.";
    // The trailer park has no flag of its own. It counts as seen once one of the visits has left
    // its mark, so a hero who only looked around and left gets the first description again.
    const bool seenBefore = scene.has(talkedToClown) || scene.has(talkedToacrobats) ||
                            scene.has(toldFuture1) || scene.has(haveLockpick);
    scene.opening(join({seenBefore ? "The four trailers wait in their row, as loud as ever."
                                   : "Four trailers stand in a row behind the tent, painted louder than "
                                     "anything in town.",
                        choices}));
    scene.on(trailerOf("magician")).say("You go to the magician's trailer.").go(131);
    scene.on(trailerOf("fortune teller")).say("You go to the fortune teller's trailer.").go(120);
    scene.on(trailerOf("clown")).say("You go to the clown's trailer.").go(125);
    scene.on(trailerOf("acrobat")).say("You go to the acrobats' trailer.").go(128);
    scene.on({"go back", "get back", "go back to town", "get back to town", "go back to the town",
              "get back to the town", "go to town", "get to town", "go to the town", "get to the town",
              "town"})
            .say("You go back to town.")
            .go(133);
    // The cemetery can be reached from here without going through town, and the target is the same
    // afternoon front that the town uses.
    cemeteryGroup(scene, From::street, 110);
    scene.otherwise(join({"Nobody comes out to ask what you want.", choices}));
}

// The fortune teller's door.
void scene120(Scene& scene) {
    timedEntrance(scene, "A poster calls her world famous, and rarely wrong.", 121);
}

// The fortune teller. Her second prophecy decides whether lightning strikes on the final night.
void scene121(Scene& scene) {
    const Reading reading = nextReading(scene);
    // The greeting follows the same two flags as nextReading, so it fits the offer that comes
    // after it: first meeting, after the dark prophecy, or after both.
    const std::string greeting =
            !scene.has(toldFuture1)
                    ? "She sits behind a crystal ball. \"There you are,\" she says, without looking up."
            : !scene.has(toldFuture2) ? "The lamps come back up. \"That was on the bleak side,\" she admits."
                                      : "The fortune teller wipes the ball with her sleeve.";
    scene.opening(join({greeting, reading.offer}) + "\n\n"
                                                    "Do you accept her offer, or go back?");

    // Saying yes and paying are handled alike apart from the answer. Only the first entry spells
    // out std::pair: the element type is taken from it, and the braces of the second are converted
    // to match.
    for (const auto& [phrases, answer] :
         {std::pair{Phrases{"yes", "yeah", "agree", "accept", "accept offer", "accept her offer",
                            "foretell future", "foretell", "future"},
                    reading.accepted},
          {paying(), reading.paid}}) {
        Steps& steps = scene.on(phrases).progress();
        // An objection is spoken and the hero stays where he is. Otherwise he goes on to the ball
        // in 122. No money changes hands here, not even for the paying phrases; scene124 takes it.
        reading.objection.empty() ? steps.say(answer).go(122) : steps.say(reading.objection);
    }
    // Both ways of declining use this sentence and the door sound. They differ in where they lead:
    // a plain refusal to the trailers, a mention of town to 133.
    const std::string decline = "You decline her offer and go outside. She does not look surprised.";
    offer(scene,
          {"no", "nope", "disagree", "decline", "decline offer", "decline her offer", "go back", "get back",
           "go out", "get out", "go outside", "get outside"},
          {decline, 119}, sound::door);
    offer(scene, {"go to town", "go to the town", "go back to town", "go back to the town"}, {decline, 133},
          sound::door);
    scene.otherwise(join({"\"I knew you would say that,\" she says, and waits.", reading.offer,
                          "You can accept her offer, or go back."}));
}

// The crystal ball.
void scene122(Scene& scene) {
    scene.opening("The room goes dark, and the crystal lights up from inside. You look for the cord. There "
                  "is no cord.");
    // The first prophecy is told once. From then on the flag leads to 124, for the paid reading
    // and for the free repeats alike.
    scene.after(15s).go(scene.has(toldFuture1) ? 124 : 123);
}

// The first prophecy.
void scene123(Scene& scene) {
    // The flag is set on entry, so it is already there when the timer leads back to 121, which
    // then offers the second reading.
    scene.onEntry().set(toldFuture1);
    scene.opening("\"Oh,\" she says, and her accent is gone. \"Oh, no. There's something dark ahead of you. "
                  "It's very old, and it's not from here. I don't mean Oklahoma.\" She pushes her chair "
                  "back. \"It's looking at me.\"");
    scene.after(15s).go(121);
}

// The second prophecy.
void scene124(Scene& scene) {
    // This is read before toldFuture2 is set below, and decides the extra line, the chime and the
    // charge together. On a repeat all of them are left out.
    const bool isNew = !scene.has(toldFuture2);
    scene.opening(join({when(isNew, "\"Ah. This one is kinder than the last.\""),
                        "She squints. \"The danger is still there, dear. But I see hope, too. It is very "
                        "bright and very quick. It has to do with lightning.\""}));
    Steps& timer = scene.after(15s);
    if (isNew) {
        scene.onEntry().play(sound::chime, 3s);
        // The flag and the charge share one step, so a dollar is taken once and repeats are free.
        // The check in 121 has made sure of the price: a hero with 5 dollars leaves with 4.
        timer.set(toldFuture2).addCash(-prophecyPrice);
    }
    // This is added to the same chain, after the charge if there is one, so the fortune teller's
    // next offer already knows that the second prophecy was told.
    timer.go(121);
}

}  // namespace kelvarre::scn
