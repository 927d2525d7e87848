#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string_view>
#include <utility>

#include "engine/units.h"
#include "host/sdl.h"

namespace host {

/// A font at every size, whole or not, for one renderer.
///
/// Each letter is drawn at the pixel nearest to its exact place, so rounding never adds up along a line.
class Font {
public:
    /// Throws std::runtime_error if the file is no font.
    Font(SDL_Renderer& renderer, const std::filesystem::path& file);

    [[nodiscard]] double width(std::string_view text, double size) const;

    /// Centers the letters in a box that is `size` high. All is in pixels.
    void draw(std::string_view text, engine::Point topLeft, double size, SDL_Color color);

private:
    using Face = Handle<TTF_Font, TTF_CloseFont>;

    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library();
    };

    struct Glyph {
        TextureHandle texture;  ///< None if there is nothing to see.
        SDL_Rect box{};         ///< From the pen's place on the baseline.
    };

    /// As a fraction of the font's size.
    [[nodiscard]] double advance(char32_t character) const;
    const Glyph& glyph(char32_t character, double size);
    Glyph rasterize(char32_t character, double size);

    SDL_Renderer& renderer_;
    Library library_;
    Face measuringFace_;  ///< So large that its whole pixels are exact enough for any size.
    Face drawingFace_;
    double baseline_;  ///< Below the top of the box, as a fraction of the font's size.
    std::map<std::pair<char32_t, double>, Glyph> glyphs_;
    /// Measuring a letter again would read the font file again.
    mutable std::map<char32_t, double> advances_;
    int cachedPixels_ = 0;
};

}  // namespace host
