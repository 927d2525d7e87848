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

Renderer::Renderer(SDL_Renderer& target, const std::filesystem::path& dataFolder, engine::Size screenSize,
                   Repaint repaint)
    : target_(target),
      dataFolder_(dataFolder),
      screenSize_(screenSize),
      repaint_(repaint),
      images_(target, dataFolder) {}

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

    const SDL_Rect damage = damageBy(list, targetSize);
    const bool isWhole = damage.w == targetSize.x && damage.h == targetSize.y;
    if (SDL_RectEmpty(&damage) == SDL_FALSE) {
        SDL_SetRenderDrawColor(&target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_NONE);
        drawsWhole_ = isWhole;
        if (isWhole) {
            SDL_RenderClear(&target_);
            clip_ = screenPixels_;
        } else {
            SDL_RenderSetClipRect(&target_, nullptr);
            SDL_RenderFillRect(&target_, &damage);
            SDL_IntersectRect(&damage, &screenPixels_, &clip_);
        }
        SDL_RenderSetClipRect(&target_, &clip_);
        const View content = screen.from(list.origin);
        for (const auto& command : list.commands) {
            // What cannot reach the part that is drawn would only cost the renderer its time.
            const SDL_Rect reach = pixelsOf(command, content);
            if (!isWhole && SDL_HasIntersection(&reach, &clip_) == SDL_FALSE) continue;
            std::visit(
                [&](const auto& item) {
                    if (item.opacity > 0) paint(item, content);
                },
                command);
        }
    }
    present(damage, isWhole);
    if (repaint_ == Repaint::damaged) {
        shown_ = list;
        shownSize_ = targetSize;
    }
}

SDL_Rect Renderer::damageBy(const engine::DrawList& list, SDL_Point targetSize) const {
    const SDL_Rect whole{0, 0, targetSize.x, targetSize.y};
    if (!shown_ || shownSize_.x != targetSize.x || shownSize_.y != targetSize.y ||
        shown_->origin != list.origin)
        return whole;

    const View content = View::fitting(screenSize_, targetSize).from(list.origin);
    SDL_Rect damage{};
    const auto add = [&](const engine::DrawCommand& command) {
        const SDL_Rect pixels = pixelsOf(command, content);
        if (SDL_RectEmpty(&damage) == SDL_TRUE) {
            damage = pixels;
        } else {
            SDL_UnionRect(&damage, &pixels, &damage);
        }
    };
    // What lies between the start and the end that the lists have in common has changed, and only that:
    // a caret that comes or goes moves no other command.
    const std::vector<engine::DrawCommand>& old = shown_->commands;
    const std::vector<engine::DrawCommand>& now = list.commands;
    const auto start = std::mismatch(old.begin(), old.end(), now.begin(), now.end()).first - old.begin();
    const auto end = std::mismatch(old.rbegin(), old.rend() - start, now.rbegin(), now.rend() - start).first -
                     old.rbegin();
    std::for_each(old.begin() + start, old.end() - end, add);
    std::for_each(now.begin() + start, now.end() - end, add);
    SDL_Rect within{};
    SDL_IntersectRect(&damage, &whole, &within);
    return within;
}

/// Where a command may leave its mark, with a margin for rounding, scaling and the letters' overhang. A line
/// of text that is not clipped may reach across the whole target.
SDL_Rect Renderer::pixelsOf(const engine::DrawCommand& command, const View& view) const {
    constexpr int margin = 2;
    const auto* text = std::get_if<engine::DrawText>(&command);
    engine::Rect area{};
    if (text != nullptr) {
        area = text->clip.value_or(engine::Rect{0, text->topLeft.y - text->fontSize, 0, 3 * text->fontSize});
    } else if (const auto* image = std::get_if<engine::DrawImage>(&command)) {
        area = image->area;
    } else {
        area = std::get<engine::DrawRect>(command).area;
    }
    SDL_Rect pixels = view.edgesOf(area);
    pixels = {pixels.x - margin, pixels.y - margin, pixels.w + 2 * margin, pixels.h + 2 * margin};
    if (text != nullptr && !text->clip) {
        pixels.x = 0;
        pixels.w = screenPixels_.x + screenPixels_.w + margin;
    }
    return pixels;
}

void Renderer::present(const SDL_Rect& damage, bool isWhole) {
    SDL_Window* window = SDL_RenderGetWindow(&target_);
    if (repaint_ == Repaint::whole || isWhole || window == nullptr) {
        SDL_RenderPresent(&target_);
        return;
    }
    // The software renderer draws on the window's own surface; showing a part of it is enough.
    if (SDL_RectEmpty(&damage) == SDL_TRUE) return;
    SDL_RenderFlush(&target_);
    SDL_UpdateWindowSurfaceRects(window, &damage, 1);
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
    SDL_Rect frame = View{}.edgesOf(image.frame.value_or(engine::Rect{}));
    if (!image.frame) frame = {0, 0, decoded->size.x, decoded->size.y};
    const SDL_Rect area = view.boxOf(image.area);
    // What the window shows of a still picture is drawn again and again: it is stretched once, but not for
    // the first frame, which is to show at once.
    const bool stretches = frame.w != area.w || frame.h != area.h;
    if (repaint_ == Repaint::damaged && !drawsWhole_ && stretches && scaleMode_ == SDL_ScaleModeNearest &&
        decoded->isOpaque && image.opacity >= 1) {
        if (SDL_Texture* copy = images_.stretched(image.file, frame, {area.w, area.h})) {
            SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(&target_, copy, nullptr, &area);
            return;
        }
    }

    SDL_Texture* texture = images_.texture(image.file);
    if (texture == nullptr) return;
    SDL_SetTextureScaleMode(texture, scaleMode_);
    SDL_SetTextureBlendMode(texture, blendMode(decoded->isOpaque && image.opacity >= 1));
    SDL_SetTextureAlphaMod(texture, toByte(image.opacity));
    SDL_RenderCopy(&target_, texture, &frame, &area);
}

void Renderer::paint(const engine::DrawText& text, const View& view) {
    SDL_Rect clip = text.clip ? view.edgesOf(*text.clip) : screenPixels_;
    if (!font_ || SDL_IntersectRect(&clip, &screenPixels_, &clip) == SDL_FALSE) return;

    if (SDL_IntersectRect(&clip, &clip_, &clip) == SDL_FALSE) return;
    SDL_RenderSetClipRect(&target_, &clip);
    font_->draw(text.text, view.pixelOf(text.topLeft), text.fontSize * view.scale,
                toSdl(text.color, text.opacity));
    SDL_RenderSetClipRect(&target_, &clip_);
}

}  // namespace host
