/*
 * Turns sRGB bytes into linear light and then Oklab, where distances roughly follow what the eye
 * sees, and finds the palette colour nearest a given one. The palette converts its colours once,
 * in the constructor, and perceived_ keeps the order of colors_, so one index serves both.
 */
#include "color.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

namespace finisher {
namespace {

/// A wrong hue spoils a ramp more than a wrong lightness does.
constexpr double hueWeight = 1.5;

double toLinear(std::uint8_t channel) {
    const double value = channel / 255.0;
    // The sRGB curve is straight near black: channel 10 (0.039) is divided, giving 0.003, while 11
    // (0.043) takes the power.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

Oklab toOklab(LinearRgb color) {
    const auto [red, green, blue] = color;
    // The weights in each of these three rows add up to 1, so white gives l = m = s = 1, hence
    // lightness 1 and no a or b.
    const double l = std::cbrt(0.4122214708 * red + 0.5363325363 * green + 0.0514459929 * blue);
    const double m = std::cbrt(0.2119034982 * red + 0.6806995451 * green + 0.1073969566 * blue);
    const double s = std::cbrt(0.0883024619 * red + 0.2817188376 * green + 0.6299787005 * blue);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

double dot(Oklab first, Oklab second) {
    return first.lightness * second.lightness + first.a * second.a + first.b * second.b;
}

double length(Oklab difference) {
    return std::sqrt(dot(difference, difference));
}

Oklab mix(Oklab from, Oklab to, double share) {
    // The share is not clamped: 0 gives `from`, 0.5 the midpoint, and values outside 0 to 1
    // overshoot.
    return from + (to - from) * share;
}

Palette::Palette(std::vector<Srgb> colors) : colors_(std::move(colors)) {
    for (const auto [red, green, blue] : colors_) {
        perceived_.push_back(toOklab({toLinear(red), toLinear(green), toLinear(blue)}));
    }
}

double Palette::error(std::size_t index, Oklab color) const {
    const Oklab difference = perceived_[index] - color;
    return length({difference.lightness, difference.a * hueWeight, difference.b * hueWeight});
}

std::uint8_t Palette::nearest(Oklab color) const {
    const auto indices = std::views::iota(std::size_t{0}, colors_.size());
    // On a tie the lower index wins. The palette must hold 1 to 256 colours, for the index to
    // exist and fit a byte.
    return static_cast<std::uint8_t>(
        std::ranges::min(indices, {}, [&](auto index) { return error(index, color); }));
}

}  // namespace finisher
