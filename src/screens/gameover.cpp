/*
 * Maps the current scene to an ending, resets the save file and fades to that ending's card, which
 * unlocks an achievement and leads to the credits.
 */
#include "screens/gameover.h"

#include <array>
#include <map>

#include "screens/card.h"

namespace kelvarre {
namespace {

using namespace std::chrono_literals;

constexpr const char* endingText1 = "That was an ending. This story branches, and it has several.\n\n"
                                    "To see the rest of it, try stepping out of line next time.";

constexpr const char* endingText2 =
    "That was an ending. This story branches, and it has several.\n\n"
    "Choose differently, and next time it may end another way. The town will wait.";

int endingOf(int scene) {
    // Scenes may share an ending: 236 and 237 both give 4. at() throws for a scene that is not
    // listed.
    const std::map<int, int> endings{{5, 1},   {222, 2}, {230, 3}, {236, 4},
                                     {237, 4}, {243, 5}, {254, 6}, {256, 6}};
    return endings.at(scene);
}

}  // namespace

void gameOver(ScreenContext context) {
    State& state = context.state;
    state.stageFlags.allowEdit = false;
    // Looked up before the save file is reset, while the table still holds the final scene.
    const int ending = endingOf(state.gameTable.currentScene);
    // Ending 1 leaves the flag as it was.
    if (ending != 1) state.gameTable.flags[Flag::notTheFirstPlayThrough] = true;
    state.saveFile.resetSaveFile();
    context.fadeTo(screenName::ending(ending));
}

std::unique_ptr<engine::Screen> createEnding(ScreenContext context, int number) {
    using enum AchievementKey;
    constexpr std::array<AchievementKey, endingCount> achievements{ending1, ending2, ending3,
                                                                   ending4, ending5, ending6};

    auto card = std::make_unique<Card>(context, number == 1 ? 15s : 20s, screenName::credits);
    card->writeHeadline(number == 1 ? endingText1 : endingText2);
    // Ending 1 is at index 0; at() throws for a number outside 1 to 6.
    context.services.achievementsmanager.unlockAchievement(achievements.at(number - 1));
    return card;
}

}  // namespace kelvarre
