#pragma once

#include <SDL.h>

#include <optional>

#include "engine/platform.h"
#include "host/desktopdevice.h"
#include "host/frameclock.h"
#include "host/video/renderer.h"
#include "host/video/window.h"

namespace host {

/// Feeds an application with input and frames, shows what has changed, and sleeps in between.
class MainLoop {
public:
    MainLoop(engine::Application& application, const Window& window, Renderer& renderer,
             const DesktopDevice& device);

    void drawIfChanged();

    /// Returns once SDL asks to quit.
    void run();

private:
    /// Sleeps until a frame is due in which something may happen, or an event comes, and tells whether one
    /// came.
    [[nodiscard]] bool sleep() const;
    void dispatch(const SDL_Event& event);
    void pressKey(const SDL_Keysym& key);
    void pressButton(const SDL_MouseButtonEvent& button);
    void moveMouse(const SDL_MouseMotionEvent& motion);
    void changeWindow(const SDL_WindowEvent& change);

    engine::Application& application_;
    const Window& window_;
    Renderer& renderer_;
    const DesktopDevice& device_;
    FrameClock clock_;
    std::optional<engine::DrawList> shown_;  ///< None if the window has lost its contents.
    bool hadInput_ = false;                  ///< Since the last frame that ran.
    bool quitting_ = false;
};

}  // namespace host
