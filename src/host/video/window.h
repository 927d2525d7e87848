#pragma once

#include <filesystem>
#include <string>

#include "engine/units.h"
#include "host/sdl.h"
#include "host/video/view.h"

namespace host {

/// The 9:16 size for a window on a display with that much room: the largest at which a picture's pixels
/// come out whole, or on a low display simply the largest.
[[nodiscard]] SDL_Point preferredWindowSize(SDL_Point room);

/// The one window. SDL runs as long as it is open.
class Window {
public:
    /// Does without an icon that cannot be read. Throws std::runtime_error if there is no display.
    Window(const std::string& title, const std::filesystem::path& icon);

    [[nodiscard]] SDL_Renderer& renderer() const { return *renderer_; }

    /// Whether the renderer draws in software on the window's own pixels, which stay from frame to frame.
    [[nodiscard]] bool drawsOnWindowPixels() const;

    /// The game's screen in pixels. It stays when the window is resized.
    [[nodiscard]] engine::Size screenSize() const { return screenSize_; }

    /// Maps the game's screen to the window's coordinates, which on a dense display are not pixels.
    [[nodiscard]] View view() const;

private:
    struct Library {
        explicit Library(const std::string& applicationName);
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library();
    };

    [[nodiscard]] SDL_Point size() const;

    Library library_;
    WindowHandle window_;
    RendererHandle renderer_;
    engine::Size screenSize_;
};

}  // namespace host
