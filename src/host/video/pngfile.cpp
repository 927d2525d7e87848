#include "host/video/pngfile.h"

#include <png.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace host {
namespace {

/// Keeps a damaged header from claiming all memory.
constexpr png_uint_32 longestSide = 8192;

}  // namespace

Picture readPng(const std::filesystem::path& file) {
    const auto failure = [&](const std::string& cause) {
        return std::runtime_error("Cannot show " + file.string() + ": " + cause);
    };
    png_image image{.version = PNG_IMAGE_VERSION};
    const Handle<png_image, png_image_free> release(&image);
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) throw failure(image.message);
    if (image.width > longestSide || image.height > longestSide) throw failure("it is too large");

    // A palette is kept, as SDL applies it much faster than libpng does.
    const bool hasPalette = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    const bool isOpaque = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                         static_cast<int>(image.height), 0,
                                                         hasPalette ? SDL_PIXELFORMAT_INDEX8 : trueColor));
    if (!surface) throw failure(SDL_GetError());

    std::array<SDL_Color, 256> palette{};
    image.format = hasPalette ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_BGRA;
    if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, palette.data()) == 0) {
        throw failure(image.message);
    }
    if (hasPalette) SDL_SetPaletteColors(surface->format->palette, palette.data(), 0, int{palette.size()});
    return {std::move(surface), isOpaque};
}

void writePng(const SDL_Surface& surface, const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(surface.w),
                    .height = static_cast<png_uint_32>(surface.h),
                    .format = PNG_FORMAT_BGRA};
    if (png_image_write_to_file(&image, file.c_str(), 0, surface.pixels, surface.pitch, nullptr) == 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + image.message);
    }
}

}  // namespace host
