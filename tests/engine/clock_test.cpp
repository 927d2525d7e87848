/*
 * Checks the order and timing of timers and frame handlers, the end of a schedule, and fades that
 * interrupt each other.
 */
#include "engine/clock.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/fade.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

void runFrames(Clock& clock, int count) {
    for (int frame = 0; frame < count; ++frame) clock.runFrame();
}

TEST(Clock, RunsTimersOnceOnTimeAndBeforeTheFrameHandlers) {
    Clock clock;
    Schedule schedule(clock);
    runFrames(clock, 1);
    std::string events;
    // Set first but due last. Both timers fall due in the same frame, the 60th from here, and the
    // expected "ab" shows that they run by due time.
    schedule.after(1000ms, [&] { events += "b"; });
    schedule.after(990ms, [&] { events += "a"; });
    runFrames(clock, 59);
    EXPECT_EQ(events, "");

    schedule.everyFrame([&] { events += "."; });
    runFrames(clock, 2);
    EXPECT_EQ(events, "ab..");
}

TEST(Clock, DropsTheCallbacksOfAScheduleThatIsGoneEvenWithinTheFrame) {
    Clock clock;
    Schedule survivor(clock);
    auto doomed = std::make_unique<Schedule>(clock);
    // Both timers are due in the same frame, so the first removes the other's schedule while that
    // frame is still being worked through.
    survivor.after(1ms, [&] { doomed.reset(); });
    doomed->after(2ms, [] { FAIL(); });
    doomed->everyFrame([] { FAIL(); });
    clock.runFrame();
    EXPECT_EQ(doomed, nullptr);
}

TEST(Fade, ANewOneReplacesTheRunningOneFromWhereThatHadGot) {
    Fade fade(0);
    fade.fadeTo(1, 1000ms, 0ms);
    // Takes over halfway at 0.5 and needs its own full 1000 ms from there, which gives 0.25 at
    // 1000 ms and 0 at 1500 ms.
    fade.fadeTo(0, 1000ms, 500ms);
    EXPECT_DOUBLE_EQ(fade.at(500ms), 0.5);
    EXPECT_DOUBLE_EQ(fade.at(1000ms), 0.25);
    EXPECT_EQ(fade.at(1500ms), 0);
}

}  // namespace
}  // namespace engine
