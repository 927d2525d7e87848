#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device.h"
#include "host/video/window.h"

namespace host {

class DesktopDevice : public engine::Device {
public:
    explicit DesktopDevice(const Window& window) : window_(window) {}

    [[nodiscard]] std::string platformName() const override { return "Win"; }
    [[nodiscard]] engine::Size pixelSize() const override { return window_.screenSize(); }
    [[nodiscard]] engine::Insets safeAreaInsets() const override { return {}; }
    void hideStatusBar() override {}

    /// Only a games service needs the network, and a desktop has none.
    [[nodiscard]] bool isOnline() const override { return false; }
    [[nodiscard]] std::uint32_t randomSeed() override;

    void showKeyboard(engine::Rect area) override;
    void hideKeyboard() override;
    [[nodiscard]] std::string clipboardText() const override;
    void setClipboardText(const std::string& text) override;

    void print(std::string_view line) override;
    void reportError(std::string_view line) override;

    /// Tells the input method where the field is, now that the window has another size.
    void placeInputMethod() const;

private:
    const Window& window_;
    engine::Rect fieldArea_;
};

}  // namespace host
