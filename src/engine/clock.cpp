#include "engine/clock.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

void Clock::Callback::operator()() const {
    if (!owner.expired()) function();
}

void Clock::runFrame() {
    ++frames_;
    while (!timers_.empty() && timers_.begin()->first <= now()) timers_.extract(timers_.begin()).mapped()();

    std::erase_if(frameHandlers_, [](const Callback& handler) { return handler.owner.expired(); });
    // A handler may add others, which first run on the next frame.
    for (const Callback& handler : std::vector(frameHandlers_)) handler();
}

std::int64_t Clock::framesUntil(Milliseconds time) const {
    if (time == never) return std::numeric_limits<std::int64_t>::max();
    // now() rounds down, so the frame of a moment is the first that begins at or after it.
    const std::int64_t frame = (time.count() * framesPerSecond + 999) / 1000;
    return std::max<std::int64_t>(frame - frames_, 1);
}

void Schedule::after(Milliseconds delay, std::function<void()> callback) {
    clock_.timers_.emplace(clock_.now() + delay, Clock::Callback{alive_, std::move(callback)});
}

void Schedule::everyFrame(std::function<void()> handler) {
    clock_.frameHandlers_.push_back({alive_, std::move(handler)});
}

}  // namespace engine
