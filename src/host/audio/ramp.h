#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/units.h"
#include "host/audio/decoder.h"

namespace host {

/// A level that moves to its target in a straight line, a step with each frame of sound.
class Ramp {
public:
    explicit Ramp(double level) : target_(level) {}

    [[nodiscard]] double target() const { return target_; }

    /// The level that many frames from now. In the end it is the target exactly.
    [[nodiscard]] double level(std::int64_t frames = 0) const {
        return target_ - step_ * static_cast<double>(std::max<std::int64_t>(framesLeft_ - frames, 0));
    }

    void headFor(double target, engine::Milliseconds time) {
        const double start = level();
        target_ = target;
        framesLeft_ = std::max<std::int64_t>(time.count() * sampleRate / 1000, 0);
        step_ = framesLeft_ > 0 ? (target - start) / static_cast<double>(framesLeft_) : 0;
    }

    void advance(std::int64_t frames) { framesLeft_ -= std::min(frames, framesLeft_); }

private:
    double target_;
    double step_ = 0;
    std::int64_t framesLeft_ = 0;
};

}  // namespace host
