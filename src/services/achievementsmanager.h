#pragma once

#include <map>
#include <string>
#include <string_view>

#include "state/state.h"

namespace kelvarre {

enum class AchievementKey {
    ending1,
    ending2,
    ending3,
    ending4,
    ending5,
    ending6,
    quest1,
    quest2,
    quest3,
    cactus,
    safe,
    liar,
    fighter,
    dumb,
};

/// The name of the achievement that a games service knows by `identifier`; empty if there is none.
[[nodiscard]] std::string_view achievementNamedBy(std::string_view identifier);

/// Reports achievements to the platform's games service and looks after the sign-in. On "Win" there is none.
class AchievementsManager {
public:
    explicit AchievementsManager(State& state) : state_(state), service_(state.platform.gamesService) {}

    void init();

    /// Whether the player was signed in when the service was last asked.
    [[nodiscard]] bool connectionStatus() const { return connectionStatus_; }

    // These two are sent whenever their moment comes, signed in or not.
    void unlockAchievement(AchievementKey key);
    void revealAchievement(AchievementKey key);

    void showAchievements();
    void login();
    void logout();

private:
    [[nodiscard]] bool onAndroid() const { return state_.platformName == PlatformName::android; }
    bool isUserConnected();
    void gamesServiceSetup();
    void gamesServiceLogin();

    State& state_;
    engine::GamesService& service_;
    std::map<AchievementKey, std::string> achievementCodes_;
    bool connectionStatus_ = false;
};

}  // namespace kelvarre
