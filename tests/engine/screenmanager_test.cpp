/*
 * Changes between three small screens and checks, frame by frame, which of them are still drawn
 * and how strongly. Each test steps a clock that the screen manager reads, and then compares a map
 * from picture name to opacity. A screen that is black but still kept has the entry 0, while one
 * that is freed has no entry.
 */
#include "engine/screenmanager.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "engine/picture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Screens named after their one picture, with how strongly each shows.
class Screens {
public:
    Screens() {
        for (const char* name : {"a", "b", "c"}) {
            manager.define(name, [name] {
                auto screen = std::make_unique<Screen>();
                screen->view.add<Picture>(name, Rect{0, 0, 1, 1});
                return screen;
            });
        }
    }

    // The clock moves first, so a screen that turns black in a frame is already freed at the end
    // of that frame.
    void run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            clock.runFrame();
            manager.removeHiddenScreen();
        }
    }

    // Expects images only: any other kind of command makes `std::get` throw.
    std::map<std::string, double> shown() const {
        std::vector<DrawCommand> commands;
        manager.draw(commands);
        std::map<std::string, double> opacities;
        for (const DrawCommand& command : commands) {
            const auto& image = std::get<DrawImage>(command);
            opacities[image.file] = image.opacity;
        }
        return opacities;
    }

    // Declared before the manager, which is built from it.
    Clock clock;
    ScreenManager manager{clock};
};

using Shown = std::map<std::string, double>;

TEST(ScreenManager, GoesThroughBlackAndShowsTheFirstScreenAtOnce) {
    Screens screens;
    screens.manager.goTo("a", {});
    EXPECT_EQ(screens.shown(), (Shown{{"a", 1}}));

    // The change takes 60 frames: 30 for a to go out and 30 for b to come in. After 15, a is
    // therefore at 0.5 and b still black.
    screens.manager.goTo("b", 1000ms);
    screens.run(15);
    EXPECT_EQ(screens.shown(), (Shown{{"a", 0.5}, {"b", 0}}));
    screens.run(15);
    EXPECT_EQ(screens.shown(), (Shown{{"b", 0}})) << "the old screen is freed once it is black";
    screens.run(15);
    EXPECT_EQ(screens.shown(), (Shown{{"b", 0.5}}));
    screens.run(15);
    EXPECT_EQ(screens.shown(), (Shown{{"b", 1}}));
}

TEST(ScreenManager, AChangeCutShortGoesOnFromWhatShows) {
    Screens screens;
    screens.manager.goTo("a", {});
    screens.manager.goTo("b", 1000ms);
    screens.run(15);
    screens.manager.goTo("c", 1000ms);
    EXPECT_EQ(screens.shown(), (Shown{{"a", 0.5}, {"c", 0}})) << "b never showed and is dropped";
    screens.run(30);
    EXPECT_EQ(screens.shown(), (Shown{{"c", 0}}));

    screens.run(15);
    // Here the screen left behind is itself only half in, so it goes out from 0.5 and not from 1.
    screens.manager.goTo("a", 1000ms);
    EXPECT_EQ(screens.shown(), (Shown{{"c", 0.5}, {"a", 0}}));
    // The way out still takes 30 frames: 15 of them bring c from 0.5 to 0.25, and 15 more to
    // black.
    screens.run(15);
    EXPECT_EQ(screens.shown(), (Shown{{"c", 0.25}, {"a", 0}}))
        << "c goes out at the same pace from where it was";
    screens.run(15);
    EXPECT_EQ(screens.shown(), (Shown{{"a", 0}}));
}

}  // namespace
}  // namespace engine
