/*
 * Describes three jobs in one common form, so that the same code can handle any of them.
 */
#pragma once

#include <string_view>

#include "state/gametable.h"

namespace kelvarre {

/// One of the shopkeeper's jobs, by the flags that follow it.
struct Quest {
    // These name flags and hold no progress themselves. The progress is in the `GameTable`, so the
    // quests can be constants.
    Flag given;
    Flag item;
    Flag completed;
    Flag failed;
    std::string_view goods;

    static constexpr int pay = 5;

    // A flag that was never written counts as not set, so no job is over in a new game.
    [[nodiscard]] bool isOver(const GameTable& gameTable) const {
        return gameTable.has(completed) || gameTable.has(failed);
    }
};

constexpr Quest cactusQuest{Flag::haveQuest1, Flag::haveBlueCactus, Flag::quest1Completed, Flag::quest1Failed,
                            "blue cacti"};
constexpr Quest firewoodQuest{Flag::haveQuest2, Flag::haveWood, Flag::quest2Completed, Flag::quest2Failed,
                              "firewood"};
constexpr Quest postcardQuest{Flag::haveQuest3, Flag::havePostcards, Flag::quest3Completed,
                              Flag::quest3Failed, "postcards"};

}  // namespace kelvarre
