/*
 * Reads PNG files into SDL surfaces and writes surfaces to PNG files, through libpng's simplified
 * interface. Handles close the file and free libpng's state on the way out, also when an exception
 * is thrown.
 */
#include "host/video/pngfile.h"

#include <png.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "host/system.h"

namespace host {
namespace {

/// Keeps a damaged header from claiming all memory.
constexpr png_uint_32 longestSide = 8192;

// Drops the result of fclose(), which is of no interest after reading; writePng() closes the file
// itself to see it.
void closeFile(std::FILE* file) {
    std::fclose(file);
}

}  // namespace

Picture readPng(const std::filesystem::path& file) {
    const auto failure = [&](const std::string& cause) {
        return std::runtime_error("Cannot show " + system::utf8(file) + ": " + cause);
    };
    const Handle<std::FILE, closeFile> opened(system::openFile(file, "rb"));
    if (!opened) throw failure(std::generic_category().message(errno));
    png_image image{.version = PNG_IMAGE_VERSION};
    // Declared after the file's handle, so it is destroyed first and libpng lets go of its state
    // while the file is still open.
    const Handle<png_image, png_image_free> release(&image);
    if (png_image_begin_read_from_stdio(&image, opened.get()) == 0) throw failure(image.message);
    // The header alone has been read at this point, so the check comes before memory is taken for
    // the pixels. The largest picture let through, 8192 by 8192 at four bytes a pixel, takes 256
    // MiB.
    if (image.width > longestSide || image.height > longestSide) throw failure("it is too large");

    // A palette is kept, as SDL applies it much faster than libpng does.
    const bool hasPalette = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    // Both flags describe the file and must be taken before image.format is overwritten below with
    // the layout wanted from libpng.
    const bool isOpaque = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                         static_cast<int>(image.height), 0,
                                                         hasPalette ? SDL_PIXELFORMAT_INDEX8 : trueColor));
    if (!surface) throw failure(SDL_GetError());

    std::array<SDL_Color, 256> palette{};
    // Each layout matches its destination byte for byte: RGBA is the order of the members of
    // SDL_Color, and BGRA that of trueColor. The array has room for the 256 colours that an 8-bit
    // index can name.
    image.format = hasPalette ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_BGRA;
    if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, palette.data()) == 0) {
        throw failure(image.message);
    }
    if (hasPalette) SDL_SetPaletteColors(surface->format->palette, palette.data(), 0, int{palette.size()});
    return {std::move(surface), isOpaque};
}

void writePng(const SDL_Surface& surface, const std::filesystem::path& file) {
    // The pixels are passed on as BGRA without a conversion, so the surface must have the format
    // trueColor.
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(surface.w),
                    .height = static_cast<png_uint_32>(surface.h),
                    .format = PNG_FORMAT_BGRA};
    const auto failure = [&](const std::string& cause) {
        return std::runtime_error("Cannot write " + system::utf8(file) + ": " + cause);
    };
    Handle<std::FILE, closeFile> opened(system::openFile(file, "wb"));
    if (!opened) throw failure(std::generic_category().message(errno));
    if (png_image_write_to_stdio(&image, opened.get(), 0, surface.pixels, surface.pitch, nullptr) == 0) {
        throw failure(image.message);
    }
    // Buffered data may reach the disk only on closing, so a full disk can show up here first.
    // release() keeps the handle from closing the file a second time.
    if (std::fclose(opened.release()) != 0) throw failure(std::generic_category().message(errno));
}

}  // namespace host
