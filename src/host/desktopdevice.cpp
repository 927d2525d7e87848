/*
 * Serves the engine's device requests with SDL, the console and the standard library.
 */
#include "host/desktopdevice.h"

#include <random>

#include "host/console.h"
#include "host/sdl.h"

namespace host {

std::uint32_t DesktopDevice::randomSeed() {
    return std::random_device()();
}

void DesktopDevice::showKeyboard(engine::Rect area) {
    // Kept as the engine gave it, because `placeInputMethod` converts it through the window's
    // current view and must do so again when the window's size changes.
    fieldArea_ = area;
    placeInputMethod();
    SDL_StartTextInput();
}

void DesktopDevice::hideKeyboard() {
    SDL_StopTextInput();
}

std::string DesktopDevice::clipboardText() const {
    const SdlString text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void DesktopDevice::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void DesktopDevice::print(std::string_view line) {
    printLine(line);
}

void DesktopDevice::reportError(std::string_view line) {
    printErrorLine(line);
}

void DesktopDevice::placeInputMethod() const {
    SDL_Rect area = window_.view().edgesOf(fieldArea_);
    SDL_SetTextInputRect(&area);
}

}  // namespace host
