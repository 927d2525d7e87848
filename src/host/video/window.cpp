#include "host/video/window.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "host/console.h"
#include "host/video/pngfile.h"

namespace host {
namespace {

constexpr double heightPerWidth = 16.0 / 9;

/// A picture is 150 painted pixels high, and is shown 0.64 screen widths high. Each multiple of this width
/// gives a painted pixel one more pixel of the screen.
constexpr double widthPerZoom = 150 / 0.64;
constexpr int lowestZoom = 2;
constexpr int titleBarHeight = 40;

void setHints(const std::string& applicationName) {
    SDL_SetHint(SDL_HINT_APP_NAME, applicationName.c_str());
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// Without a display, SDL falls back on a driver that shows nothing. That will do only if it was asked for.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool showsNothing = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    return !showsNothing || (asked != nullptr && driver == asked);
}

SDL_Point roomOnDisplay() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) throw sdlError("Cannot measure the display");
    return {bounds.w, bounds.h - titleBarHeight};
}

/// Drawing in software is fast enough, and spares the time and memory that loading OpenGL takes. But not
/// every video driver has a plain framebuffer.
RendererHandle createRenderer(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    RendererHandle renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    if (!renderer) renderer.reset(SDL_CreateRenderer(&window, -1, 0));
    if (!renderer) throw sdlError("Cannot draw in the window");
    return renderer;
}

void setIcon(SDL_Window& window, const std::filesystem::path& icon) {
    try {
        if (exists(icon)) SDL_SetWindowIcon(&window, readPng(icon).surface.get());
    } catch (const std::runtime_error& error) {
        printErrorLine(error.what());
    }
}

}  // namespace

SDL_Point preferredWindowSize(SDL_Point room) {
    const double widest = std::floor(std::min<double>(room.x, room.y / heightPerWidth));
    const double zoom = std::floor(widest / widthPerZoom);
    const int width = rounded(zoom >= lowestZoom ? zoom * widthPerZoom : widest);
    return {width, rounded(std::ceil(width * heightPerWidth))};
}

Window::Library::Library(const std::string& applicationName) {
    setHints(applicationName);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw sdlError("Cannot open a window, as there is no display");
    if (!hasDisplay()) {
        SDL_Quit();
        throw std::runtime_error("Cannot open a window, as there is no display");
    }
}

Window::Library::~Library() {
    SDL_Quit();
}

Window::Window(const std::string& title, const std::filesystem::path& icon) : library_(title) {
    const SDL_Point preferred = preferredWindowSize(roomOnDisplay());
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, preferred.x,
                                   preferred.y,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window_) throw sdlError("Cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), preferred.x / 4, preferred.y / 4);
    setIcon(*window_, icon);
    SDL_ShowWindow(window_.get());
    renderer_ = createRenderer(*window_);

    // A window manager may have imposed another shape; the game's screen keeps the preferred one.
    int pixelWidth = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &pixelWidth, nullptr);
    const double density = static_cast<double>(pixelWidth) / size().x;
    screenSize_ = {std::floor(preferred.x * density), std::ceil(preferred.y * density)};
}

bool Window::drawsOnWindowPixels() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 && std::string_view(info.name) == "software";
}

View Window::view() const {
    return View::fitting(screenSize_, size());
}

SDL_Point Window::size() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

}  // namespace host
