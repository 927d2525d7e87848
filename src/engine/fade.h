#pragma once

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

    /// The moment from which the value no longer changes.
    [[nodiscard]] Milliseconds end() const { return start_ + time_; }

private:
    double from_;
    double to_;
    Milliseconds start_{};
    Milliseconds time_{};
};

}  // namespace engine
