#pragma once

#include <SDL.h>

#include "engine/units.h"

namespace host {

/// Maps the game's places to a target's pixels.
struct View {
    double scale = 1;
    engine::Point offset;

    /// Shows all of `screen` as large as it goes in the middle of `target`.
    static View fitting(engine::Size screen, SDL_Point target);

    /// The view of places that count from `origin`.
    [[nodiscard]] View from(engine::Point origin) const;

    [[nodiscard]] engine::Point pixelOf(engine::Point place) const;
    [[nodiscard]] engine::Point placeAt(SDL_Point pixel) const;

    /// Rounds each edge, so that areas that touch still do.
    [[nodiscard]] SDL_Rect edgesOf(engine::Rect area) const;

    /// Rounds the size, so that an area within half a pixel of a picture's size shows it unscaled.
    [[nodiscard]] SDL_Rect boxOf(engine::Rect area) const;
};

[[nodiscard]] int rounded(double value);

}  // namespace host
