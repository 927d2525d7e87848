#pragma once

#include <cstdint>
#include <string>

#include "color.h"
#include "grid.h"

// All of these throw std::runtime_error when the file cannot be read or written.
namespace finisher {

/// Takes every "srgb <red, green, blue>" of a POV-Ray source.
Palette readPalette(const std::string& path);

/// Reads a linear PPM file of 16 bits a channel.
Grid<LinearRgb> readRender(const std::string& path);

void writeIndexedPng(const std::string& path, const Grid<std::uint8_t>& picture, const Palette& palette);

/// Writes black whose opacity is `opacity`.
void writeShadePng(const std::string& path, const Grid<std::uint8_t>& opacity);

}  // namespace finisher
