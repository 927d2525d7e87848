#pragma once

#include <string>

#include "engine/units.h"

namespace engine {

/// Streamed sounds on channels numbered from 1.
///
/// What is heard of a channel is its volume times its envelope. The volume is set and faded freely; the
/// envelope is the fade-in of play() and the fade-out of fadeOut().
class AudioChannels {
public:
    static constexpr int channelCount = 32;
    static constexpr int loopForever = -1;

    virtual ~AudioChannels() = default;

    /// The lowest channel that holds no stream, or 0. A channel holds its stream from play() to stop(),
    /// also after the sound has ended.
    [[nodiscard]] virtual int findFreeChannel() const = 0;

    /// Streams `file` (relative to the game's data) once and then `loopCount` more times, with no gap.
    /// A file that cannot be played is reported once and is silence, which lasts if it loops forever.
    virtual void play(int channel, const std::string& file, int loopCount, Milliseconds fadeIn) = 0;

    /// Silences the channel and frees its stream.
    virtual void stop(int channel) = 0;

    /// Whether the channel's sound has neither ended nor faded out.
    [[nodiscard]] virtual bool isActive(int channel) const = 0;

    /// Sets the volume, from 0 to 1, and ends a running fadeTo().
    virtual void setVolume(int channel, double volume) = 0;
    [[nodiscard]] virtual double volume(int channel) const = 0;

    /// Does nothing if the channel is at that volume or already heading for it.
    virtual void fadeTo(int channel, double volume, Milliseconds time) = 0;

    /// Ends the sound after `time`; at once if that is 0.
    virtual void fadeOut(int channel, Milliseconds time) = 0;
};

}  // namespace engine
