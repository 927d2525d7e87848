#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/graphics.h"
#include "host/sdl.h"

namespace host {

struct Image {
    TextureHandle texture;
    bool isOpaque = true;
};

/// The decoded images of the list that is being drawn, for one renderer.
class ImageCache {
public:
    ImageCache(SDL_Renderer& renderer, std::filesystem::path dataFolder);

    /// Frees the images that the list does not name, and decodes those that are new in it.
    void prepare(const engine::DrawList& list);

    /// An image of the prepared list, or null if its file cannot be read.
    [[nodiscard]] const Image* find(const std::string& file) const;

private:
    void load(const std::string& file);

    SDL_Renderer& renderer_;
    std::filesystem::path dataFolder_;
    std::map<std::string, Image> images_;
    std::set<std::string> brokenFiles_;
};

}  // namespace host
