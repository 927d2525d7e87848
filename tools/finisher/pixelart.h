#pragma once

#include <cstdint>

#include "color.h"
#include "grid.h"

namespace finisher {

/// A render has this many samples across each pixel of the drawing, and as many down.
constexpr int samplesPerPixel = 3;

/// Turns a shot's two renders into a drawing: hard edges, inked outlines, flat areas of the palette's
/// colors, and a seam of dither where one shades into the next.
Grid<std::uint8_t> drawPixelArt(const Grid<LinearRgb>& light, const Grid<LinearRgb>& depth,
                                const Palette& palette);

}  // namespace finisher
