/*
 * Checks the layout worked out for three screens: a plain one, a wide one and a tall one with an
 * inset at the top.
 */
#include "support/player.h"

namespace kelvarre {
namespace {

TEST(Layout, FollowsTheScreensShapeAndItsTopInset) {
    const struct {
        engine::Size screen;
        // On the wide screen a column of 540 is centred, leaving (1080 - 540) / 2 = 270 at the
        // left. The inset of 40 moves the picture from 288 to 328 and the log from 480 to 520.
        double inset, left, fieldHeight, pictureHeight, pictureY, logTop;
    } cases[] = {
        {{540, 960}, 0, 0, 96, 345.6, 288, 480},
        {{1080, 960}, 0, 270, 48, 393.6, 264, 480},
        {{540, 1200}, 40, 0, 92, 345.6, 328, 520},
    };
    for (const auto& expected : cases) {
        const Player player({.screen = expected.screen, .insets = {.top = expected.inset}});
        const LayoutValues& layout = player.state().layoutValues;
        EXPECT_DOUBLE_EQ(layout.origin().x, expected.left);
        EXPECT_DOUBLE_EQ(layout.textFieldHeight, expected.fieldHeight);
        // The background also covers the inset above the field: 92 + 40 = 132 on the third screen.
        EXPECT_DOUBLE_EQ(layout.textFieldBackgroundHeight, expected.fieldHeight + expected.inset);
        EXPECT_DOUBLE_EQ(layout.pHeight, expected.pictureHeight);
        EXPECT_DOUBLE_EQ(layout.pY, expected.pictureY);
        EXPECT_DOUBLE_EQ(layout.textLineY, expected.logTop);
    }
}

}  // namespace
}  // namespace kelvarre
