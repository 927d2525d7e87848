#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/units.h"

namespace engine {

struct Insets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// "Win" on every desktop, "Android", or a name of Apple's.
    [[nodiscard]] virtual std::string platformName() const = 0;

    /// The screen's size in pixels at launch. It does not change.
    [[nodiscard]] virtual Size pixelSize() const = 0;
    [[nodiscard]] virtual Insets safeAreaInsets() const = 0;
    virtual void hideStatusBar() = 0;

    [[nodiscard]] virtual bool isOnline() const = 0;
    [[nodiscard]] virtual std::uint32_t randomSeed() = 0;

    /// Starts text input for a field at `area` of the screen, beside which an input method shows itself.
    virtual void showKeyboard(Rect area) = 0;
    virtual void hideKeyboard() = 0;
    [[nodiscard]] virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(const std::string& text) = 0;

    /// A line of progress on the console.
    virtual void print(std::string_view line) = 0;

    /// A line about something that went wrong, on standard error.
    virtual void reportError(std::string_view line) = 0;
};

}  // namespace engine
