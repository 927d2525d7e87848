#pragma once

#include <map>
#include <string>

namespace kelvarre {

constexpr int sceneCount = 256;

enum class Flag {
#define FLAG(name) name,
#include "state/flags.def"
#undef FLAG
};

/// The save state: all that the game remembers from one scene to the next.
struct GameTable {
    /// More than this is no sum that a game could have saved.
    static constexpr int mostCash = 1'000'000;

    int currentScene = 1;
    int cash = 0;
    std::string safeCode;        ///< Four digits from 1 to 9; empty until scene 1 has drawn them.
    std::map<Flag, bool> flags;  ///< Only those that have been written.

    [[nodiscard]] bool has(Flag flag) const { return holds(flag, true); }

    // Two flags are set until they are written false.
    [[nodiscard]] bool roomIsTidy() const { return holds(Flag::roomMessy, false); }
    [[nodiscard]] bool storageKeyIsUsed() const { return holds(Flag::storageKeyNotUsed, false); }

    [[nodiscard]] bool hasAGun() const { return has(Flag::haveGun) || has(Flag::haveSheriffsGun); }

    bool operator==(const GameTable&) const = default;

private:
    [[nodiscard]] bool holds(Flag flag, bool value) const {
        const auto written = flags.find(flag);
        return written != flags.end() && written->second == value;
    }
};

}  // namespace kelvarre
