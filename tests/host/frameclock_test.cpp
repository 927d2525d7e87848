#include "host/frameclock.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using namespace std::chrono_literals;

TEST(FrameClock, EachSleepEndsWithOneFrameAndTheRateDoesNotDrift) {
    engine::Milliseconds now = 5s;
    FrameClock clock(now);
    for (int frame = 0; frame < 600; ++frame) {
        now += clock.timeToNextFrame(now);
        ASSERT_EQ(clock.takeDueFrames(now), 1);
    }
    EXPECT_EQ(now, 15s);
}

TEST(FrameClock, MakesUpForASlowFrameButNotForAStall) {
    FrameClock clock(0ms);
    EXPECT_EQ(clock.takeDueFrames(100ms), 6);
    EXPECT_EQ(clock.takeDueFrames(1h), 60);
    EXPECT_EQ(clock.takeDueFrames(1h), 0);
}

TEST(FrameClock, AFrameTakenEarlyIsNotRunAgain) {
    FrameClock clock(0ms);
    EXPECT_TRUE(clock.takeFrameEarly(5ms));
    EXPECT_FALSE(clock.takeFrameEarly(6ms));
    EXPECT_EQ(clock.takeDueFrames(7ms), 0);
    EXPECT_EQ(clock.takeDueFrames(100ms), 5);
}

}  // namespace
}  // namespace host
