/*
 * Translates achievement keys into the identifiers of the platform's games service and passes
 * unlocks, reveals and sign-in requests on to it. init() has to come first, because it fills the
 * map of codes that the later calls look up and sets the service up. The connection status is
 * shared: on Android isUserConnected() refreshes it from the service, on Apple the setup callback
 * writes it.
 */
#include "services/achievementsmanager.h"

#include <array>

namespace kelvarre {
namespace {

struct Achievement {
    AchievementKey key;
    std::string_view name;  ///< Also its identifier at Game Center.
    std::string_view androidIdentifier;
};

/// A release for Android replaces the last column with what Google Play issues for the game's entry.
constexpr std::array<Achievement, 14> achievements{{
    {AchievementKey::ending1, "ending1", "kelvarre_ending1"},
    {AchievementKey::ending2, "ending2", "kelvarre_ending2"},
    {AchievementKey::ending3, "ending3", "kelvarre_ending3"},
    {AchievementKey::ending4, "ending4", "kelvarre_ending4"},
    {AchievementKey::ending5, "ending5", "kelvarre_ending5"},
    {AchievementKey::ending6, "ending6", "kelvarre_ending6"},
    {AchievementKey::quest1, "quest1", "kelvarre_quest1"},
    {AchievementKey::quest2, "quest2", "kelvarre_quest2"},
    {AchievementKey::quest3, "quest3", "kelvarre_quest3"},
    {AchievementKey::cactus, "cactus", "kelvarre_cactus"},
    {AchievementKey::safe, "safe", "kelvarre_safe"},
    {AchievementKey::liar, "liar", "kelvarre_liar"},
    {AchievementKey::fighter, "fighter", "kelvarre_fighter"},
    {AchievementKey::dumb, "dumb", "kelvarre_dumb"},
}};

}  // namespace

// Either column may match, so "safe" and "kelvarre_safe" both give "safe". The view returned
// points at a string literal and stays valid.
std::string_view achievementNamedBy(std::string_view identifier) {
    for (const Achievement& achievement : achievements) {
        if (identifier == achievement.name || identifier == achievement.androidIdentifier)
            return achievement.name;
    }
    return {};
}

void AchievementsManager::init() {
    state_.print("Platform name: " + state_.platform.device.platformName());
    state_.print("Achievement manager initialized");
    for (const auto& [key, name, androidIdentifier] : achievements) {
        achievementCodes_[key] = onAndroid() ? androidIdentifier : name;
    }
    gamesServiceSetup();
}

// at() throws for a key that init() has not stored, but on "Win" the method returns before the
// lookup.
void AchievementsManager::unlockAchievement(AchievementKey key) {
    using Banner = engine::GamesService::Banner;
    if (state_.platformName == PlatformName::win) return;
    service_.unlock(achievementCodes_.at(key), onAndroid() ? Banner::none : Banner::shown);
}

void AchievementsManager::revealAchievement(AchievementKey key) {
    if (onAndroid()) service_.reveal(achievementCodes_.at(key));
}

void AchievementsManager::showAchievements() {
    if (!isUserConnected()) return;
    state_.print(onAndroid() ? "Showing Google Play Games achievements" : "Showing GameCenter achievements");
    service_.showAchievements();
}

void AchievementsManager::login() {
    if (!onAndroid() || isUserConnected()) return;
    gamesServiceLogin();
    isUserConnected();
}

void AchievementsManager::logout() {
    if (!isUserConnected() || !onAndroid()) return;
    state_.print("Logging out of google play game services");
    service_.signOut();
    // Asks again after the sign-out, so that connectionStatus_ does not keep the old answer.
    isUserConnected();
}

// Off Android this returns the last stored value, which on "Win" stays false because nothing there
// writes it.
bool AchievementsManager::isUserConnected() {
    if (onAndroid()) connectionStatus_ = service_.isSignedIn();
    state_.print(std::string("User connected to game services: ") + (connectionStatus_ ? "true" : "false"));
    return connectionStatus_;
}

void AchievementsManager::gamesServiceSetup() {
    if (onAndroid()) {
        // Goes on to sign in whatever the service reports. The callback holds this, so the manager
        // must still exist when it runs.
        service_.init([this](bool /*signedIn*/) { gamesServiceLogin(); });
        state_.print("Google Play Game Services initialized");
    } else if (state_.platformName == PlatformName::apple) {
        service_.init([this](bool signedIn) { connectionStatus_ = signedIn; });
        state_.print("Apple GameCenter initialized");
    }
}

void AchievementsManager::gamesServiceLogin() {
    if (state_.platform.device.isOnline()) {
        state_.print("Google Play Game Services login started");
        service_.signIn([this] { isUserConnected(); });
    } else {
        state_.print("Not connected to the Internet");
    }
    // Runs online or not, and does not wait for the signIn callback, which asks once more.
    isUserConnected();
}

}  // namespace kelvarre
