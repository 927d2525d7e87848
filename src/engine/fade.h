#pragma once

#include <algorithm>

#include "engine/units.h"

namespace engine {

/// A value that moves evenly toward a target. A new fade replaces the running one, from where that had got.
class Fade {
public:
    explicit Fade(double value) : from_(value), to_(value) {}

    [[nodiscard]] double at(Milliseconds now) const {
        if (now >= start_ + time_) return to_;
        if (now <= start_) return from_;
        return from_ + (to_ - from_) * (std::chrono::duration<double>(now - start_) / time_);
    }

    void set(double value) { *this = Fade(value); }

    /// Begins at `start`, which may lie ahead: until then the value stays where it is at that moment.
    void fadeTo(double target, Milliseconds time, Milliseconds start) {
        from_ = at(start);
        to_ = target;
        start_ = start;
        time_ = time;
    }

    /// The value stays as it is at `now` until the moment returned, which is `never` for a settled fade.
    [[nodiscard]] Milliseconds nextChange(Milliseconds now) const {
        if (from_ == to_ || now >= start_ + time_) return never;
        return std::max(now, start_);
    }

private:
    double from_;
    double to_;
    Milliseconds start_{};
    Milliseconds time_{};
};

}  // namespace engine
