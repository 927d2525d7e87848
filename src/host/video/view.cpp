/*
 * Converts between the game's places and a target's pixels by a scale and an offset, and turns
 * areas into whole pixels in two ways: by their edges or by their size.
 */
#include "host/video/view.h"

#include <algorithm>
#include <cmath>

namespace host {

View View::fitting(engine::Size screen, SDL_Point target) {
    // The tighter side decides: a screen of 320 by 200 on 1920 by 1080 pixels gets min(6, 5.4) =
    // 5.4, is 1728 wide and leaves bars of 96 on the left and right.
    const double scale = std::min(target.x / screen.width, target.y / screen.height);
    return {scale,
            {std::round((target.x - screen.width * scale) / 2),
             std::round((target.y - screen.height * scale) / 2)}};
}

View View::from(engine::Point origin) const {
    return {scale, pixelOf(origin)};
}

engine::Point View::pixelOf(engine::Point place) const {
    return {offset.x + place.x * scale, offset.y + place.y * scale};
}

engine::Point View::placeAt(SDL_Point pixel) const {
    // The inverse of pixelOf(); the scale must not be 0.
    return {(pixel.x - offset.x) / scale, (pixel.y - offset.y) / scale};
}

SDL_Rect View::edgesOf(engine::Rect area) const {
    const auto [left, top] = pixelOf({area.left, area.top});
    const auto [right, bottom] = pixelOf({area.left + area.width, area.top + area.height});
    return {rounded(left), rounded(top), rounded(right) - rounded(left), rounded(bottom) - rounded(top)};
}

SDL_Rect View::boxOf(engine::Rect area) const {
    const auto [x, y] = pixelOf({area.left + area.width / 2, area.top + area.height / 2});
    // The width does not depend on the position: at scale 1.5, areas of width 1 at 0 and at 1 are
    // both 2 wide, where edgesOf() gives 2 and 1.
    const int width = rounded(area.width * scale);
    const int height = rounded(area.height * scale);
    return {rounded(x - width / 2.0), rounded(y - height / 2.0), width, height};
}

int rounded(double value) {
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(value));
}

}  // namespace host
