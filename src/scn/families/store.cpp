#include "scn/families/store.h"

#include "scn/patterns/patterns.h"
#include "scn/vocabulary.h"
#include "services/ingamestoremanager.h"

namespace kelvarre::scn {

bool hasBusiness(const Scene& scene, const Quest& quest) {
    return !scene.has(quest.given) || (scene.has(quest.item) && !quest.isOver(scene.gameTable()));
}

void storeEntrance(Scene& scene, int inside) {
    timedEntrance(scene, "The sign on the door says OPEN, in a friendly hand.", inside);
}

bool isDelivering(const Scene& scene, const Quest& quest) {
    return scene.has(quest.completed) || (scene.has(quest.given) && scene.has(quest.item));
}

Steps& deliver(Scene& scene, const Quest& quest, AchievementKey achievement) {
    if (!scene.has(quest.completed)) scene.onEntry().set(quest.completed).addCash(Quest::pay);
    return scene.onEntry().unlock(achievement);
}

Steps& closeQuestAfter(Scene& scene, engine::Milliseconds delay, const Quest& quest) {
    Steps& timer = scene.after(delay);
    return scene.has(quest.given) && scene.has(quest.completed) ? timer : timer.set(quest.failed);
}

void firewoodJob(Scene& scene, int counter) {
    if (isDelivering(scene, firewoodQuest)) {
        deliver(scene, firewoodQuest, Achievement::quest2).play(sound::chime, 3s);
        scene.opening(
                "\"Got what I asked for, friend?\" You hand over the firewood. He smells it, deeply, and "
                "pays you five dollars. \"Oh, that'll burn,\" he says. \"That'll burn all night.\"");
    } else {
        scene.onEntry().reveal(Achievement::quest2).play(sound::pickup, 3s);
        scene.opening("\"Friend! Still low on cash? I'll give you five bucks for some firewood. We're having "
                      "a sort of a cookout.\" He hands you an axe. \"Good trees out by the old cemetery. "
                      "Well fed.\"");
    }
    scene.after(15s).set(haveQuest2).go(counter);
}

void inGameStore(Scene& scene, int street) {
    scene.onEntry().run([](Performance& now) { now.state.stageFlags.inStore = true; });
    scene.opening(ingamestoremanager::getSceneDescription(scene.gameTable()));

    scene.onLineStarting({"buy ", "purchase "}).progress().run([](Performance& now) {
        now.response.answer =
                ingamestoremanager::getPurchaseResponse(now.line, now.state, now.services.audioManager);
    });
    scene.onExactly({"go back", "get back", "go out", "go outside", "get out", "get outside", "go to town"})
            .say("You go back outside.")
            .play(sound::door)
            .go(street);
    scene.onAnyLine().progress().say(ingamestoremanager::getWrongAnswer(scene.gameTable()));
}

}  // namespace kelvarre::scn
