// The line in the desert, and the way out of it.

#include "scn/script.h"

namespace kelvarre::scn {
namespace {

// Shared by two scenes with different results: scene002 moves on to 3, while scene003 only
// answers.
const Phrases ask{"ask",
                  "ask the man behind",
                  "ask the man",
                  "ask a man nearby",
                  "ask man",
                  "ask the man in front",
                  "ask man in front",
                  "ask man nearby",
                  "ask nearby man",
                  "ask the nearby man",
                  "ask the man nearby"};

// The default phrases serve the scenes where stepping out is said in full. Each call adds another
// group, so scene004 can call it twice, the second time for a plain "no".
void stepOut(Scene& scene, const Phrases& phrases = {"step out", "step out of line", "step out of the line",
                                                     "get out", "get out of line", "get out of the line"}) {
    scene.on(phrases).say("You step out of the line and look around.").go(6);
}

// The code is four digits from 1 to 9, with no zero; draws of 7, 3, 9 and 1 give "7391".
void drawSafeCode(Performance& now) {
    std::string& code = now.state.gameTable.safeCode;
    // Without this, a code left from an earlier game would already be four long, the loop would
    // not run, and the old code would stay.
    code.clear();
    while (code.size() < 4) code += std::to_string(now.state.random.between(1, 9));
}

}  // namespace

// A man in line.
void scene001(Scene& scene) {
    // The draw has to be a step and not a plain call. The script is read again before every line,
    // while the entry steps belong to the arrival, so the code does not change as the player
    // types.
    scene.onEntry().run(drawSafeCode);
    scene.opening("A man in a red jacket is waiting in line in the desert. He has been there a good while. "
                  "He does not remember joining.\n\n"
                  "Are you that man? Type yes or no.");
    // Both answers lead to 2, so the choice changes the reply and nothing else.
    scene.on({"yes"}).say("Good. Then, as was said, you are a man standing in line.").go(2);
    scene.on({"no"}).say("Then you are the man behind him. You have the same jacket.").go(2);
    scene.otherwise("It is a yes or no question, and the easiest you will get. Type yes or no.");
}

// The line.
void scene002(Scene& scene) {
    scene.opening("The sand is hot through your shoes. You do not know where you are, or what the line is "
                  "for. You could ask the man in front. You could even step out.");
    // The two ways out of this scene: asking leads to 3, and stepping out to 6.
    scene.on(ask).say("You ask the man in front what the line is for.").go(3);
    stepOut(scene);
    scene.otherwise(
            "The line shuffles forward a step, and you with it. You still do not know what it is for. "
            "You could ask the man in front, or step out of the line.");
}

// The man turns away.
void scene003(Scene& scene) {
    animation(scene, {1, 2}, 7s, once);
    scene.opening("He squints at you. He grunts, the way a man does at a joke he has heard before, and turns "
                  "his back.\n\n"
                  "Do you wait, or step out?");
    // One Way serves two groups, so that all the phrases for waiting share an answer and a target.
    // Change it here and both follow.
    const Way wait{"You stay in line and shuffle along.", 4};
    offer(scene, {"wait", "wait in line"}, wait);
    stepOut(scene);
    // "yes" counts as waiting, though the question has two halves.
    offer(scene,
          {"stay in line", "stay", "stay in the line", "continue", "continue waiting", "go on",
           "continue waiting in the line", "wait in the line", "yes", "yeah"},
          wait);
    // No move this time: the player has to wait or step out.
    scene.on(ask).say("This time he ignores you. He is good at it.");
    scene.otherwise("The back in front of you does not move, and neither does the line. Do you wait, or step "
                    "out?");
}

// The edge of the cliff.
void scene004(Scene& scene) {
    // The name at the end must be that of the sequence, or it would not be the one to play on
    // entry.
    scene.sheet({{"normalRun", {1, 2, 3, 4, 5}, 15s, forever}}, "normalRun");
    scene.opening("Now you can see the front. It is the edge of a cliff. Each man takes his turn and drops, "
                  "and the rest move up. No one seems to notice.\n\n"
                  "Do you stay in line, or step out?");
    const Way wait{"You have seen the cliff. Still, you have waited this long.", 5};
    offer(scene, {"wait in line", "wait"}, wait);
    stepOut(scene);
    offer(scene,
          {"stay", "stay in line", "stay in the line", "continue", "continue waiting", "go on",
           "continue with the line", "wait in the line", "yes", "yeah"},
          wait);
    // Here "no" is taken as an answer to staying in line, the counterpart of "yes" in the group
    // above.
    stepOut(scene, {"no"});
    scene.otherwise("You cannot take your eyes off the edge long enough for that. Only a few men are left "
                    "ahead of you. Do you stay in line, or step out?");
}

// His turn comes. The first ending.
void scene005(Scene& scene) {
    scene.opening("At last it is your turn. You sigh, and step forward.\n\n"
                  "Is this the end?");
    // The timer ends the game instead of moving on, and the player gets no chance to type.
    scene.after(10s).gameOver();
}

// Out of the line.
void scene006(Scene& scene) {
    scene.onEntry().play(sound::footsteps);
    scene.opening("For a moment every eye is on you. Then they lose interest, and the gap closes. There is a "
                  "great deal of desert. You had better go ahead.");
    // Shared by the two groups that lead into the desert, as with the waiting in scene003.
    const Way ahead{"You take a deep breath, lift your head and walk into the desert.", 7};
    offer(scene, {"go ahead", "go", "travel", "go on"}, ahead);
    // A refusal: no move follows, so there is no way back into the line. A phrase is held against
    // the whole line, so the short "go" above does not take these.
    scene.on({"go into desert", "go back", "go back into line", "go back into the line", "go to line"})
            .say("You would have to go to the back of the line. You look for it. There does not seem to be "
                 "one.");
    offer(scene, {"walk", "walk ahead"}, ahead);
    scene.otherwise("The line has closed behind you, and the desert waits in front. It is this hot already, "
                    "and the sun is not even up. You had better go ahead.");
}

// The lonely cactus, which knows most of the code.
void scene007(Scene& scene) {
    scene.opening("A cactus stands all alone with its arms up. It looks juicy. There is a building far off "
                  "to the left, and a road to the right.\n\n"
                  "Do you go left, or go right?");
    // Left leads through the warehouse to a car of one's own, and right to the highway and the
    // woman's car. The two ways meet at the town sign, scene017.
    scene.on({"go left", "go to building", "go to a building", "go to the building"})
            .say("You head for the building.")
            .go(8);
    scene.on({"go right", "go to road", "go to a road", "go to the road"})
            .say("You head for the road.")
            .go(14);
    scene.on({"talk to cactus", "talk to the cactus"})
            .say("You say hello. The cactus is not a talkative fellow.");
    // With the code "7391" the cactus says "739X", and the fourth digit stays hidden. The digits
    // are put into the text whenever the script is read, bite or no bite, so the code must be
    // drawn before this scene: on an empty one, asking for the second digit would throw.
    scene.on({"eat cactus", "eat the cactus", "bite cactus", "bite the cactus", "taste cactus",
              "taste the cactus", "take bite of cactus", "take a bite of cactus", "take a bite of the cactus",
              "take a bite of a cactus"})
            .say("You take a bite. The desert tilts. \"Watch what you're doing,\" says the cactus. And then: "
                 "\"The digits you seek are " +
                 scene.digit(1) + scene.digit(2) + scene.digit(3) + "X. You shall meet the X by reading.\"")
            .progress()
            .unlock(Achievement::cactus)
            .play(sound::chime);
    scene.otherwise("The cactus keeps its arms up and its thoughts to itself. The building is to the left, "
                    "and the road to the right. Do you go left, or go right?");
}

}  // namespace kelvarre::scn
