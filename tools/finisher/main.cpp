// The last step of making a picture: reduces each frame's renders to pixel art, doubles the pixels and
// joins the frames side by side.

#include <exception>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "files.h"
#include "pixelart.h"

namespace finisher {
namespace {

using Picture = Grid<std::uint8_t>;

Picture joinDoubled(const std::vector<Picture>& frames) {
    const int frameWidth = frames.front().width() * 2;
    return {frameWidth * static_cast<int>(frames.size()), frames.front().height() * 2,
            [&](int x, int y) { return frames[x / frameWidth](x % frameWidth / 2, y / 2); }};
}

void finish(const std::string& output, const Palette& palette, std::span<const std::string> renders) {
    std::vector<Picture> frames;
    for (; !renders.empty(); renders = renders.subspan(2)) {
        frames.push_back(drawPixelArt(readRender(renders[0]), readRender(renders[1]), palette));
    }
    writeIndexedPng(output, joinDoubled(frames), palette);
}

/// The shade into which the log sinks at the bottom of the screen.
Picture gradient() {
    constexpr int height = 64;
    return {450, height,
            [](int, int y) { return static_cast<std::uint8_t>(std::min(255, y * 340 / height)); }};
}

}  // namespace
}  // namespace finisher

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[1] == "--gradient") {
        finisher::writeShadePng(arguments[0], finisher::gradient());
    } else if (arguments.size() >= 4 && arguments.size() % 2 == 0) {
        finisher::finish(arguments[0], finisher::readPalette(arguments[1]), std::span(arguments).subspan(2));
    } else {
        std::cerr << "usage: finisher OUT.png PALETTE LIGHT.ppm DEPTH.ppm [LIGHT.ppm DEPTH.ppm ...]\n"
                     "       finisher OUT.png --gradient\n";
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
