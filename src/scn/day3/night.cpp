// The break-in at the cemetery, the third digit, and the way back to bed.

#include "scn/script.h"

namespace kelvarre::scn {

// The front.
void scene150(Scene& scene) {
    // The layout text is shared and sits between two sentences that belong to this night, so
    // neither of them may rely on its exact wording.
    scene.opening(join({"By night the old cemetery looks more at home.", cemeteryLayout,
                        "Nothing is stopping you now. You could enter the cemetery."}));
    // The town entry is a text without a scene number, so there is no driving back: from here the
    // hero can look at the forest or the shack, and the story goes on only through the gates at
    // 153.
    cemeteryFront(scene, {.town = {"You just came from there. And the guard must be asleep by now."},
                          .forest = 152,
                          .shack = 151,
                          .gates = 153,
                          .enterAlone = true});
    scene.otherwise(
            "Out here the night swallows that without a sound. The guard should be asleep. You will never "
            "have a better chance to enter the cemetery.");
}

// The shack.
void scene151(Scene& scene) {
    scene.opening("The guard's old prairie house is dark. Its boards swell and settle, swell and settle. You "
                  "can go back.");
    scene.on(phrases::back).say("You go back to the car.").go(150);
    // Knocking has an answer but no consequence: no flag is set and no scene follows. The way out
    // of here is back to 150.
    scene.on(phrases::knock)
            .say("You can hear him snoring, like a saw in a wet log. You worked hard for that. You let him "
                 "sleep.");
    scene.otherwise(
            "Inside, the guard snores on. It is the only answer you will get here. You could go back.");
}

// The forest.
void scene152(Scene& scene) {
    scene.opening("It is so dark that you find the trees mostly with your face. You can go back.");
    // The order of the tests matters. A hero with haveWood hears about the chopped tree even if
    // haveQuest2 is set too; with haveQuest2 alone he is told it is too dark, and with neither he
    // gets the noAxe text. No step here sets a flag, so no wood is won at night.
    forest(scene, 150)
            .say(scene.has(haveWood)     ? "You have already chopped down a tree."
                 : scene.has(haveQuest2) ? "You can barely see. The tree might fall on you, and you have "
                                           "been dead once this month."
                                         : noAxe);
}

// The gates.
void scene153(Scene& scene) {
    // The gates start on "sequence1", and "sequence2" appears only when the lock gives way. Its 7s
    // equals the wait in that answer, so change the two together.
    scene.sheet({{"sequence1", {3}}, {"sequence2", {2}, 7s}}, "sequence1");
    scene.opening("The gates are locked. You flex your fingers. Time to pick the lock.");
    scene.on(phrases::back).say("You go back.").go(150);
    // The shared gate phrases are joined with the lock phrases, so "open" and "pick" do the same
    // thing. The second list has to be spelled out as Phrases, because a bare brace list cannot
    // stand beside a plus sign. No flag is tested here: scene132 sends the hero into the evening
    // only when haveLockpick is set or is being set in that very scene.
    scene.on(phrases::openGates + Phrases{"pick the lock", "pick lock", "picklock", "use pick lock",
                                          "use picklock", "use the pick lock", "use the picklock",
                                          "use a pick lock", "use a picklock"})
            .say("You ask the lock nicely. It clicks. The gates swing open, and you enter the cemetery.")
            .progress()
            .show("sequence2")
            .play(sound::chime)
            .after(7s)
            .go(154);
    scene.otherwise(
            "The padlock hangs there in the dark, waiting to be asked nicely. Pick the lock, or go back.");
}

// Fog over the graves.
void scene154(Scene& scene) {
    scene.opening("Fog lies between the graves. Few of the stones have names, but all have dates. You read "
                  "one, and the next, and the next. Only the year changes. Someone dies in this town every "
                  "year, on the very same day.");
    // From here to scene158 the story runs on timers alone. The waits are the player's reading
    // time, so longer text needs a longer wait.
    scene.after(20s).go(155);
}

// The grave of Corvin Plaskett.
void scene155(Scene& scene) {
    scene.opening(
            "Digits are scratched on the stones, the same few again and again. Then a stone with a name: "
            "Corvin Plaskett. He died on the same day as all the others. He asked too many questions, the "
            "letter said. This is the answer he got.");
    scene.after(20s).go(156);
}

// The open grave, which bears the third digit.
void scene156(Scene& scene) {
    // Read once and used twice, for the extra sentence and for the next scene, so that the two
    // cannot disagree about whether the woman is there.
    const bool alone = scene.has(haveCar);
    // The number is asked of the scene and not written into the sentence, so the stone follows
    // whatever code this game uses.
    scene.opening(join({"The last grave is freshly dug, and empty. The stone is up already. The number " +
                                scene.digit(3) +
                                " is carved on it. There is no name, only a date. It is tomorrow's.",
                        when(alone, "Nobody digs a grave a day early unless he knows who it is for.")}));
    // With haveCar set the story goes straight to 158. Without it, scene157 comes in between for
    // the woman's words, and then leads to 158 as well.
    scene.after(20s).go(alone ? 158 : 157);
}

// The woman's misgivings.
void scene157(Scene& scene) {
    scene.opening("The woman looks into the hole for a long time. Her cigarette has gone out, and she has "
                  "not noticed. \"I don't like an empty one,\" she says. \"I have a bad feeling about this. "
                  "And for once I don't think it's about you.\"");
    scene.after(20s).go(158);
}

// Back to the motel.
void scene158(Scene& scene) {
    scene.opening(
            join({scene.has(haveCar) ? "You drive back to town."
                                     : "The woman drops you at the motel. \"Take care,\" she says, and there "
                                       "is no joke after it.",
                  "At night the motel looks like a row of drawers. You are very tired. You go inside."}));
    // The door is part of the delayed steps, so it is heard as the hero goes in, not while the
    // text is still being read. A sound meant for the start goes on onEntry(), as in scene149.
    scene.after(15s).play(sound::door).go(159);
}

// The motel room.
void scene159(Scene& scene) {
    // Leaving has a text but no scene number, so the night can end only in sleep at 161. The safe
    // at 160 is a detour that keeps the same rule.
    motelRoom(scene, {.safe = 160,
                      .leave = {"You are too tired to go anywhere, and you have seen what is out there."},
                      .sleep = goToSleep(161),
                      .opening = "Your room. There is grave dirt on your shoes, and you are too tired to "
                                 "mind. Time to go to sleep.",
                      .wrongAnswer = "You are too tired for that. Your eyes keep closing on their own. You "
                                     "should go to sleep."});
}

// The safe.
void scene160(Scene& scene) {
    safe(scene,
         {.room = 159,
          .leave = {"It has been a long day, and you are too tired to go out. You should get some rest."}});
    // The safe's own settings have no entry for sleep, so it is offered separately. Without this
    // the player, told to get some rest, would first have to go back to the room.
    offer(scene, phrases::sleep, goToSleep(161));
}

}  // namespace kelvarre::scn
