/*
 * Draws with the same Renderer class as the window, but onto a surface in memory through SDL's
 * software renderer. The drawing and measuring calls go straight to that renderer, and `savePng`
 * hands the surface beneath it to the PNG writer.
 */
#include "host/offscreen.h"

#include "host/sdl.h"
#include "host/video/pngfile.h"
#include "host/video/renderer.h"

namespace host {
namespace {

SurfaceHandle createSurface(engine::Size pixels) {
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, rounded(pixels.width), rounded(pixels.height), 0, trueColor));
    if (!surface) throw sdlError("Cannot make a screen in memory");
    return surface;
}

RendererHandle createTarget(SDL_Surface& surface) {
    RendererHandle target(SDL_CreateSoftwareRenderer(&surface));
    if (!target) throw sdlError("Cannot draw in memory");
    return target;
}

}  // namespace

struct OffscreenGraphics::Parts {
    Parts(const std::filesystem::path& dataFolder, engine::Size pixels)
        : surface(createSurface(pixels)),
          target(createTarget(*surface)),
          renderer(*target, dataFolder, pixels) {}

    // The order matters: each member is built on the one before it, and destruction runs the other
    // way, so the renderer goes before its target, and the target before the surface that it draws
    // on.
    SurfaceHandle surface;
    RendererHandle target;
    Renderer renderer;
};

OffscreenGraphics::OffscreenGraphics(const std::filesystem::path& dataFolder, engine::Size pixels)
    : parts_(std::make_unique<Parts>(dataFolder, pixels)) {}

// Defined here because the unique_ptr can only delete `Parts` where that type is complete.
OffscreenGraphics::~OffscreenGraphics() = default;

void OffscreenGraphics::setTextureFilter(engine::TextureFilter filter) {
    parts_->renderer.setTextureFilter(filter);
}

void OffscreenGraphics::setFont(std::string_view font) {
    parts_->renderer.setFont(font);
}

double OffscreenGraphics::textWidth(std::string_view text, double fontSize) const {
    return parts_->renderer.textWidth(text, fontSize);
}

void OffscreenGraphics::draw(const engine::DrawList& list) {
    parts_->renderer.draw(list);
}

void OffscreenGraphics::savePng(const std::filesystem::path& file) const {
    writePng(*parts_->surface, file);
}

}  // namespace host
