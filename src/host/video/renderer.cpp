#include "host/video/renderer.h"

#include <algorithm>
#include <string>
#include <variant>

#include "host/system.h"

namespace host {
namespace {

Uint8 toByte(double fraction) {
    return static_cast<Uint8>(rounded(std::clamp(fraction, 0.0, 1.0) * 255));
}

SDL_Color toSdl(engine::Color color, double opacity) {
    return {toByte(color.red), toByte(color.green), toByte(color.blue), toByte(opacity)};
}

/// Blending is slow, and what is opaque does without it.
SDL_BlendMode blendMode(bool isOpaque) {
    return isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target, const std::filesystem::path& dataFolder, engine::Size screenSize)
    : target_(target), dataFolder_(dataFolder), screenSize_(screenSize), images_(target, dataFolder) {}

void Renderer::setTextureFilter(engine::TextureFilter filter) {
    scaleMode_ = filter == engine::TextureFilter::nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

void Renderer::setFont(std::string_view font) {
    font_.emplace(target_, dataFolder_ / system::pathFromUtf8(std::string(font) + ".otf"));
}

double Renderer::textWidth(std::string_view text, double fontSize) const {
    return font_ ? font_->width(text, fontSize) : 0;
}

void Renderer::draw(const engine::DrawList& list) {
    images_.prepare(list);

    SDL_Point targetSize{};
    SDL_GetRendererOutputSize(&target_, &targetSize.x, &targetSize.y);
    const View screen = View::fitting(screenSize_, targetSize);
    screenPixels_ = screen.edgesOf({0, 0, screenSize_.width, screenSize_.height});

    SDL_SetRenderDrawColor(&target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&target_);
    SDL_RenderSetClipRect(&target_, &screenPixels_);
    const View content = screen.from(list.origin);
    for (const auto& command : list.commands) {
        std::visit(
            [&](const auto& item) {
                if (item.opacity > 0) paint(item, content);
            },
            command);
    }
    SDL_RenderPresent(&target_);
}

void Renderer::paint(const engine::DrawRect& rect, const View& view) {
    const SDL_Rect area = view.edgesOf(rect.area);
    const SDL_Color color = toSdl(rect.color, rect.opacity);
    SDL_SetRenderDrawBlendMode(&target_, blendMode(rect.opacity >= 1));
    SDL_SetRenderDrawColor(&target_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(&target_, &area);
}

void Renderer::paint(const engine::DrawImage& image, const View& view) {
    const Image* decoded = images_.find(image.file);
    if (decoded == nullptr) {
        paint(engine::DrawRect{.area = image.area, .opacity = image.opacity}, view);
        return;
    }
    SDL_Texture* texture = decoded->texture.get();
    SDL_SetTextureScaleMode(texture, scaleMode_);
    SDL_SetTextureBlendMode(texture, blendMode(decoded->isOpaque && image.opacity >= 1));
    SDL_SetTextureAlphaMod(texture, toByte(image.opacity));

    const SDL_Rect frame = View{}.edgesOf(image.frame.value_or(engine::Rect{}));
    const SDL_Rect area = view.boxOf(image.area);
    SDL_RenderCopy(&target_, texture, image.frame ? &frame : nullptr, &area);
}

void Renderer::paint(const engine::DrawText& text, const View& view) {
    SDL_Rect clip = text.clip ? view.edgesOf(*text.clip) : screenPixels_;
    if (!font_ || SDL_IntersectRect(&clip, &screenPixels_, &clip) == SDL_FALSE) return;

    SDL_RenderSetClipRect(&target_, &clip);
    font_->draw(text.text, view.pixelOf(text.topLeft), text.fontSize * view.scale,
                toSdl(text.color, text.opacity));
    SDL_RenderSetClipRect(&target_, &screenPixels_);
}

}  // namespace host
