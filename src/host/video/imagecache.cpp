/*
 * Decodes the picture files that a draw list names into SDL textures and keeps, with each opaque
 * one, copies of its parts stretched to the size they are shown at. prepare() comes first for a
 * list, as the other methods look up only what it has left in images_. stretched() makes the
 * copies, differences() compares two that are there already, and texture() decodes a sheet again
 * after it was let go. The cache owns all it hands out: a pointer lasts until prepare() drops the
 * image, and one to a copy or to its differences also ends when another size is asked for.
 */
#include "host/video/imagecache.h"

#include <algorithm>
#include <cstring>
#include <optional>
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
    // A streaming texture can be locked, which stretched() and differences() count on later to get
    // at the pixels.
    TextureHandle texture(
        SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_STREAMING, source.w, source.h));
    SDL_Surface* pixels = nullptr;
    if (!texture || SDL_LockTextureToSurface(texture.get(), nullptr, &pixels) != 0) return nullptr;
    // Without blending, the blit writes the source's alpha as it is instead of mixing the picture
    // with what the new texture holds. The blit also turns palette indices into colours.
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
    // Four bytes to a pixel is also what differingTiles() counts on. Window formats with a palette
    // or a FOURCC code fall back to trueColor.
    const bool isPlain = SDL_BYTESPERPIXEL(format) == 4 && !SDL_ISPIXELFORMAT_INDEXED(format) &&
                         !SDL_ISPIXELFORMAT_FOURCC(format);
    return isPlain ? format : Uint32{trueColor};
}

std::array<int, 4> keyOf(SDL_Rect part) {
    return {part.x, part.y, part.w, part.h};
}

/// The tiles of two pictures of one size and format where any pixel differs, as rectangles: tiles side by
/// side in a band of rows make one, and so do those of bands one under another that span the same columns.
std::vector<SDL_Rect> differingTiles(const Uint8* first, const Uint8* second, int pitch, SDL_Point size) {
    // At 40 by 20 pixels the tiles are 16, 16 and 8 wide, and the two bands 16 and 4 high. If the
    // first two tiles differ in both bands, each band yields one run 32 wide, and the second run
    // lengthens the first to {0, 0, 32, 20}.
    constexpr int side = 16;
    constexpr int bytesPerPixel = 4;
    std::vector<SDL_Rect> found;
    for (int top = 0; top < size.y; top += side) {
        const int height = std::min(side, size.y - top);
        std::vector<SDL_Rect> band;
        for (int left = 0; left < size.x; left += side) {
            const int width = std::min(side, size.x - left);
            bool differs = false;
            // The first row that differs settles the tile. Comparing width * bytesPerPixel from
            // the tile's start leaves out the padding that the pitch may add after a row.
            for (int y = top; y < top + height && !differs; ++y) {
                const std::size_t start = static_cast<std::size_t>(y) * pitch + left * bytesPerPixel;
                differs = std::memcmp(first + start, second + start, width * bytesPerPixel) != 0;
            }
            if (!differs) continue;
            if (!band.empty() && band.back().x + band.back().w == left) {
                band.back().w += width;
            } else {
                band.push_back({left, top, width, height});
            }
        }
        // Runs join those above only once the band is complete, because until then a run may still
        // grow wider and no longer span the same columns.
        for (const SDL_Rect& run : band) {
            const auto above = std::find_if(found.begin(), found.end(), [&](const SDL_Rect& made) {
                return made.x == run.x && made.w == run.w && made.y + made.h == top;
            });
            if (above != found.end()) {
                above->h += height;
            } else {
                found.push_back(run);
            }
        }
    }
    return found;
}

}  // namespace

ImageCache::ImageCache(SDL_Renderer& renderer, std::filesystem::path dataFolder)
    : renderer_(renderer), dataFolder_(std::move(dataFolder)), opaqueFormat_(opaqueFormatFor(renderer)) {}

void ImageCache::prepare(const engine::DrawList& list) {
    std::set<std::string> named;
    for (const auto& command : list.commands) {
        if (const auto* image = std::get_if<engine::DrawImage>(&command)) named.insert(image->file);
    }
    // The stretched copies and differences of an image go with it, so one that comes back in a
    // later list starts anew.
    std::erase_if(images_, [&](const auto& entry) { return !named.contains(entry.first); });
    for (const auto& file : named) {
        // A file that failed to load stays in brokenFiles_, so it is neither read nor reported
        // again with every list.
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
    // Copies of one size are kept at a time. Differences are measured in the copies' pixels, so
    // they have to go together with them.
    if (image.stretchedSize.x != size.x || image.stretchedSize.y != size.y) {
        image.stretched.clear();  // The window has another size.
        image.differences.clear();
        image.stretchedSize = size;
    }
    const std::array<int, 4> key = keyOf(part);
    if (const auto made = image.stretched.find(key); made != image.stretched.end()) return made->second.get();

    // This may decode the file again, for instance when the size changed after the sheet was let
    // go.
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
    // The surface borrows the sheet's locked pixels without a copy, so the sheet must stay locked
    // until the blit is done.
    const SurfaceHandle source(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 0, pitch, format));
    bool isMade = false;
    if (source && SDL_LockTextureToSurface(texture.get(), nullptr, &target) == 0) {
        SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
        SDL_Rect whole{0, 0, size.x, size.y};
        isMade = SDL_BlitScaled(source.get(), &part, target, &whole) == 0;
        SDL_UnlockTexture(texture.get());
    }
    // The sheet is unlocked whether or not the blit worked, before any return, because paint() may
    // go on to draw from it directly.
    SDL_UnlockTexture(sheet);
    if (!isMade) return nullptr;
    SDL_Texture* made = image.stretched.emplace(key, std::move(texture)).first->second.get();

    // A sheet's frames lie side by side over its whole height.
    int covered = 0;
    // The widths of parts as high as the sheet are added up. For a sheet 128 wide with frames of
    // 32, the sum is 32, 64 and 96 after the first three copies, and the fourth brings it to 128,
    // which lets the sheet go.
    for (const auto& [where, copy] : image.stretched)
        covered += where[1] == 0 && where[3] == height ? where[2] : width;
    if (covered == width) image.texture.reset();
    return made;
}

const std::vector<SDL_Rect>* ImageCache::differences(const std::string& file, SDL_Rect from, SDL_Rect to,
                                                     SDL_Point size) {
    const auto found = images_.find(file);
    if (found == images_.end()) return nullptr;
    Image& image = found->second;
    // Copies of another size are left alone here; it is stretched() that replaces them.
    if (image.stretchedSize.x != size.x || image.stretchedSize.y != size.y) return nullptr;
    const auto key = std::pair(keyOf(from), keyOf(to));
    // The key is an ordered pair, so going from one frame to another and going back are stored
    // apart. An empty list is a valid result, which says that the copies are equal, while null
    // says that nothing is known.
    if (const auto known = image.differences.find(key); known != image.differences.end())
        return &known->second;
    const auto first = image.stretched.find(key.first);
    const auto second = image.stretched.find(key.second);
    if (first == image.stretched.end() || second == image.stretched.end()) return nullptr;

    Uint32 format = 0;
    SDL_QueryTexture(first->second.get(), &format, nullptr, nullptr, nullptr);
    if (SDL_BYTESPERPIXEL(format) != 4) return nullptr;
    void* firstPixels = nullptr;
    void* secondPixels = nullptr;
    int firstPitch = 0;
    int secondPitch = 0;
    if (SDL_LockTexture(first->second.get(), nullptr, &firstPixels, &firstPitch) != 0) return nullptr;
    // Stays unset when the second lock fails or the pitches differ, so that this is not stored as
    // a pair without differences. Both unlocks come before the return.
    std::optional<std::vector<SDL_Rect>> tiles;
    if (SDL_LockTexture(second->second.get(), nullptr, &secondPixels, &secondPitch) == 0) {
        if (firstPitch == secondPitch) {
            tiles = differingTiles(static_cast<const Uint8*>(firstPixels),
                                   static_cast<const Uint8*>(secondPixels), firstPitch, size);
        }
        SDL_UnlockTexture(second->second.get());
    }
    SDL_UnlockTexture(first->second.get());
    if (!tiles) return nullptr;
    return &image.differences.emplace(key, std::move(*tiles)).first->second;
}

TextureHandle ImageCache::decode(const std::string& file, bool& isOpaque) const {
    const Picture picture = readPng(dataFolder_ / system::pathFromUtf8(file));
    isOpaque = picture.isOpaque;
    // Only an opaque picture may take the window's format, which need not have an alpha channel.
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
        // The image is stored only after decoding has succeeded, so find() gives null for a broken
        // file and the renderer can paint something in its place.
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
            // If this fails, the texture stays null and the file is not put in brokenFiles_, so
            // the next call tries again.
            image.texture = decode(file, image.isOpaque);
        } catch (const std::runtime_error& error) {
            printErrorLine(error.what());  // The file has changed since it was read.
        }
    }
    return image.texture.get();
}

}  // namespace host
