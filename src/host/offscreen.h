#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/graphics.h"

namespace host {

/// The window's renderer drawing into memory. It needs no display.
class OffscreenGraphics : public engine::Graphics {
public:
    OffscreenGraphics(const std::filesystem::path& dataFolder, engine::Size pixels);
    ~OffscreenGraphics() override;

    void setTextureFilter(engine::TextureFilter filter) override;
    void setFont(std::string_view font) override;
    [[nodiscard]] double textWidth(std::string_view text, double fontSize) const override;
    void draw(const engine::DrawList& list) override;

    /// Saves what was drawn last. Throws std::runtime_error if it cannot.
    void savePng(const std::filesystem::path& file) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace host
