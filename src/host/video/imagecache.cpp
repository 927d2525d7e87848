#include "host/video/imagecache.h"

#include <stdexcept>
#include <string_view>
#include <utility>
#include <variant>

#include "host/console.h"
#include "host/system.h"
#include "host/video/pngfile.h"

namespace host {
namespace {

/// Converts straight into the texture, where SDL_CreateTextureFromSurface() goes through a second copy.
TextureHandle createTexture(SDL_Renderer& renderer, SDL_Surface& source, Uint32 format) {
    TextureHandle texture(
        SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_STREAMING, source.w, source.h));
    SDL_Surface* pixels = nullptr;
    if (!texture || SDL_LockTextureToSurface(texture.get(), nullptr, &pixels) != 0) return nullptr;
    SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&source, nullptr, pixels, nullptr);
    SDL_UnlockTexture(texture.get());
    return texture;
}

/// The format of the window's pixels, if its renderer draws on them in software. An opaque picture of the
/// same format is stretched onto them row by row, where any other goes through a conversion pixel by pixel.
Uint32 opaqueFormatFor(SDL_Renderer& renderer) {
    SDL_Window* window = SDL_RenderGetWindow(&renderer);
    SDL_RendererInfo info{};
    if (window == nullptr || SDL_GetRendererInfo(&renderer, &info) != 0 ||
        std::string_view(info.name) != "software")
        return trueColor;
    const Uint32 format = SDL_GetWindowPixelFormat(window);
    const bool isPlain = SDL_BYTESPERPIXEL(format) == 4 && !SDL_ISPIXELFORMAT_INDEXED(format) &&
                         !SDL_ISPIXELFORMAT_FOURCC(format);
    return isPlain ? format : Uint32{trueColor};
}

}  // namespace

ImageCache::ImageCache(SDL_Renderer& renderer, std::filesystem::path dataFolder)
    : renderer_(renderer), dataFolder_(std::move(dataFolder)), opaqueFormat_(opaqueFormatFor(renderer)) {}

void ImageCache::prepare(const engine::DrawList& list) {
    std::set<std::string> named;
    for (const auto& command : list.commands) {
        if (const auto* image = std::get_if<engine::DrawImage>(&command)) named.insert(image->file);
    }
    std::erase_if(images_, [&](const auto& entry) { return !named.contains(entry.first); });
    for (const auto& file : named) {
        if (!images_.contains(file) && !brokenFiles_.contains(file)) load(file);
    }
}

const Image* ImageCache::find(const std::string& file) const {
    const auto found = images_.find(file);
    return found == images_.end() ? nullptr : &found->second;
}

SDL_Texture* ImageCache::stretched(const std::string& file, SDL_Rect part, SDL_Point size) {
    const auto found = images_.find(file);
    if (found == images_.end() || !found->second.isOpaque) return nullptr;
    Image& image = found->second;
    if (image.stretchedSize.x != size.x || image.stretchedSize.y != size.y) {
        image.stretched.clear();  // The window has another size.
        image.stretchedSize = size;
    }
    const std::array<int, 4> key{part.x, part.y, part.w, part.h};
    if (const auto made = image.stretched.find(key); made != image.stretched.end()) return made->second.get();

    SDL_Texture* sheet = texture(file);
    if (sheet == nullptr) return nullptr;
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(sheet, &format, nullptr, &width, &height);
    TextureHandle texture(SDL_CreateTexture(&renderer_, format, SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Surface* target = nullptr;
    if (!texture || SDL_LockTexture(sheet, nullptr, &pixels, &pitch) != 0) return nullptr;
    const SurfaceHandle source(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 0, pitch, format));
    bool isMade = false;
    if (source && SDL_LockTextureToSurface(texture.get(), nullptr, &target) == 0) {
        SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
        SDL_Rect whole{0, 0, size.x, size.y};
        isMade = SDL_BlitScaled(source.get(), &part, target, &whole) == 0;
        SDL_UnlockTexture(texture.get());
    }
    SDL_UnlockTexture(sheet);
    if (!isMade) return nullptr;
    SDL_Texture* made = image.stretched.emplace(key, std::move(texture)).first->second.get();

    // A sheet's frames lie side by side over its whole height.
    int covered = 0;
    for (const auto& [where, copy] : image.stretched)
        covered += where[1] == 0 && where[3] == height ? where[2] : width;
    if (covered == width) image.texture.reset();
    return made;
}

TextureHandle ImageCache::decode(const std::string& file, bool& isOpaque) const {
    const Picture picture = readPng(dataFolder_ / system::pathFromUtf8(file));
    isOpaque = picture.isOpaque;
    TextureHandle texture =
        createTexture(renderer_, *picture.surface, picture.isOpaque ? opaqueFormat_ : Uint32{trueColor});
    if (!texture) throw sdlError("Cannot show " + file);
    return texture;
}

void ImageCache::load(const std::string& file) {
    try {
        Image image;
        image.texture = decode(file, image.isOpaque);
        SDL_QueryTexture(image.texture.get(), nullptr, nullptr, &image.size.x, &image.size.y);
        images_.emplace(file, std::move(image));
    } catch (const std::runtime_error& error) {
        brokenFiles_.insert(file);
        printErrorLine(error.what());
    }
}

SDL_Texture* ImageCache::texture(const std::string& file) {
    const auto found = images_.find(file);
    if (found == images_.end()) return nullptr;
    Image& image = found->second;
    if (!image.texture) {
        try {
            image.texture = decode(file, image.isOpaque);
        } catch (const std::runtime_error& error) {
            printErrorLine(error.what());  // The file has changed since it was read.
        }
    }
    return image.texture.get();
}

}  // namespace host
