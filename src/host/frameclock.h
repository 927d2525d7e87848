#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

#include "engine/units.h"

namespace host {

/// Tells when frames are due. Times count from any fixed moment.
class FrameClock {
public:
    /// Frames that were missed are made up for, but no more than this: the rest of a stall never happened.
    static constexpr engine::Milliseconds longestCatchUp{1000};

    explicit FrameClock(engine::Milliseconds now);

    /// The number of frames to run now.
    [[nodiscard]] int takeDueFrames(engine::Milliseconds now);

    /// Whether the next frame may run now, ahead of its time. The clock is never more than one frame ahead.
    [[nodiscard]] bool takeFrameEarly(engine::Milliseconds now);

    /// The time until the `frames`th frame from the latest taken is due.
    [[nodiscard]] engine::Milliseconds timeToFrame(engine::Milliseconds now, std::int64_t frames) const;

private:
    using Frames = std::chrono::duration<std::int64_t, std::ratio<1, engine::framesPerSecond>>;

    Frames reached_;  ///< The time of the latest frame that was taken.
};

}  // namespace host
