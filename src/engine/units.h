#pragma once

#include <chrono>

namespace engine {

using Milliseconds = std::chrono::milliseconds;

constexpr int framesPerSecond = 60;

/// A moment later than all others.
constexpr Milliseconds never = Milliseconds::max();

// Places and sizes are in content units, with y growing downwards.

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    static Rect centeredOn(Point center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    bool operator==(const Rect&) const = default;
};

/// Fractions from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;

    bool operator==(const Color&) const = default;
};

constexpr Color white{1, 1, 1};

}  // namespace engine
