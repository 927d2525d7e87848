// The standoff at the church. Whoever saves the priest is spared on the final night.

#include "scn/script.h"

namespace kelvarre::scn {

// The priest runs from the church.
void scene187(Scene& scene) {
    // Town scene 165 sends the player here instead of to the ordinary church, scene 168, once
    // museumVisited is set. From here the story runs on timers except where 188 and 193 ask a
    // question, and every branch ends at scene 197.
    scene.onEntry().play(sound::hardKnock);
    scene.opening("The doors bang open. The priest runs out with blood on his collar, and after him a "
                  "stranger with a gun. They make for the desert. You are a journalist, so you run too.");
    closeQuestAfter(scene, 15s, postcardQuest).go(188);
}

// The standoff.
void scene188(Scene& scene) {
    // Both openings below start with this text, so it must make sense whether or not the player
    // has a gun.
    const std::string standoff =
            "You run until you are out of breath. The priest stops, and turns. The stranger "
            "points the gun at him.";
    // Without a gun there is no choice to offer. The early return keeps the question and the
    // shooting commands out of the scene, and after 12 seconds the stranger fires in 192, as he
    // does when an armed player stays out of it.
    if (!scene.gameTable().hasAGun()) {
        scene.opening(standoff + " You have nothing in your pockets that would help. You can only watch.");
        scene.after(12s).go(192);
        return;
    }
    // Kept apart because the reply to an unknown line repeats it. This branch has no timer, so the
    // scene waits until one of the three choices is typed.
    const std::string question = "Do you shoot the priest, shoot the stranger, or do nothing?";
    scene.opening(standoff + " Neither has noticed that you have one too.\n\n" + question);
    scene.on({"nothing", "do nothing", "wait"}).say("You stay out of it.").progress().set(shotPriest).go(192);
    scene.on({"shoot priest", "shoot the priest", "shoot at priest", "shoot at the priest"})
            .say("You draw, and fire at the priest.")
            .go(189);
    // Scene 189 serves both shots and tells them apart by shotStranger alone, so the flag has to
    // be set by the time 189 is built.
    scene.on({"shoot stranger", "shoot the stranger", "shoot at stranger", "shoot at the stranger",
              "stop stranger", "stop the stranger"})
            .say("You draw, and fire.")
            .progress()
            .set(shotStranger)
            .go(189);
    scene.otherwise("There is no time for that. The stranger still has his gun on the priest. " + question);
}

// The shot.
void scene189(Scene& scene) {
    scene.onEntry().play(sound::gunshot);
    // Two chains part here. Saving the priest runs 190, 191, 197; killing him runs 196, 194, 195,
    // 197.
    if (scene.has(shotStranger)) {
        scene.opening(
                "The stranger sits down in the sand, and is dead. \"Thank you,\" says the priest. He is not "
                "even breathing hard. \"A thief. He came to rob the church. I shall remember this.\"");
        scene.after(15s).go(190);
    } else {
        scene.opening(
                "The shot rolls away across the desert. The priest is dead. He looks only mildly put out.");
        scene.after(10s).go(196);
    }
}

// Carrying the body.
void scene190(Scene& scene) {
    scene.opening(
            "\"Would you take his feet?\" The priest wants the body in the church. That seems strange, but "
            "you help. The thief is very light. He has no shoes, and there are rope marks on his ankles.");
    scene.after(15s).go(191);
}

// The priest's eyes.
void scene191(Scene& scene) {
    scene.opening("\"No need to trouble the police,\" says the priest. \"The town will see to him. We waste "
                  "nothing.\" Then he blinks. The lids come in from the sides, like a lizard's.\n\n"
                  "You run.");
    scene.after(15s).go(197);
}

// The stranger shoots.
void scene192(Scene& scene) {
    // Reached with or without a gun, whenever the player has not fired, so the text cannot mention
    // a gun of his own.
    scene.onEntry().play(sound::gunshot);
    scene.opening("A shot rings out. The priest folds up like an umbrella, dead. Then the stranger turns, "
                  "and the gun turns with him, to you.");
    scene.after(12s).go(193);
}

// One of them?
void scene193(Scene& scene) {
    scene.opening("He is wound so tight that the gun rattles. \"Are you one of them?\" he yells. \"Are you? "
                  "Let me see your eyes!\"\n\n"
                  "Yes or no?");
    // Neither answer is fatal. Yes jumps straight to 195, so the player misses the story in 194;
    // no hears it first and reaches 195 after 20 seconds more.
    scene.on(phrases::yes)
            .say("You say that you are. He pulls the trigger. Click. The gun has jammed.")
            .go(195);
    scene.on(phrases::no)
            .say("You say you are not. He peers at your eyes. \"No. Not like the others.\" The gun sags.")
            .go(194);
    scene.otherwise("The gun rattles closer. \"Answer me!\" he yells. \"Are you one of them?\" Yes or no.");
}

// The stranger's story.
void scene194(Scene& scene) {
    // Entered from 193, where he has just threatened the player, and from 196, where he has just
    // thanked him. The words have to fit both.
    scene.opening("\"I only stopped for gas,\" he says. \"They kept me in a cellar for a week, till I got "
                  "out. They fed me so well. They kept feeling my arms. Mister, I think they eat people.\"");
    scene.after(20s).go(195);
}

// The stranger runs off.
void scene195(Scene& scene) {
    scene.opening("The stranger throws down the gun and runs into the desert. You watch until he is a dot. "
                  "You would give a good deal to be that dot.");
    scene.after(15s).go(197);
}

// The stranger's thanks.
void scene196(Scene& scene) {
    scene.opening("\"Thank you,\" says the stranger. \"Oh, thank you. I've never really handled one of "
                  "these. I sell insurance. I don't know what I'd have done without you.\"");
    scene.after(15s).go(194);
}

}  // namespace kelvarre::scn
