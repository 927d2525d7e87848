#include "pixelart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace finisher {
namespace {

struct Pixel {
    Oklab color;
    double nearness = 0;  ///< Pixels to the meter at this distance, which is linear across a plane.
};

struct Step {
    int x;
    int y;
};

constexpr std::array<Step, 4> neighbors{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

/// The inverse of the haze that art/kit/camera.inc lays over the depth pass.
double nearnessOf(LinearRgb depth) {
    constexpr double hazeScale = 0.1;
    return 1 / (-hazeScale * std::log(1 - std::clamp(depth[0], 1e-5, 1 - 1e-5)));
}

Pixel average(std::span<const Pixel> samples) {
    Pixel sum;
    for (const Pixel& sample : samples) sum = {sum.color + sample.color, sum.nearness + sample.nearness};
    const auto count = static_cast<double>(samples.size());
    return {sum.color * (1 / count), sum.nearness / count};
}

/// Where two colors meet in a pixel, a hand takes one of them. So does this, and keeps a trace of the other.
Pixel resolve(std::span<Pixel> samples) {
    constexpr double decisiveness = 0.7;
    const Oklab mean = average(samples).color;
    const auto fromMean = [mean](const Pixel& sample) { return length(sample.color - mean); };
    Oklab axis = std::ranges::max(samples, {}, fromMean).color - mean;
    if (axis.lightness < 0) axis = axis * -1;

    const auto light = std::ranges::stable_partition(
        samples, [&](const Pixel& sample) { return dot(sample.color - mean, axis) <= 0; });
    const auto dark = samples.first(samples.size() - light.size());
    // The dark side wins a near tie, which keeps eyes, wires and lettering.
    const bool isDark = dark.size() + 1 >= light.size();
    const std::span<Pixel> winners = isDark ? dark : std::span<Pixel>(light);

    const Oklab color = mix(mean, average(winners).color, decisiveness);
    std::ranges::sort(winners, {}, &Pixel::nearness);
    return {color, winners[winners.size() / 2].nearness};
}

Grid<Pixel> reduce(const Grid<LinearRgb>& light, const Grid<LinearRgb>& depth) {
    const auto pixelAt = [&](int x, int y) {
        std::array<Pixel, samplesPerPixel * samplesPerPixel> samples;
        for (int index = 0; Pixel & sample : samples) {
            const int sampleX = x * samplesPerPixel + index % samplesPerPixel;
            const int sampleY = y * samplesPerPixel + index / samplesPerPixel;
            sample = {toOklab(light(sampleX, sampleY)), nearnessOf(depth(sampleX, sampleY))};
            ++index;
        }
        return resolve(samples);
    };
    return {light.width() / samplesPerPixel, light.height() / samplesPerPixel, pixelAt};
}

double ramp(double value, double from, double to) {
    return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

/// How firmly, from 0 to 1, pixel (x, y) is the last of a thing that stands before its neighbor.
double contour(const Grid<Pixel>& pixels, int x, int y, Step step) {
    const auto nearness = [&](int steps) { return pixels(x + steps * step.x, y + steps * step.y).nearness; };
    const double slope = std::max({nearness(-1) - nearness(0), nearness(1) - nearness(2), 0.0});
    const double drop = (nearness(0) - nearness(1) - 2 * slope) / nearness(0);
    const bool isThin = nearness(-1) < nearness(0) * 0.96;
    return isThin ? 0 : ramp(drop, 0.012, 0.035) * ramp(nearness(0), 5, 16);
}

/// Draws a line around whatever stands out, in a deep shade of its own color. Far things get none.
Grid<Oklab> ink(const Grid<Pixel>& pixels) {
    const auto inked = [&](int x, int y) {
        Oklab color = pixels(x, y).color;
        for (const Step step : neighbors) {
            const Oklab thing = pixels(x - step.x, y - step.y).color;
            const Oklab ground = pixels(x, y).color;
            const double lightness = std::min(thing.lightness * 0.58, ground.lightness * 0.72);
            const Oklab line{lightness, thing.a * 0.7 + 0.012, thing.b * 0.55 - 0.008};
            const Oklab candidate = mix(ground, line, contour(pixels, x - step.x, y - step.y, step));
            if (candidate.lightness < color.lightness) color = candidate;
        }
        return color;
    };
    return {pixels.width(), pixels.height(), inked};
}

/// Gives a stray pixel the color of its neighbors if that is nearly as true, so that areas hold together.
Grid<std::uint8_t> tidy(const Grid<std::uint8_t>& picture, const Grid<Oklab>& colors,
                        const Palette& palette) {
    constexpr double costOfDisagreeing = 0.007;
    const auto tidied = [&](int x, int y) {
        const auto cost = [&](Step from) {
            const std::uint8_t candidate = picture(x + from.x, y + from.y);
            const auto disagrees = [&](Step step) { return picture(x + step.x, y + step.y) != candidate; };
            return palette.error(candidate, colors(x, y)) +
                   costOfDisagreeing * static_cast<double>(std::ranges::count_if(neighbors, disagrees));
        };
        const Step best = std::ranges::min({Step{0, 0}, std::ranges::min(neighbors, {}, cost)}, {}, cost);
        return picture(x + best.x, y + best.y);
    };
    return {picture.width(), picture.height(), tidied};
}

/// The change of color over one step if it is slow and steady on both sides of the pixel; none otherwise.
Oklab steadyChange(const Grid<Oklab>& colors, int x, int y, Step step) {
    const Oklab before = (colors(x, y) - colors(x - 2 * step.x, y - 2 * step.y)) * 0.5;
    const Oklab after = (colors(x + 2 * step.x, y + 2 * step.y) - colors(x, y)) * 0.5;
    const bool isSteady = length(after - before) < 0.3 * length(after + before) && length(after) < 0.014;
    return isSteady ? (before + after) * 0.5 : Oklab{};
}

/// Moves each pixel a little along its gradient by a Bayer pattern, so that only the border between two
/// shades is dithered and flat areas stay flat.
Grid<std::uint8_t> dither(const Grid<std::uint8_t>& picture, const Grid<Oklab>& colors,
                          const Palette& palette) {
    constexpr std::array bayer{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    constexpr double seamWidth = 9;
    constexpr double widestShift = 0.05;
    const auto dithered = [&](int x, int y) {
        const Oklab change = std::ranges::max(
            {steadyChange(colors, x, y, {1, 0}), steadyChange(colors, x, y, {0, 1})}, {}, length);
        if (length(change) < 1e-4) return picture(x, y);
        const double width = std::min(seamWidth, widestShift / length(change));
        const double threshold = (bayer[y % 4 * 4 + x % 4] + 0.5) / 16 - 0.5;
        return palette.nearest(colors(x, y) + change * std::copysign(width, change.lightness) * threshold);
    };
    return {colors.width(), colors.height(), dithered};
}

}  // namespace

Grid<std::uint8_t> drawPixelArt(const Grid<LinearRgb>& light, const Grid<LinearRgb>& depth,
                                const Palette& palette) {
    const Grid<Oklab> colors = ink(reduce(light, depth));
    const Grid<std::uint8_t> nearest(colors.width(), colors.height(),
                                     [&](int x, int y) { return palette.nearest(colors(x, y)); });
    return dither(tidy(tidy(nearest, colors, palette), colors, palette), colors, palette);
}

}  // namespace finisher
