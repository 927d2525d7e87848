/*
 * Passes made-up times to a FrameClock instead of reading a real one, so sleeping, catching up and
 * early frames are checked without waiting.
 */
#include "host/frameclock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace host {
namespace {

using namespace std::chrono_literals;

TEST(FrameClock, EachSleepEndsWithTheFramesItWasForAndTheRateDoesNotDrift) {
    for (const int frames : {1, 7}) {
        engine::Milliseconds now = 5s;
        FrameClock clock(now);
        for (int sleep = 0; sleep < 60 * 10 / frames; ++sleep) {
            now += clock.timeToFrame(now, frames);
            ASSERT_EQ(clock.takeDueFrames(now), frames);
        }
        // With 7 frames, 600 / 7 gives 85 sleeps or 595 frames, ending near 14917 ms; one sleep's
        // tolerance, about 117 ms, covers the shortfall.
        EXPECT_NEAR(static_cast<double>(now.count()), 15000, 1000.0 * frames / 60);
    }
}

TEST(FrameClock, NeverSleepsLongerThanItMakesUpFor) {
    engine::Milliseconds now = 0ms;
    FrameClock clock(now);
    now += clock.timeToFrame(now, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(clock.takeDueFrames(now), 60);
}

TEST(FrameClock, MakesUpForASlowFrameButNotForAStall) {
    FrameClock clock(0ms);
    EXPECT_EQ(clock.takeDueFrames(100ms), 6);
    EXPECT_EQ(clock.takeDueFrames(1h), 60);
    // The rest of the stalled hour is dropped, not handed out later.
    EXPECT_EQ(clock.takeDueFrames(1h), 0);
}

TEST(FrameClock, AFrameTakenEarlyIsNotRunAgain) {
    FrameClock clock(0ms);
    EXPECT_TRUE(clock.takeFrameEarly(5ms));
    EXPECT_FALSE(clock.takeFrameEarly(6ms));
    EXPECT_EQ(clock.takeDueFrames(7ms), 0);
    // Six frames are due by 100 ms, less the one taken early.
    EXPECT_EQ(clock.takeDueFrames(100ms), 5);
}

}  // namespace
}  // namespace host
