/*
 * Reads the two inputs, a palette and a 16-bit PPM render, and writes the PNG pictures. Both
 * writers go through writeMapped(), which stores each cell as an index into a color table.
 * Failures become a std::runtime_error that starts with the path.
 */
#include "files.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace finisher {
namespace {

/// `colors` holds `count` entries in the libpng format `format`.
void writeMapped(const std::string& path, const Grid<std::uint8_t>& indices, png_uint_32 format,
                 const void* colors, std::size_t count) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = indices.width();
    image.height = indices.height();
    image.format = format;
    image.colormap_entries = static_cast<png_uint_32>(count);
    if (png_image_write_to_file(&image, path.c_str(), 0, indices.data(), 0, colors) == 0) {
        throw std::runtime_error(path + ": " + image.message);
    }
}

// Skips whitespace and comment lines first, since a PPM header may hold them between numbers.
// Gives 0 if no number follows.
int readHeaderNumber(std::istream& file) {
    while ((file >> std::ws).peek() == '#') file.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    int number = 0;
    file >> number;
    return number;
}

}  // namespace

Palette readPalette(const std::string& path) {
    std::vector<Srgb> colors;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // The line must begin with "#declare", one word and "= srgb <". The word is skipped and
        // not counted, hence 3. A color's index is its place among the matching lines.
        Srgb color{};
        if (std::sscanf(line.c_str(), "#declare %*s = srgb <%hhu,%hhu,%hhu", &color[0], &color[1],
                        &color[2]) == 3) {
            colors.push_back(color);
        }
    }
    if (colors.empty()) throw std::runtime_error(path + ": no colors");
    return Palette(colors);
}

Grid<LinearRgb> readRender(const std::string& path) {
    constexpr int fullScale = 65535;
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    file >> magic;
    const int width = readHeaderNumber(file);
    const int height = readHeaderNumber(file);
    if (magic != "P6" || readHeaderNumber(file) != fullScale)
        throw std::runtime_error(path + ": no 16-bit PPM");
    // Exactly one whitespace byte parts the header from the samples. Skipping more could eat
    // samples that look like whitespace.
    file.ignore();

    const auto readChannel = [&file] {
        // The high byte comes first and needs its own statement, as the operands of + have no
        // fixed order. Bytes 128 and 0 give 32768 / 65535, about 0.5.
        const int high = file.get();
        return (high * 256.0 + file.get()) / fullScale;
    };
    Grid<LinearRgb> render(width, height, [&](int, int) {
        // Braces evaluate from left to right, and Grid fills row by row, which is the order of the
        // file.
        return LinearRgb{readChannel(), readChannel(), readChannel()};
    });
    if (!file) throw std::runtime_error(path + ": cut short");
    return render;
}

void writeIndexedPng(const std::string& path, const Grid<std::uint8_t>& picture, const Palette& palette) {
    writeMapped(path, picture, PNG_FORMAT_RGB_COLORMAP, palette.colors().data(), palette.colors().size());
}

void writeShadePng(const std::string& path, const Grid<std::uint8_t>& opacity) {
    std::vector<std::array<std::uint8_t, 4>> shades;
    // Entry n has opacity n, so the opacity grid serves as the indices unchanged.
    for (int alpha = 0; alpha < 256; ++alpha) shades.push_back({0, 0, 0, static_cast<std::uint8_t>(alpha)});
    writeMapped(path, opacity, PNG_FORMAT_RGBA_COLORMAP, shades.data(), shades.size());
}

}  // namespace finisher
