/*
 * Builds encounters that scenes reuse with their own texts, flags and targets. Most of them add
 * their replies and then move on to a scene the caller names; messagePrompt() instead returns the
 * accepting steps for the caller to finish.
 */
#include "scn/families/encounters.h"

#include "scn/vocabulary.h"

namespace kelvarre::scn {

void sheriffsQuestion(Scene& scene, const SheriffsQuestion& question) {
    scene.on(question.yes).progress().say(question.understood).go(question.target);

    Steps& refusing = scene.onAnyLine().progress().run([](Performance& now) { ++now.refusals; });
    // The count picks the text and keeps the index inside the array. With three explanations,
    // counts 0, 1 and 2 give the first, second and third; at 3 the sheriff gives up, and the story
    // goes on to the same scene as after a yes.
    if (scene.refusals() < std::ssize(question.explanations)) {
        refusing.say(question.explanations[scene.refusals()]);
    } else {
        refusing.say(question.givesUp).unlock(Achievement::dumb).go(question.target);
    }
}

void policeStationEntrance(Scene& scene, engine::Milliseconds delay, Flag visit, int inside) {
    scene.opening("Even the steps smell of old coffee and fresh donuts. You go inside.");
    scene.after(delay).set(visit).go(inside);
}

void barFight(Scene& scene, const BarFight& fight) {
    scene.sheet({{"sequence1", {1}}, {"sequence2", {2}, 5s}});
    scene.onEntry().set(fight.fought);
    scene.opening("Outside, the locals make a ring, neatly, as if they had practiced. In it with you is " +
                  fight.opponent + ". What is your first move?");

    // Whatever is typed, the punch lands, so the fight cannot be won. A rematch adds an
    // achievement and a line.
    Steps& punch = scene.onAnyLine().progress().play(sound::punch);
    if (fight.rematch) punch.unlock(Achievement::fighter);
    punch.show("sequence2")
            .say(join({"It is a good plan. Just before you can try it, you see a thousand stars. You have "
                       "been sucker-punched.",
                       when(fight.rematch, "Again. They are the same stars.")}))
            .after(15s)
            .go(fight.dream);
}

Steps& messagePrompt(Scene& scene, const Phrases& takingIt, const std::string& question) {
    Steps& taking = scene.on(takingIt);
    // Declining changes nothing: neither reply here has a target, so the question stands until the
    // message is taken.
    scene.on({"no"}).say("On second thought, you do want to. It might be a lead. " + question);
    scene.otherwise("It is not going away, and neither are you. " + question);
    return taking;
}

}  // namespace kelvarre::scn
