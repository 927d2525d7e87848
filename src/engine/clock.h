#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/units.h"

namespace engine {

/// The game's time. It passes only frame by frame, so a stall never makes timers pile up.
class Clock {
public:
    [[nodiscard]] Milliseconds now() const { return Milliseconds{frames_ * 1000 / framesPerSecond}; }

    /// Moves time on, runs the timers that are due, earliest first, and then the per-frame handlers in the
    /// order in which they were added.
    void runFrame();

    /// When the earliest timer is due, or `never`. One whose owner has gone may still count.
    [[nodiscard]] Milliseconds nextTimer() const { return timers_.empty() ? never : timers_.begin()->first; }

    /// The number of frames to run, at least 1, until now() reaches `time`.
    [[nodiscard]] std::int64_t framesUntil(Milliseconds time) const;

private:
    friend class Schedule;

    struct Callback {
        std::weak_ptr<void> owner;
        std::function<void()> function;

        void operator()() const;
    };

    std::int64_t frames_ = 0;
    std::multimap<Milliseconds, Callback> timers_;
    std::vector<Callback> frameHandlers_;
};

/// Timers and per-frame handlers that die with their owner. Keep one as a member, and its callbacks may
/// capture `this`.
class Schedule {
public:
    explicit Schedule(Clock& clock) : clock_(clock) {}
    Schedule(const Schedule&) = delete;
    Schedule& operator=(const Schedule&) = delete;

    void after(Milliseconds delay, std::function<void()> callback);
    void everyFrame(std::function<void()> handler);

    /// Drops all that was scheduled so far.
    void cancel() { alive_ = std::make_shared<bool>(); }

private:
    Clock& clock_;
    std::shared_ptr<void> alive_ = std::make_shared<bool>();
};

}  // namespace engine
