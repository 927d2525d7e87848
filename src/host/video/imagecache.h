#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics.h"
#include "host/sdl.h"

namespace host {

struct Image {
    TextureHandle
        texture;  ///< Null once every frame of a sheet has been stretched: see ImageCache::texture().
    bool isOpaque = true;
    SDL_Point size{};
    /// Parts of an opaque image already stretched to the size they are shown at, by where they are in it.
    std::map<std::array<int, 4>, TextureHandle> stretched;
    SDL_Point stretchedSize{};
    /// Where two stretched parts differ, by the pair of parts.
    std::map<std::pair<std::array<int, 4>, std::array<int, 4>>, std::vector<SDL_Rect>> differences;
};

/// The decoded images of the list that is being drawn, for one renderer.
class ImageCache {
public:
    ImageCache(SDL_Renderer& renderer, std::filesystem::path dataFolder);

    /// Frees the images that the list does not name, and decodes those that are new in it.
    void prepare(const engine::DrawList& list);

    /// An image of the prepared list, or null if its file cannot be read.
    [[nodiscard]] const Image* find(const std::string& file) const;

    /// The texture of an image that find() gives, decoded again if it was let go.
    [[nodiscard]] SDL_Texture* texture(const std::string& file);

    /// A part of an opaque image of the prepared list stretched to `size` without smoothing, made the first
    /// time it is asked for; or null if it cannot be made. Copied as it is, it shows the same pixels as the
    /// part itself stretched, for less work. Once the parts cover the whole image, the image itself is let
    /// go, as it takes as much memory again.
    [[nodiscard]] SDL_Texture* stretched(const std::string& file, SDL_Rect part, SDL_Point size);

    /// Where the stretched copies of two parts of an image, made by stretched() at `size`, differ: a few
    /// rectangles in the copies' pixels. Null unless both copies have been made.
    [[nodiscard]] const std::vector<SDL_Rect>* differences(const std::string& file, SDL_Rect from,
                                                           SDL_Rect to, SDL_Point size);

private:
    void load(const std::string& file);
    [[nodiscard]] TextureHandle decode(const std::string& file, bool& isOpaque) const;

    SDL_Renderer& renderer_;
    std::filesystem::path dataFolder_;
    std::map<std::string, Image> images_;
    std::set<std::string> brokenFiles_;
    Uint32 opaqueFormat_;  ///< Of the textures of opaque pictures.
};

}  // namespace host
