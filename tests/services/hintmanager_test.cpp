/*
 * Asks for hints in chosen scenes and compares the whole answer, so a missing, extra or reordered
 * hint fails.
 */
#include "support/player.h"

namespace kelvarre {
namespace {

using enum Flag;

TEST(Hints, FollowTheSceneAndTheStateOfTheGame) {
    // The lines in `before` are typed first, as hints depend on more than the saved game. In scene
    // 112 with the booze, "knock on the door" is offered until the player has knocked, then "give
    // the guard booze" takes its place. An open inventory replaces the scene's hints altogether,
    // even in the shop of scene 54.
    const struct {
        GameTable game;
        Lines before;
        std::string hints;
    } cases[] = {
        {gameAt(1), {}, "type: |yes| |no| |inventory|"},
        {gameAt(82), {}, "type: |inventory|"},
        {gameAt(7), {}, "type: |go left| |go right| |go back| |inventory|"},
        {gameAt(7, {notTheFirstPlayThrough}),
         {},
         "type: |go left| |go right| |take a bite of cactus| |inventory|"},
        {gameAt(50), {"read"}, "type: |go back| |take the key| |inventory|"},
        {gameAt(112, {haveBooze}), {}, "type: |go back| |knock on the door| |inventory|"},
        {gameAt(112, {haveBooze}), {"knock"}, "type: |go back| |give the guard booze| |inventory|"},
        {gameAt(12), {"inventory"}, "(no hints available)"},
        {gameAt(54), {}, "(type 'buy' and the item's name to buy it)"},
        {gameAt(54),
         {"inventory"},
         "(type 'use' and the name of the item to use it, type 'go back' to stop looking at your stuff)"},
        {gameAt(79),
         {"go back"},
         "type: |go to the motel| |go to the store| |go to the church| |go to the bar| |inventory|"},
    };
    for (const auto& [game, before, hints] : cases) {
        Player player(game);
        for (const std::string& line : before) player.type(line);
        // "hit" is deliberately one letter short: a near miss must still be taken as asking for
        // hints.
        EXPECT_EQ(player.ask("hit"), hints);
    }
}

}  // namespace
}  // namespace kelvarre
