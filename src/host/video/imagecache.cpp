#include "host/video/imagecache.h"

#include <stdexcept>
#include <utility>
#include <variant>

#include "host/console.h"
#include "host/system.h"
#include "host/video/pngfile.h"

namespace host {
namespace {

/// Converts straight into the texture, where SDL_CreateTextureFromSurface() goes through a second copy.
TextureHandle createTexture(SDL_Renderer& renderer, SDL_Surface& source) {
    TextureHandle texture(
        SDL_CreateTexture(&renderer, trueColor, SDL_TEXTUREACCESS_STREAMING, source.w, source.h));
    SDL_Surface* pixels = nullptr;
    if (!texture || SDL_LockTextureToSurface(texture.get(), nullptr, &pixels) != 0) return nullptr;
    SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&source, nullptr, pixels, nullptr);
    SDL_UnlockTexture(texture.get());
    return texture;
}

}  // namespace

ImageCache::ImageCache(SDL_Renderer& renderer, std::filesystem::path dataFolder)
    : renderer_(renderer), dataFolder_(std::move(dataFolder)) {}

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

void ImageCache::load(const std::string& file) {
    try {
        const Picture picture = readPng(dataFolder_ / system::pathFromUtf8(file));
        TextureHandle texture = createTexture(renderer_, *picture.surface);
        if (!texture) throw sdlError("Cannot show " + file);
        images_.emplace(file, Image{std::move(texture), picture.isOpaque});
    } catch (const std::runtime_error& error) {
        brokenFiles_.insert(file);
        printErrorLine(error.what());
    }
}

}  // namespace host
