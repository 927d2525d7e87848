// The trip to the monastery ruins: the cactus field, the second digit, and the old man.

#include "scn/script.h"

namespace kelvarre::scn {
namespace {

// Where the plain leads, which differs between the way out and the way home. A Way is a reply with
// a scene to go to, or a reply alone, which turns the hero down and leaves him where he is. The
// field needs only a number, as its reply is the same both times.
struct Plain {
    Way town;
    int field;
    Way ruins;
};

// Serves scene056 and scene064, so a phrase added here is understood on both visits. Two separate
// phrase lists lead to town, and both get plain.town, so they cannot give different answers.
void monasteryPlain(Scene& scene, const Plain& plain) {
    offer(scene, phrases::driveToTown, plain.town);
    // The bare "left" is here, and "right" in the next list, because the openings ask for a
    // direction and the player may answer with that one word.
    offer(scene,
          {"left", "cacti", "cactus", "cacti field", "cactus field", "field of cacti", "field of cactus",
           "go left", "go to left", "go to the left", "go to cacti field", "go to the cacti field",
           "go to cactus field", "go to the cactus field", "go to field of cacti", "go to the field of cacti",
           "go to field of cactus", "go to the field of cactus"},
          {"You pick your way into the cactus field.", plain.field});
    offer(scene,
          {"right", "go right", "go to right", "go to the right", "monastery", "ruins", "monastery ruins",
           "go to monastery ruins", "go to the monastery ruins", "go to ruins", "go to the ruins",
           "go to monastery", "go to the monastery", "check out ruins", "check out the ruins",
           "check out monastery ruins", "check out the monastery ruins", "check out monastery",
           "check out the monastery"},
          plain.ruins);
    // Before the visit this leads to scene066; afterwards it is only a reply. Both sides spell out
    // Way because a braced list cannot stand by itself in a conditional expression.
    offer(scene,
          {"drive to police station", "drive to the police station", "go to the police station",
           "go to police", "drive to police", "drive to the police", "go to the police"},
          scene.has(visitedPolice1) ? Way{"You have been there already, and the sheriff needs his rest."}
                                    : Way{drive(scene, "to the police station"), 66});
    offer(scene, phrases::driveBackToTown, plain.town);
}

/// Every way of asking for a cactus. `kind` is empty, or a color and a blank.
Phrases harvest(const std::string& kind) {
    // Six verbs times two nouns make twelve phrases. With "red " the first is "take red cactus"
    // and the last "pick up the red cacti"; with an empty kind they are "take cactus" and "pick up
    // the cacti". The verbs bring their own blank, so a kind without one would run into the noun.
    Phrases all;
    for (const std::string verb :
         {"take ", "take the ", "harvest ", "harvest the ", "pick up ", "pick up the "}) {
        for (const char* noun : {"cactus", "cacti"}) all.push_back(verb + kind + noun);
    }
    return all;
}

void cactusPatch(Scene& scene, const std::string& color, Flag held, const std::string& smell) {
    // The phrases are registered whether or not the cactus is held, so asking again gets a fitting
    // reply and not the general hint. Only the steps added after this differ, and only the first
    // harvest sets the flag and plays the sound.
    Steps& steps = scene.on(harvest(color + " ")).progress();
    if (scene.has(held)) {
        steps.say("You already have some " + color + " cactus, and the holes to prove it.");
    } else {
        steps.say("You harvest a " + color + " cactus. " + smell).set(held).play(sound::pickup);
    }
}

/// What is left to do in the field: the kinds not yet held, and the way back.
std::string fieldChoices(const Scene& scene) {
    // True means still missing. With only the red kind held, red is false and blue is true, so the
    // first two tests fail and the third offers blue. The last line is reached only when both are
    // held.
    const bool red = !scene.has(haveRedCactus);
    const bool blue = !scene.has(haveBlueCactus);
    if (red && blue) return "You can harvest red cactus or harvest blue cactus, or go back.";
    if (red) return "You can harvest red cactus, or go back.";
    if (blue) return "You can harvest blue cactus, or go back.";
    return "You have both kinds already. You can go back.";
}

// The field is the same on both visits, and so are the two flags, so what was picked on the way
// out counts on the way home. Only the plain to go back to differs: 56 or 64.
void cactusField(Scene& scene, int plain) {
    scene.opening("They grow thick here, in two colors, like teams. " + fieldChoices(scene));
    // No color was named, so nothing is picked here. The reply lists the kinds that are left, and
    // the player has to name one.
    scene.on(harvest(""))
            .say(scene.has(haveRedCactus) && scene.has(haveBlueCactus)
                         ? "You have both kinds already. Leave some for the others."
                         : "There are two kinds here. " + fieldChoices(scene));
    cactusPatch(scene, "red", haveRedCactus,
                "It has a sharp, pungent smell. One whiff, and your knees think about lying down.");
    cactusPatch(scene, "blue", haveBlueCactus,
                "It has a sharp, pungent smell. For a second you can hear your own hair.");
    scene.on(phrases::back).say("You go back.").go(plain);
    scene.otherwise("Not among all these spines. " + fieldChoices(scene));
}

}  // namespace

// The plain, on the way out.
void scene056(Scene& scene) {
    scene.opening("You stand on a plain as flat as a plate. To the left is a cactus field. To the right are "
                  "the ruins. Do you go left, or go right?");
    // The town has a reply and no scene, so the hero cannot turn back before he has seen the
    // ruins. The ruins are the way on, to 58.
    monasteryPlain(scene, {.town = {"You are not ready to go back to town. You came here to see the ruins."},
                           .field = 57,
                           .ruins = {"You climb up to the ruins.", 58}});
    scene.otherwise(
            "The plain is no help. It has nothing on it but you. The ruins are to the right, and they "
            "are what you came for. Do you go left, or go right?");
}

// The cactus field on the way out. Going back leads to the plain where the ruins still lie ahead.
void scene057(Scene& scene) {
    cactusField(scene, 56);
}

// The ruins, where the second digit is carved.
void scene058(Scene& scene) {
    scene.opening(
            "It is noon, and the stones are too hot to touch. The arches hold up nothing. Whatever the "
            "monks prayed to, it did not keep the roof on. You came here to explore the ruins, and to dig.");
    // The only way on, so the list is generous: digging, the shovel and exploring all mean the
    // same. The digit is told in this reply, not in the opening, so nobody gets past the ruins
    // without being shown it.
    scene.on({"dig",
              "dig around",
              "dig around the ruins",
              "dig around ruins",
              "shovel",
              "use shovel",
              "use the shovel",
              "use a shovel",
              "dig with shovel",
              "dig with the shovel",
              "dig with a shovel",
              "explore",
              "explore ruins",
              "explore old ruins",
              "explore monastery",
              "explore monastery ruins",
              "explore old monastery ruins",
              "explore the ruins",
              "explore the old ruins",
              "explore the monastery",
              "explore the monastery ruins",
              "explore the old monastery ruins"})
            .progress()
            .say("You dig until your hands blister, and find just one thing, carved on stone after stone: "
                 "the number " +
                 scene.digit(2) + ". When you straighten up, you notice a shack on the hill.")
            .play(sound::lightKnock)
            .after(15s)
            .go(59);
    scene.otherwise("The heat presses on the back of your neck. You came all this way, and you have a "
                    "shovel. Explore the ruins, or dig.");
}

// The old man's door.
void scene059(Scene& scene) {
    animation(scene, {1, 2}, 7s, once);
    // The knock falls at half of the animation's 7 seconds, as in scene023.
    scene.onEntry().play(sound::lightKnock, 3500ms);
    scene.opening("You knock. An old man opens the door and studies your eyes until you blink. \"Not from "
                  "town, then,\" he says. \"Come in.\"");
    // The visit counts from the moment the old man lets the hero in. The flag is set ahead of
    // go(), so it comes before the talk that starts in scene060.
    scene.after(15s).set(visitedMonastery).play(sound::door).go(60);
}

// The old man speaks.
void scene060(Scene& scene) {
    scene.opening(
            "\"Watched you dig,\" he says. \"Nice form. No use, though. The hooded folk that meet down there "
            "don't leave anything behind. Not so much as a button. And I've looked. I need a button.\"");
    scene.after(15s).go(61);
}

// The gatherings.
void scene061(Scene& scene) {
    scene.opening("\"Once a year they come. They light their fires in the ruins and they chant. I've heard "
                  "coyotes, and I've heard Baptists. That sound doesn't come out of people.\"");
    // Two pauses of 15 seconds, with the second half of his story between them.
    scene.after(15s)
            .say("\"It goes on most of the night. Then it stops, all at once. In the morning there's not a "
                 "footprint. It was the same in my father's time.\"")
            .after(15s)
            .go(62);
}

// The old man's counsel.
void scene062(Scene& scene) {
    scene.opening("\"You want my advice, stay clear of it. I've got this old by not being curious.\" You say "
                  "that sounds wise. You almost mean it. He watches you all the way down the hill.");
    // A hero with the car came alone, so he skips the woman waiting in scene063. Both ways meet on
    // the plain in 64.
    scene.after(15s).go(scene.has(haveCar) ? 64 : 63);
}

// The woman's premonition.
void scene063(Scene& scene) {
    scene.opening("The woman is waiting by the car. You ask why she is helping you. \"I get a feeling when "
                  "someone's in trouble,\" she says. \"Like a toothache. Call it intuition.\" She lights a "
                  "cigarette. \"I felt you from Tulsa.\"");
    scene.after(20s).go(64);
}

// The plain, after the old man.
void scene064(Scene& scene) {
    // Read once for the way to town and for the hint at the end, which have to agree on whether
    // the police station is still to be seen.
    const bool policeSeen = scene.has(visitedPolice1);
    scene.opening("The plain is as flat as you left it. The cactus field is to the left. You can go left, or "
                  "go back to town.");
    // The reverse of scene056: now the town is open and the ruins have only a reply. The town is
    // entered at 70 after the police station and at 46 before it. The field is 65, whose way back
    // leads here and not to the earlier plain.
    monasteryPlain(
            scene,
            {.town = {drive(scene, "back"), policeSeen ? 70 : 46},
             .field = 65,
             .ruins = {"You have already done that. The ruins had one thing to say, and they said it."}});
    // The police station is suggested only while it is still unvisited, matching the test in
    // monasteryPlain that then turns the drive into a refusal.
    scene.otherwise(policeSeen ? "The shadows are getting long, and the plain has nothing more for you. You "
                                 "should go back to town."
                               : "The shadows are getting long. You could drive to the police station, where "
                                 "the sheriff has something to show you, or go back to town.");
}

// The cactus field on the way home. It must go back to 64, since 56 would send the hero to the
// ruins a second time.
void scene065(Scene& scene) {
    cactusField(scene, 64);
}

}  // namespace kelvarre::scn
