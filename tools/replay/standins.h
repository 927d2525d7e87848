#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/fade.h"
#include "engine/platform.h"

// The parts of a host that need no window, speaker or network.
namespace replay {

struct DeviceSettings {
    std::string platformName = "Win";
    engine::Size screen{540, 960};
    engine::Insets insets;
    bool online = true;
    std::uint32_t seed = 1;  ///< Of the first launch; each later one takes the next number.
};

class StandInDevice : public engine::Device {
public:
    explicit StandInDevice(DeviceSettings chosen) : settings(std::move(chosen)) {}

    [[nodiscard]] std::string platformName() const override { return settings.platformName; }
    [[nodiscard]] engine::Size pixelSize() const override { return settings.screen; }
    [[nodiscard]] engine::Insets safeAreaInsets() const override { return settings.insets; }
    void hideStatusBar() override {}
    [[nodiscard]] bool isOnline() const override { return settings.online; }
    [[nodiscard]] std::uint32_t randomSeed() override { return settings.seed++; }
    void showKeyboard(engine::Rect /*area*/) override { keyboardShown = true; }
    void hideKeyboard() override { keyboardShown = false; }
    [[nodiscard]] std::string clipboardText() const override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    void print(std::string_view line) override { console.emplace_back(line); }
    void reportError(std::string_view line) override { errors.emplace_back(line); }

    DeviceSettings settings;
    bool keyboardShown = false;
    std::string clipboard;
    std::vector<std::string> console;
    std::vector<std::string> errors;
};

/// Silent channels on which every sound is one second long.
class StandInAudio : public engine::AudioChannels {
public:
    struct Channel {
        std::string file;  ///< Empty while the channel is free.
        engine::Milliseconds end{};
        engine::Fade volume{1};
        double targetVolume = 1;
    };

    [[nodiscard]] int findFreeChannel() const override;
    void play(int channel, const std::string& file, int loopCount, engine::Milliseconds fadeIn) override;
    void stop(int channel) override;
    [[nodiscard]] bool isActive(int channel) const override { return clock.now() < at(channel).end; }
    void setVolume(int channel, double volume) override;
    [[nodiscard]] double volume(int channel) const override { return at(channel).volume.at(clock.now()); }
    void fadeTo(int channel, double volume, engine::Milliseconds time) override;
    void fadeOut(int channel, engine::Milliseconds time) override;

    engine::Clock clock;
    std::array<Channel, channelCount> channels;

private:
    [[nodiscard]] const Channel& at(int channel) const { return channels.at(channel - 1); }
    [[nodiscard]] Channel& at(int channel) { return channels.at(channel - 1); }
};

/// A games service that lets the player in whenever the device is online.
class StandInGamesService : public engine::GamesService {
public:
    explicit StandInGamesService(const engine::Device& device) : device_(device) {}

    void init(std::function<void(bool)> done) override;
    void signIn(std::function<void()> done) override;
    void signOut() override { signedIn_ = false; }
    [[nodiscard]] bool isSignedIn() const override { return signedIn_; }
    void unlock(const std::string& identifier, Banner banner) override;
    void reveal(const std::string& identifier) override;
    void showAchievements() override { ++timesShown; }

    /// Runs the callbacks that are waiting, and those that they cause.
    void deliverCallbacks();

    std::vector<std::string> received;  ///< As "reveal safe" and "unlock cactus".
    Banner lastBanner = Banner::none;
    int timesShown = 0;

private:
    const engine::Device& device_;
    bool signedIn_ = false;
    std::vector<std::function<void()>> callbacks_;
};

}  // namespace replay
