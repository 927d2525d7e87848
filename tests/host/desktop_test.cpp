/*
 * Runs the real desktop on SDL's dummy video driver, with a small application that records its
 * input and ends the run. The fixture sets the environment before a test makes its desktop,
 * because SDL and the data folder depend on it. The tests cover starting without a display or a
 * data folder, saving, sound without a device, and where clicks arrive in a resized window.
 */
#include "host/desktop.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "fixtures.h"

namespace host {
namespace {

/// Keeps its input, and quits as soon as `isDone` says so.
struct Probe : engine::Application {
    // By default the first frame ends the run.
    std::function<bool()> isDone = [] { return true; };
    std::vector<engine::InputEvent> events;

    void handle(const engine::InputEvent& event) override { events.push_back(event); }
    void runFrame() override {
        SDL_Event quit{.type = SDL_QUIT};
        // `run` goes on until this event, so a condition that never comes true would hang the
        // test.
        if (isDone()) SDL_PushEvent(&quit);
    }
    [[nodiscard]] engine::DrawList drawList() const override { return {}; }
};

/// A desktop with a window that shows nothing, and with no sound device.
class DesktopTest : public FolderTest {
protected:
    DesktopTest() {
        setEnvironment("SDL_VIDEODRIVER", "dummy");
        // SDL has no audio driver of this name, so opening the sound device fails. Its "dummy"
        // driver would open and play in silence.
        setEnvironment("SDL_AUDIODRIVER", "none");
        setEnvironment("XDG_DATA_HOME", folder);
    }
    // On Windows this folder lies outside the test's own, which the base class removes.
    ~DesktopTest() override { std::filesystem::remove_all(dataFolderOf(application)); }

    /// Where the desktop keeps what the application saves: in the user's own folder on Windows, which no
    /// variable moves.
    [[nodiscard]] std::filesystem::path dataFolderOf(const std::string& name) const {
#ifdef _WIN32
        return std::filesystem::path(_wgetenv(L"APPDATA")) / system::pathFromUtf8(name);
#else
        return folder / system::pathFromUtf8(name);
#endif
    }

    // The random number keeps test runs apart where they share the user's real data folder.
    const std::string application = "Kelvärre " + std::to_string(std::random_device{}());
    Probe probe;
};

TEST_F(DesktopTest, RefusesToStartWithoutADisplay) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows always has a display";
#endif
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) setEnvironment(name, nullptr);
    // Without WAYLAND_DISPLAY, a Wayland client still tries the default socket in this folder, so
    // it has to be an empty one.
    setEnvironment("XDG_RUNTIME_DIR", folder);
    EXPECT_THAT([] { Desktop("Test"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("display")));
}

TEST_F(DesktopTest, SavesInTheUsersDataFolder) {
    Desktop(application).platform().storage.write("save", "bytes");
    EXPECT_EQ(readFile(dataFolderOf(application) / "save"), "bytes");
}

TEST_F(DesktopTest, StartsForAUserWithoutADataFolder) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows gives every user a data folder";
#endif
    setEnvironment("XDG_DATA_HOME", folder / "Test/save/below");
    // A plain file stands where a parent folder would have to be, so the data folder cannot be
    // created.
    writeFile(folder / "Test", "");
    Desktop desktop("Test");
    EXPECT_EQ(desktop.platform().storage.read("save"), std::nullopt);
    EXPECT_THROW(desktop.platform().storage.write("save", "bytes"), engine::StorageError);
}

TEST_F(DesktopTest, SoundsEndWithoutASoundDevice) {
    Desktop desktop(application);
    engine::AudioChannels& audio = desktop.platform().audio;
    audio.play(1, system::utf8(fixtureFolder / "mono.m4a"), 0, {});
    ASSERT_TRUE(audio.isActive(1));

    // Ten seconds' worth of frames at most: a sound that never ends fails the test and does not
    // hang it.
    int framesLeft = 10 * engine::framesPerSecond;
    probe.isDone = [&] { return !audio.isActive(1) || --framesLeft == 0; };
    // The missing device is reported once, not in every frame.
    EXPECT_EQ(countErrorLines([&] { desktop.run(probe); }), 1);
    EXPECT_FALSE(audio.isActive(1));
}

TEST_F(DesktopTest, AClickInAResizedWindowArrivesInTheScreensPixels) {
    Desktop desktop(application);
    const engine::Size screen = desktop.platform().device.pixelSize();
    SDL_Event event;
    SDL_PumpEvents();
    // Only peeks, to learn the window's ID, and leaves the event in the queue.
    ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT), 1);
    SDL_SetWindowSize(SDL_GetWindowFromID(event.window.windowID), 1000, 400);
    // `SDL_Event` is a union, so this overwrites the window event, whose ID was needed just
    // before.
    event.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .clicks = 1, .x = 500, .y = 100};
    SDL_PushEvent(&event);
    desktop.run(probe);

    ASSERT_EQ(probe.events.size(), 1);
    const engine::Point place = std::get<engine::Pointed>(probe.events[0]).place;
    // 500 of 1000 is half the width, and 100 of 400 a quarter of the height, whatever the screen's
    // size in pixels.
    EXPECT_NEAR(place.x, screen.width / 2, 1);
    EXPECT_NEAR(place.y, screen.height / 4, 1);
}

}  // namespace
}  // namespace host
