/*
 * Draws lists of commands on an SDL renderer and, with Repaint::damaged, redraws only what has
 * changed since the list before. draw() has the images prepared, lets findDamage() compare the
 * list with shown_, then clears each damaged part, paints the commands that reach it and presents
 * the result. The members set at the start of a draw, such as screenPixels_, drawsWhole_ and
 * clip_, are read by the paint() methods and pixelsOf(), so their order matters. Images come from
 * the cache, whose stretched copies serve both to paint sprites and to find what differs between
 * two frames.
 */
#include "host/video/renderer.h"

#include <algorithm>
#include <string>
#include <variant>

#include "host/system.h"

namespace host {
namespace {

// The clamp keeps the product within a byte, so 1.2 gives 255; 0.5 gives 127.5, which rounds to
// 128.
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
    // Linear filtering also rules out the stretched copies and the comparison of frames, which
    // both require nearest.
    scaleMode_ = filter == engine::TextureFilter::nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

void Renderer::setFont(std::string_view font) {
    font_.emplace(target_, dataFolder_ / system::pathFromUtf8(std::string(font) + ".otf"));
}

double Renderer::textWidth(std::string_view text, double fontSize) const {
    return font_ ? font_->width(text, fontSize) : 0;
}

void Renderer::draw(const engine::DrawList& list) {
    // Comes before findDamage(), which asks the cache for the differences between frames, and
    // before any painting.
    images_.prepare(list);

    SDL_Point targetSize{};
    SDL_GetRendererOutputSize(&target_, &targetSize.x, &targetSize.y);
    const View screen = View::fitting(screenSize_, targetSize);
    // Must be set before pixelsOf() is called, as unclipped text is taken to reach to the right
    // edge of this area.
    screenPixels_ = screen.edgesOf({0, 0, screenSize_.width, screenSize_.height});
    const View content = screen.from(list.origin);

    findDamage(list, targetSize);
    // Damage that happens to cover the whole target counts as whole too, however it was found.
    // With no damage at all the loop below does nothing.
    const bool isWhole = damage_.size() == 1 && damage_[0].w == targetSize.x && damage_[0].h == targetSize.y;
    drawsWhole_ = isWhole;
    reaches_.clear();
    if (!isWhole) {
        // Has one entry per command in the list's order, as the loop below uses the same index for
        // both.
        for (const auto& command : list.commands) reaches_.push_back(pixelsOf(command, content));
    }
    for (const SDL_Rect& damage : damage_) {
        SDL_SetRenderDrawColor(&target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_NONE);
        if (isWhole) {
            SDL_RenderSetClipRect(&target_, nullptr);
            SDL_RenderClear(&target_);
            clip_ = screenPixels_;
        } else {
            // The clip left from the part before would cut off this fill.
            SDL_RenderSetClipRect(&target_, nullptr);
            SDL_RenderFillRect(&target_, &damage);
            // A part that lies wholly in the bars is done once it is black.
            if (SDL_IntersectRect(&damage, &screenPixels_, &clip_) == SDL_FALSE) continue;
        }
        SDL_RenderSetClipRect(&target_, &clip_);
        for (std::size_t index = 0; index < list.commands.size(); ++index) {
            // What cannot reach the part that is drawn would only cost the renderer its time.
            if (!isWhole && SDL_HasIntersection(&reaches_[index], &clip_) == SDL_FALSE) continue;
            std::visit(
                [&](const auto& item) {
                    // Commands of zero opacity leave no mark. The visit picks the overload of
                    // paint() for the command's type.
                    if (item.opacity > 0) paint(item, content);
                },
                list.commands[index]);
        }
    }
    present(isWhole);
    // With Repaint::whole, shown_ stays empty, and so findDamage() returns the whole target every
    // time.
    if (repaint_ == Repaint::damaged) {
        shown_ = list;
        shownSize_ = targetSize;
    }
}

void Renderer::findDamage(const engine::DrawList& list, SDL_Point targetSize) {
    const SDL_Rect whole{0, 0, targetSize.x, targetSize.y};
    damage_.clear();
    // Another origin moves every command on the target, so comparing the commands themselves would
    // tell nothing.
    if (!shown_ || shownSize_.x != targetSize.x || shownSize_.y != targetSize.y ||
        shown_->origin != list.origin) {
        damage_.push_back(whole);
        return;
    }

    const View content = View::fitting(screenSize_, targetSize).from(list.origin);
    // What lies between the start and the end that the lists have in common has changed, and only that:
    // a caret that comes or goes moves no other command.
    const std::vector<engine::DrawCommand>& old = shown_->commands;
    const std::vector<engine::DrawCommand>& now = list.commands;
    // With A B C before and A X B C now, start is 1 and end is 2: nothing of the old list is left
    // between them, and X alone of the new one. The search from the back stops short of the common
    // start, so that no command counts twice: from A A to A, start is 1 and end is 0, which leaves
    // one old command as changed.
    const auto start = std::mismatch(old.begin(), old.end(), now.begin(), now.end()).first - old.begin();
    const auto end = std::mismatch(old.rbegin(), old.rend() - start, now.rbegin(), now.rend() - start).first -
                     old.rbegin();
    const auto changed = static_cast<std::ptrdiff_t>(old.size()) - start - end;
    if (changed == 1 && static_cast<std::ptrdiff_t>(now.size()) - start - end == 1 &&
        addFrameChange(old[start], now[start], content, whole))
        return;

    SDL_Rect damage{};
    const auto add = [&](const engine::DrawCommand& command) {
        const SDL_Rect pixels = pixelsOf(command, content);
        if (SDL_RectEmpty(&damage) == SDL_TRUE) {
            damage = pixels;
        } else {
            SDL_UnionRect(&damage, &pixels, &damage);
        }
    };
    // The old commands count as well, because what they covered has to be drawn afresh where they
    // are gone.
    std::for_each(old.begin() + start, old.end() - end, add);
    std::for_each(now.begin() + start, now.end() - end, add);
    SDL_Rect within{};
    // Equal lists leave the damage empty, and a change beyond the target does not meet it; in both
    // cases nothing is redrawn.
    if (SDL_IntersectRect(&damage, &whole, &within) == SDL_TRUE) damage_.push_back(within);
}

bool Renderer::addFrameChange(const engine::DrawCommand& before, const engine::DrawCommand& after,
                              const View& view, const SDL_Rect& whole) {
    // A sprite's next frame of an opaque sheet, shown from the stretched copies of both: only the pixels
    // where the copies differ change.
    const auto* old = std::get_if<engine::DrawImage>(&before);
    const auto* now = std::get_if<engine::DrawImage>(&after);
    // The area must be the same, as the differences say nothing of a sprite that has moved. Both
    // commands must be opaque, or what lies behind would show through.
    if (old == nullptr || now == nullptr || old->file != now->file || old->area != now->area ||
        old->opacity < 1 || now->opacity < 1 || !old->frame || !now->frame ||
        scaleMode_ != SDL_ScaleModeNearest)
        return false;
    const SDL_Rect area = view.boxOf(now->area);
    // The frame and the size are rounded just as paint() does it for stretched(), or the copies
    // would not be found under their keys. Until both frames have been painted from copies this
    // gives null, and the sprite's whole area is redrawn instead.
    const std::vector<SDL_Rect>* differences = images_.differences(
        now->file, View{}.edgesOf(*old->frame), View{}.edgesOf(*now->frame), {area.w, area.h});
    if (differences == nullptr) return false;
    for (const SDL_Rect& difference : *differences) {
        const SDL_Rect pixels{area.x + difference.x, area.y + difference.y, difference.w, difference.h};
        SDL_Rect within{};
        if (SDL_IntersectRect(&pixels, &whole, &within) == SDL_TRUE) damage_.push_back(within);
    }
    // True holds also when the frames are equal and no part was added; the caller must not fall
    // back to the whole area then.
    return true;
}

/// Where a command may leave its mark, with a margin for rounding, scaling and the letters' overhang. A line
/// of text that is not clipped may reach across the whole target.
SDL_Rect Renderer::pixelsOf(const engine::DrawCommand& command, const View& view) const {
    // Images are painted by boxOf(), which can lie a pixel off edgesOf(): from 0.4 with a width of
    // 1.2 at scale 1, the edges give pixels 0 to 2 and the box 1 to 2.
    constexpr int margin = 2;
    const auto* text = std::get_if<engine::DrawText>(&command);
    engine::Rect area{};
    if (text != nullptr) {
        // Text at 50 with a font size of 10 gets the band from 40 to 70, one size above its top
        // and two below. The width is of no account, as it is set further down.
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

void Renderer::present(bool isWhole) {
    SDL_Window* window = SDL_RenderGetWindow(&target_);
    if (repaint_ == Repaint::whole || isWhole || window == nullptr) {
        SDL_RenderPresent(&target_);
        return;
    }
    // The software renderer draws on the window's own surface; showing a part of it is enough.
    if (damage_.empty()) return;
    // SDL may hold drawing commands back in a queue, so they must be carried out before the
    // window's surface is shown.
    SDL_RenderFlush(&target_);
    SDL_UpdateWindowSurfaceRects(window, damage_.data(), static_cast<int>(damage_.size()));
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
        // A file that could not be read shows as a plain rectangle in the image's place, with the
        // colour that DrawRect has by default.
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
        // If no copy can be made, the image is drawn from the sheet below.
        if (SDL_Texture* copy = images_.stretched(image.file, frame, {area.w, area.h})) {
            SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(&target_, copy, nullptr, &area);
            return;
        }
    }

    SDL_Texture* texture = images_.texture(image.file);
    if (texture == nullptr) return;
    // A texture is shared by all commands that name its file and keeps its settings between calls,
    // so all three are set anew each time. Otherwise the opacity of one command would carry over
    // to the next.
    SDL_SetTextureScaleMode(texture, scaleMode_);
    SDL_SetTextureBlendMode(texture, blendMode(decoded->isOpaque && image.opacity >= 1));
    SDL_SetTextureAlphaMod(texture, toByte(image.opacity));
    SDL_RenderCopy(&target_, texture, &frame, &area);
}

void Renderer::paint(const engine::DrawText& text, const View& view) {
    // Text is held within the screen, so that letters do not run into the bars, and then within
    // the damaged part, as pixels outside it are not cleared in this pass.
    SDL_Rect clip = text.clip ? view.edgesOf(*text.clip) : screenPixels_;
    if (!font_ || SDL_IntersectRect(&clip, &screenPixels_, &clip) == SDL_FALSE) return;

    if (SDL_IntersectRect(&clip, &clip_, &clip) == SDL_FALSE) return;
    SDL_RenderSetClipRect(&target_, &clip);
    font_->draw(text.text, view.pixelOf(text.topLeft), text.fontSize * view.scale,
                toSdl(text.color, text.opacity));
    // Later commands rely on the clip of the damaged part being in force.
    SDL_RenderSetClipRect(&target_, &clip_);
}

}  // namespace host
