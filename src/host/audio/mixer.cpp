/*
 * Sums the channels' streams into 16-bit stereo frames, block by block, under one mutex. Sound
 * moves on in one of two ways: mix() pulls decoded frames out of the streams, or, once
 * playUnheard() has supplied a counter, catchUp() skips the channels ahead by the frames counted
 * since it last ran. That is why the game-side methods call catchUp() before they read or change a
 * channel. A channel's gain is its volume, which the game sets, times its envelope, which carries
 * the fade-in and the fade-out.
 */
#include "host/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "host/system.h"

namespace host {
namespace {

using engine::Milliseconds;

constexpr double loudestSample = std::numeric_limits<std::int16_t>::max();

/// How much gain the limiter wins back with each frame: all of it within a second.
constexpr double limiterRecovery = 1.0 / sampleRate;

}  // namespace

Mixer::Mixer(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

int Mixer::findFreeChannel() const {
    const std::scoped_lock lock(mutex_);
    catchUp();
    for (int channel = 1; channel <= channelCount; ++channel) {
        if (!channels_[channel - 1].stream) return channel;
    }
    return 0;
}

// The Stream is built before replaceStream() takes the lock, so mix() need not wait while a file
// is opened. isUnheard() and hasFailedBefore() each lock and let go again, since the mutex is not
// recursive.
void Mixer::play(int channel, const std::string& file, int loopCount, Milliseconds fadeIn) {
    const std::filesystem::path path = dataFolder_ / system::pathFromUtf8(file);
    const auto hearing = isUnheard() ? Stream::Hearing::unheard : Stream::Hearing::heard;
    replaceStream(channel,
                  hasFailedBefore(path) ? Stream::failed(loopCount) : Stream(path, loopCount, hearing),
                  fadeIn);
}

void Mixer::stop(int channel) {
    replaceStream(channel, std::nullopt, {});
}

bool Mixer::isActive(int channel) const {
    const std::scoped_lock lock(mutex_);
    catchUp();
    return channels_.at(channel - 1).isActive();
}

void Mixer::setVolume(int channel, double volume) {
    const std::scoped_lock lock(mutex_);
    catchUp();
    channels_.at(channel - 1).volume = Ramp(volume);
}

double Mixer::volume(int channel) const {
    const std::scoped_lock lock(mutex_);
    catchUp();
    return channels_.at(channel - 1).volume.level();
}

void Mixer::fadeTo(int channel, double volume, Milliseconds time) {
    const std::scoped_lock lock(mutex_);
    catchUp();
    Ramp& ramp = channels_.at(channel - 1).volume;
    // Asking again for the same target must not restart the ramp. With a fade of 1000 ms requested
    // anew at every step, the time left would go back to 1000 ms each time and the volume would
    // never arrive.
    if (ramp.target() != volume) ramp.headFor(volume, time);
}

void Mixer::fadeOut(int channel, Milliseconds time) {
    const std::scoped_lock lock(mutex_);
    // Only the envelope falls, so volume() still gives what the game set.
    catchUp();
    channels_.at(channel - 1).envelope.headFor(0, time);
}

void Mixer::mix(std::span<Frame> output) {
    const std::scoped_lock lock(mutex_);
    isCaughtUp_ = false;
    while (!output.empty()) {
        const std::size_t count = std::min(output.size(), sums_.size());
        mixBlock(output.first(count));
        output = output.subspan(count);
    }
}

void Mixer::playUnheard(FrameCounter played) {
    const std::scoped_lock lock(mutex_);
    // The counter's present value is the starting point, so frames it counted before this call are
    // not skipped.
    unheardAt_ = played();
    unheardPlayed_ = std::move(played);
    isCaughtUp_ = false;
}

bool Mixer::isUnheard() const {
    const std::scoped_lock lock(mutex_);
    return static_cast<bool>(unheardPlayed_);
}

void Mixer::catchUp() const {
    if (!unheardPlayed_) return;
    const std::int64_t now = unheardPlayed_();
    // Stream::skip() takes an unsigned count, in which a negative difference would become a huge
    // one.
    const std::int64_t frames = std::max<std::int64_t>(now - std::exchange(unheardAt_, now), 0);
    // The game asks again and again within the same frame of sound, and then there is nothing to move on.
    if (frames == 0 && isCaughtUp_) return;
    for (Channel& channel : channels_) {
        if (channel.isActive()) channel.stream->skip(frames);
        channel.volume.advance(frames);
        channel.envelope.advance(frames);
    }
    isCaughtUp_ = true;
}

bool Mixer::hasFailedBefore(const std::filesystem::path& file) const {
    const std::scoped_lock lock(mutex_);
    return failedFiles_.contains(file) || std::ranges::any_of(channels_, [&](const Channel& channel) {
               return channel.stream && channel.stream->hasFailed() && channel.stream->file() == file;
           });
}

void Mixer::replaceStream(int channel, std::optional<Stream> stream, Milliseconds fadeIn) {
    const std::scoped_lock lock(mutex_);
    catchUp();
    Channel& replaced = channels_.at(channel - 1);
    replaced.stream.swap(stream);  // The old stream is closed with the parameter, after the lock is gone.
    isCaughtUp_ = false;
    replaced.envelope = Ramp(0);
    replaced.envelope.headFor(1, fadeIn);
    // After the swap `stream` is the old one. Its failure is noted here because hasFailedBefore()
    // can no longer find it in a channel.
    if (stream && stream->hasFailed()) failedFiles_.insert(stream->file());
}

void Mixer::mixBlock(std::span<Frame> output) {
    const auto sums = std::span(sums_).first(output.size());
    std::ranges::fill(sums, Sum{});
    for (Channel& channel : channels_) {
        if (channel.isActive()) channel.addTo(sums);
        channel.volume.advance(std::ssize(sums));
        channel.envelope.advance(std::ssize(sums));
    }
    std::ranges::transform(sums, output.begin(), [this](Sum sum) { return limit(sum); });
}

Frame Mixer::limit(Sum sum) {
    limiterGain_ = std::min(limiterGain_ + limiterRecovery, 1.0);
    const double peak = std::max(std::abs(sum.left), std::abs(sum.right));
    // The gain drops at once but recovers slowly. A peak of 65534 at gain 1 sets it to 0.5, which
    // gives 32767, and quiet sound then needs half a second to get back to 1. Both sides share the
    // gain, so the balance stays.
    if (peak * limiterGain_ > loudestSample) limiterGain_ = loudestSample / peak;
    return {static_cast<std::int16_t>(sum.left * limiterGain_),
            static_cast<std::int16_t>(sum.right * limiterGain_)};
}

bool Mixer::Channel::isActive() const {
    // The target counts too: a fade-in also begins at level 0, but it heads for 1.
    const bool hasFadedOut = envelope.target() == 0 && envelope.level() == 0;
    return stream && !stream->hasEnded() && !hasFadedOut;
}

void Mixer::Channel::addTo(std::span<Sum> sums) {
    std::int64_t index = 0;
    while (stream && index < std::ssize(sums)) {
        // A stream may give fewer frames than asked for, such as at the end of a decoded block, so
        // it is asked until the block is full or nothing comes.
        const auto frames = stream->take(sums.size() - index);
        if (frames.empty()) break;
        for (const Frame frame : frames) {
            const double gain = volume.level(index) * envelope.level(index);
            sums[index].left += frame.left * gain;
            sums[index].right += frame.right * gain;
            ++index;
        }
    }
}

}  // namespace host
