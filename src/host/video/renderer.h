#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/graphics.h"
#include "host/sdl.h"
#include "host/video/font.h"
#include "host/video/imagecache.h"
#include "host/video/view.h"

namespace host {

/// Draws the game's screen as large as it goes on a target of any size, with black bars around it.
class Renderer : public engine::Graphics {
public:
    Renderer(SDL_Renderer& target, const std::filesystem::path& dataFolder, engine::Size screenSize);

    void setTextureFilter(engine::TextureFilter filter) override;
    void setFont(std::string_view font) override;

    /// Until a font is set, text has no width and does not show.
    [[nodiscard]] double textWidth(std::string_view text, double fontSize) const override;
    void draw(const engine::DrawList& list) override;

private:
    void paint(const engine::DrawRect& rect, const View& view);
    void paint(const engine::DrawImage& image, const View& view);
    void paint(const engine::DrawText& text, const View& view);

    SDL_Renderer& target_;
    std::filesystem::path dataFolder_;
    engine::Size screenSize_;
    SDL_Rect screenPixels_{};  ///< The part of the target between the bars.
    SDL_ScaleMode scaleMode_ = SDL_ScaleModeNearest;
    ImageCache images_;
    std::optional<Font> font_;
};

}  // namespace host
