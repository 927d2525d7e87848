#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics.h"
#include "host/sdl.h"
#include "host/video/font.h"
#include "host/video/imagecache.h"
#include "host/video/view.h"

namespace host {

/// Draws the game's screen as large as it goes on a target of any size, with black bars around it.
class Renderer : public engine::Graphics {
public:
    /// How much of the target a list is drawn on. Only a target that keeps its pixels from one list to the
    /// next, as a software renderer's does, may take `damaged`, and it shows only that part of a window.
    enum class Repaint { whole, damaged };

    Renderer(SDL_Renderer& target, const std::filesystem::path& dataFolder, engine::Size screenSize,
             Repaint repaint = Repaint::whole);

    void setTextureFilter(engine::TextureFilter filter) override;
    void setFont(std::string_view font) override;

    /// Until a font is set, text has no width and does not show.
    [[nodiscard]] double textWidth(std::string_view text, double fontSize) const override;
    void draw(const engine::DrawList& list) override;

    /// The next list is drawn whole, for a target that has lost its pixels.
    void forgetShown() { shown_.reset(); }

private:
    /// Finds the parts of the target where the commands that differ from the list shown lie, or all of it.
    void findDamage(const engine::DrawList& list, SDL_Point targetSize);
    /// With a sprite that only shows another frame, adds the parts where the two frames differ, and tells
    /// whether it could.
    bool addFrameChange(const engine::DrawCommand& before, const engine::DrawCommand& after, const View& view,
                        const SDL_Rect& whole);
    [[nodiscard]] SDL_Rect pixelsOf(const engine::DrawCommand& command, const View& view) const;
    void present(bool isWhole);

    void paint(const engine::DrawRect& rect, const View& view);
    void paint(const engine::DrawImage& image, const View& view);
    void paint(const engine::DrawText& text, const View& view);

    SDL_Renderer& target_;
    std::filesystem::path dataFolder_;
    engine::Size screenSize_;
    Repaint repaint_;
    std::optional<engine::DrawList> shown_;  ///< With `damaged`, the list that the target shows.
    SDL_Point shownSize_{};
    SDL_Rect screenPixels_{};        ///< The part of the target between the bars.
    SDL_Rect clip_{};                ///< The part that is being drawn.
    std::vector<SDL_Rect> damage_;   ///< The parts of the target that the list being drawn changes.
    std::vector<SDL_Rect> reaches_;  ///< Of each command of the list being drawn, by pixelsOf().
    bool drawsWhole_ = true;
    SDL_ScaleMode scaleMode_ = SDL_ScaleModeNearest;
    ImageCache images_;
    std::optional<Font> font_;
};

}  // namespace host
