#pragma once

#include <filesystem>

#include "host/sdl.h"

namespace host {

/// The format of the surfaces that are written, and of those read from a file that has no palette.
constexpr SDL_PixelFormatEnum trueColor = SDL_PIXELFORMAT_BGRA32;

struct Picture {
    SurfaceHandle surface;
    bool isOpaque = true;
};

// Both throw a std::runtime_error that names the file and the cause.

[[nodiscard]] Picture readPng(const std::filesystem::path& file);
void writePng(const SDL_Surface& surface, const std::filesystem::path& file);

}  // namespace host
