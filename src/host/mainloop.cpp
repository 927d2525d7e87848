#include "host/mainloop.h"

#include <algorithm>
#include <utility>

#include "host/keyboard.h"
#include "host/sdl.h"

namespace host {
namespace {

using engine::Milliseconds;

/// The longest sleep, well within what the frame clock makes up for after a stall.
constexpr Milliseconds longestSleep{900};

Milliseconds now() {
    return Milliseconds(SDL_GetTicks64());
}

}  // namespace

MainLoop::MainLoop(engine::Application& application, const Window& window, Renderer& renderer,
                   const DesktopDevice& device)
    : application_(application), window_(window), renderer_(renderer), device_(device), clock_(now()) {}

void MainLoop::drawIfChanged() {
    engine::DrawList list = application_.drawList();
    if (list == shown_) return;
    renderer_.draw(list);
    shown_ = std::move(list);
}

void MainLoop::run() {
    while (!quitting_) {
        const bool hasEvents = sleep();
        const int due = clock_.takeDueFrames(now());
        for (int frame = 0; frame < due; ++frame) application_.runFrame();
        if (due > 0) hadInput_ = false;
        for (SDL_Event event; hasEvents && SDL_PollEvent(&event) != 0;) dispatch(event);
        drawIfChanged();
    }
}

bool MainLoop::sleep() const {
    // The frames that the game says change nothing run together, on the wake that the next one is due.
    const std::int64_t frames = hadInput_ ? 1 : application_.framesUntilDue();
    Milliseconds time = clock_.timeToFrame(now(), frames);
    // The wait runs on another clock than SDL's ticks, which may lag it by a fraction of a millisecond: a
    // wake that came that much too early would find nothing due and have to sleep again.
    if (time > Milliseconds::zero()) time += Milliseconds(1);
    time = std::min(time, longestSleep);
    return SDL_WaitEventTimeout(nullptr, static_cast<int>(time.count())) != 0;
}

void MainLoop::dispatch(const SDL_Event& event) {
    hadInput_ = true;
    switch (event.type) {
        case SDL_QUIT: quitting_ = true; break;
        case SDL_WINDOWEVENT: changeWindow(event.window); break;
        case SDL_KEYDOWN: pressKey(event.key.keysym); break;
        case SDL_MOUSEBUTTONDOWN: pressButton(event.button); break;
        case SDL_MOUSEMOTION: moveMouse(event.motion); break;
        case SDL_TEXTINPUT: application_.handle(engine::TextTyped{event.text.text}); break;
        case SDL_TEXTEDITING: application_.handle(engine::TextComposed{event.edit.text}); break;
        case SDL_TEXTEDITING_EXT:
            application_.handle(engine::TextComposed{SdlString(event.editExt.text).get()});
            break;
        default: break;
    }
}

void MainLoop::pressKey(const SDL_Keysym& key) {
    const auto pressed = translateKey(key);
    if (!pressed) return;
    application_.handle(*pressed);
    // What a submitted line sets off in the next frame shows together with its answer.
    if (pressed->key == engine::Key::enter && clock_.takeFrameEarly(now())) application_.runFrame();
}

void MainLoop::pressButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    application_.handle(engine::Pointed{.place = window_.view().placeAt({button.x, button.y}),
                                        .selecting = (SDL_GetModState() & KMOD_SHIFT) != 0,
                                        .clicks = button.clicks});
}

void MainLoop::moveMouse(const SDL_MouseMotionEvent& motion) {
    if ((motion.state & SDL_BUTTON_LMASK) == 0) return;
    application_.handle(
        engine::Pointed{.place = window_.view().placeAt({motion.x, motion.y}), .selecting = true});
}

void MainLoop::changeWindow(const SDL_WindowEvent& change) {
    switch (change.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: device_.placeInputMethod(); [[fallthrough]];
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            shown_.reset();
            renderer_.forgetShown();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST: application_.handle(engine::TextComposed{}); break;
        default: break;
    }
}

}  // namespace host
