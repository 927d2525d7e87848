/*
 * Imitates sound by bookkeeping alone: a channel holds a file name and an end time, measured on a
 * clock that the owner advances. The games service queues its callbacks until deliverCallbacks()
 * runs them.
 */
#include "standins.h"

#include <algorithm>

#include "services/achievementsmanager.h"

namespace replay {

using engine::Milliseconds;

// Channels count from 1, and 0 means none is free. A sound that has run out keeps its channel
// until stop() clears the name.
int StandInAudio::findFreeChannel() const {
    for (int channel = 1; channel <= channelCount; ++channel) {
        if (at(channel).file.empty()) return channel;
    }
    return 0;
}

void StandInAudio::play(int channel, const std::string& file, int loopCount, Milliseconds /*fadeIn*/) {
    at(channel).file = file;
    // The count is of repeats: 0 lasts one second, 2 lasts three.
    at(channel).end =
        loopCount == loopForever ? Milliseconds::max() : clock.now() + std::chrono::seconds{loopCount + 1};
}

void StandInAudio::stop(int channel) {
    at(channel).file.clear();
    at(channel).end = {};
}

void StandInAudio::setVolume(int channel, double volume) {
    at(channel).volume.set(volume);
    at(channel).targetVolume = volume;
}

void StandInAudio::fadeTo(int channel, double volume, Milliseconds time) {
    // Asking again for the same target leaves a running fade alone instead of starting it over.
    if (std::exchange(at(channel).targetVolume, volume) != volume)
        at(channel).volume.fadeTo(volume, time, clock.now());
}

void StandInAudio::fadeOut(int channel, Milliseconds time) {
    // Never lengthens a sound that ends sooner.
    at(channel).end = std::min(at(channel).end, clock.now() + time);
}

void StandInGamesService::init(std::function<void(bool)> done) {
    // Whether the device is online is asked on delivery, not now.
    callbacks_.emplace_back([this, done = std::move(done)] { done(device_.isOnline()); });
}

void StandInGamesService::signIn(std::function<void()> done) {
    callbacks_.emplace_back([this, done = std::move(done)] {
        signedIn_ = device_.isOnline();
        done();
    });
}

void StandInGamesService::unlock(const std::string& identifier, Banner banner) {
    received.push_back("unlock " + std::string(kelvarre::achievementNamedBy(identifier)));
    lastBanner = banner;
}

void StandInGamesService::reveal(const std::string& identifier) {
    received.push_back("reveal " + std::string(kelvarre::achievementNamedBy(identifier)));
}

void StandInGamesService::deliverCallbacks() {
    while (!callbacks_.empty()) {
        // Takes the list away first, since a callback may add to callbacks_ while this loop runs.
        for (const auto& callback : std::exchange(callbacks_, {})) callback();
    }
}

}  // namespace replay
