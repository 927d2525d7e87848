#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "host/handle.h"

namespace host {

using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using SdlString = Handle<char, SDL_free>;

/// What went wrong, with SDL's latest error as the cause.
inline std::runtime_error sdlError(const std::string& failure) {
    return std::runtime_error(failure + ": " + SDL_GetError());
}

}  // namespace host
