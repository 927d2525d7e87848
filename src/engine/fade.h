#pragma once

#include "engine/units.h"

namespace engine {

/// A value that moves evenly toward a target. A new fade replaces the running one, from where that had got.
class Fade {
public:
    explicit Fade(double value) : from_(value), to_(value) {}

    [[nodiscard]] double at(Milliseconds now) const {
        if (now >= start_ + time_) return to_;
        return from_ + (to_ - from_) * (std::chrono::duration<double>(now - start_) / time_);
    }

    void set(double value) { *this = Fade(value); }

    void fadeTo(double target, Milliseconds time, Milliseconds now) {
        from_ = at(now);
        to_ = target;
        start_ = now;
        time_ = time;
    }

private:
    double from_;
    double to_;
    Milliseconds start_{};
    Milliseconds time_{};
};

}  // namespace engine
