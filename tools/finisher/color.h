#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace finisher {

using LinearRgb = std::array<double, 3>;
using Srgb = std::array<std::uint8_t, 3>;

/// A color in a space where distance is what the eye sees as difference.
struct Oklab {
    double lightness = 0;
    double a = 0;
    double b = 0;

    Oklab operator+(Oklab other) const { return {lightness + other.lightness, a + other.a, b + other.b}; }
    Oklab operator*(double factor) const { return {lightness * factor, a * factor, b * factor}; }
    Oklab operator-(Oklab other) const { return *this + other * -1; }
};

Oklab toOklab(LinearRgb color);
double dot(Oklab first, Oklab second);
double length(Oklab difference);
Oklab mix(Oklab from, Oklab to, double share);

class Palette {
public:
    explicit Palette(std::vector<Srgb> colors);

    [[nodiscard]] const std::vector<Srgb>& colors() const { return colors_; }

    /// How wrong the palette's color at `index` looks in place of `color`.
    [[nodiscard]] double error(std::size_t index, Oklab color) const;
    [[nodiscard]] std::uint8_t nearest(Oklab color) const;

private:
    std::vector<Srgb> colors_;
    std::vector<Oklab> perceived_;
};

}  // namespace finisher
