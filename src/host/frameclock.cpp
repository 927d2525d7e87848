/*
 * Turns times in milliseconds into whole frames and compares them with the latest frame taken.
 */
#include "host/frameclock.h"

#include <algorithm>

namespace host {

using engine::Milliseconds;
using std::chrono::ceil;
using std::chrono::floor;

FrameClock::FrameClock(Milliseconds now) : reached_(floor<Frames>(now)) {}

int FrameClock::takeDueFrames(Milliseconds now) {
    const Frames due = std::max(floor<Frames>(now) - reached_, Frames::zero());
    // Moves on by all that is due, even beyond the limit, so the excess is dropped and not left
    // for later calls.
    reached_ += due;
    return static_cast<int>(std::min(due, floor<Frames>(longestCatchUp)).count());
}

bool FrameClock::takeFrameEarly(Milliseconds now) {
    if (reached_ > now) return false;
    ++reached_;
    return true;
}

Milliseconds FrameClock::timeToFrame(Milliseconds now, std::int64_t frames) const {
    const Frames furthest = floor<Frames>(longestCatchUp);
    // Rounded up, since a wait rounded down could end just before the frame is due.
    return std::max(ceil<Milliseconds>(reached_ + std::min(Frames{frames}, furthest)) - now,
                    Milliseconds::zero());
}

}  // namespace host
