#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "engine/audiochannels.h"
#include "host/audio/decoder.h"
#include "host/audio/ramp.h"
#include "host/audio/stream.h"

namespace host {

/// The audio channels, summed in software. Its only clock is the frames that mix() is asked for.
///
/// One thread may call mix() while another uses the channels. The sounds are decoded inside mix(), so they
/// go on whatever the game's thread is busy with. A number that is no channel's throws std::out_of_range.
class Mixer : public engine::AudioChannels {
public:
    explicit Mixer(std::filesystem::path dataFolder);

    [[nodiscard]] int findFreeChannel() const override;
    void play(int channel, const std::string& file, int loopCount, engine::Milliseconds fadeIn) override;
    void stop(int channel) override;
    [[nodiscard]] bool isActive(int channel) const override;
    void setVolume(int channel, double volume) override;
    [[nodiscard]] double volume(int channel) const override;
    void fadeTo(int channel, double volume, engine::Milliseconds time) override;
    void fadeOut(int channel, engine::Milliseconds time) override;

    /// Fills `output` with the next frames. A sum that would be too loud is turned down, not clipped.
    void mix(std::span<Frame> output);

    /// Counts the frames played since some moment.
    using FrameCounter = std::function<std::int64_t()>;

    /// For when there is no sound device: from now on nothing is decoded, and no one calls mix(). Sounds
    /// end after the length that their files' headers give, counted by `played`.
    void playUnheard(FrameCounter played);

private:
    struct Sum {
        double left = 0;
        double right = 0;
    };

    struct Channel {
        std::optional<Stream> stream;
        Ramp volume{1};
        Ramp envelope{0};

        [[nodiscard]] bool isActive() const;
        void addTo(std::span<Sum> sums);
    };

    [[nodiscard]] bool hasFailedBefore(const std::filesystem::path& file) const;
    void replaceStream(int channel, std::optional<Stream> stream, engine::Milliseconds fadeIn);
    void mixBlock(std::span<Frame> output);
    [[nodiscard]] bool isUnheard() const;
    /// Moves the channels on by the frames played unheard since the last call. Needs the lock.
    void catchUp() const;
    Frame limit(Sum sum);

    const std::filesystem::path dataFolder_;
    mutable std::mutex mutex_;  ///< Guards all below. The game never holds it while it waits for a file.
    mutable std::array<Channel, channelCount> channels_;  ///< Moved on by catchUp(), also when asked.
    std::set<std::filesystem::path> failedFiles_;         ///< Of streams that no channel holds any more.
    std::array<Sum, 256> sums_;
    double limiterGain_ = 1;
    FrameCounter unheardPlayed_;  ///< Set while the mixer plays unheard.
    mutable std::int64_t unheardAt_ =
        0;  ///< What `unheardPlayed_` said when the channels were last moved on.
    /// Whether the channels have been moved on and nothing has changed them since, so that moving them on by
    /// no frames would change nothing.
    mutable bool isCaughtUp_ = false;
};

}  // namespace host
