/*
 * Plays a picture's named sequences against times that the test passes in, and checks which frame
 * of the sheet shows, by its number and by the rectangle drawn.
 */
#include "engine/picture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Picture, RestsUntilPlayedAndThenHoldsOrRepeats) {
    Picture picture(
        "sheet.png", {}, {450, 300},
        {{"instant", {1, 2}}, {"once", {2, 3}, 1000ms}, {"loop", {1, 2, 3}, 300ms, Sequence::forever}});
    EXPECT_EQ(picture.frame(5000ms), 1);

    // A sequence shares its duration out evenly: "once" gives its two frames 500 ms each, so 499
    // ms still shows frame 2. Without a duration the last frame shows at once.
    const struct {
        const char* sequence;
        Milliseconds played;
        int frame;
    } cases[] = {{"instant", 0ms, 2}, {"once", 499ms, 2}, {"once", 500ms, 3},
                 {"once", 9000ms, 3}, {"loop", 299ms, 3}, {"loop", 300ms, 1}};
    for (const auto& [sequence, played, frame] : cases) {
        picture.play(sequence, 70ms);
        EXPECT_EQ(picture.frame(70ms + played), frame) << sequence << " after " << played.count();
    }

    // The loop began at 70 ms, so this stops it 100 ms in, on frame 2. Had it gone on, 270 ms
    // would show frame 3, at x = 900.
    picture.pause(170ms);
    std::vector<DrawCommand> commands;
    picture.draw(commands, 270ms, 1);
    EXPECT_EQ(std::get<DrawImage>(commands.at(0)).frame, (Rect{450, 0, 450, 300}));
    EXPECT_THROW(picture.play("missing", 0ms), std::out_of_range);
}

}  // namespace
}  // namespace engine
