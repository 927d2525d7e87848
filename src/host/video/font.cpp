/*
 * Measures and draws lines of text with SDL_ttf, using two faces of the same file. An unhinted one
 * at a fixed large size gives advances and the baseline as fractions of the font's size; a lightly
 * hinted one is set to the wanted size to make each glyph's texture. `width` and `draw` step
 * through the text by the same advances, so a drawn line is as long as it was measured. Textures
 * and advances are cached, the textures within limits.
 */
#include "host/video/font.h"

#include <algorithm>

#include "engine/utf8.h"
#include "host/system.h"
#include "host/video/view.h"

namespace host {
namespace {

constexpr int measuringSize = 2048;

/// The cache starts afresh when it has grown beyond either.
constexpr std::size_t mostCachedGlyphs = 512;
constexpr int mostCachedPixels = 1'000'000;

struct Metrics {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;
};

/// In pixels, upwards from the baseline.
Metrics metricsOf(TTF_Font& face, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(&face, character, &metrics.left, &metrics.right, &metrics.bottom, &metrics.top,
                       &metrics.advance);
    return metrics;
}

TTF_Font* openFace(const std::filesystem::path& file, int hinting) {
    TTF_Font* face = TTF_OpenFont(system::utf8(file).c_str(), measuringSize);
    if (face == nullptr) throw sdlError("Cannot load the font " + system::utf8(file));
    TTF_SetFontHinting(face, hinting);
    return face;
}

/// The baseline that leaves as much room above the ascenders as below the descenders.
double centeredBaseline(TTF_Font& face) {
    // Puts the middle between the top of h and the bottom of p at half the box's height. If those
    // were 1500 and -450, the middle would be 525 above the baseline, which then lies 0.5 + 525 /
    // 2048, or about 0.756 of the size, below the top.
    return 0.5 + (metricsOf(face, U'h').top + metricsOf(face, U'p').bottom) / 2.0 / measuringSize;
}

}  // namespace

Font::Library::Library() {
    if (TTF_Init() != 0) throw sdlError("Cannot draw text");
}

Font::Library::~Library() {
    TTF_Quit();
}

// The order of the members in the class starts the library before the faces are opened and ends it
// after they are closed.
Font::Font(SDL_Renderer& renderer, const std::filesystem::path& file)
    : renderer_(renderer),
      measuringFace_(openFace(file, TTF_HINTING_NONE)),
      drawingFace_(openFace(file, TTF_HINTING_LIGHT)),
      baseline_(centeredBaseline(*measuringFace_)) {}

double Font::width(std::string_view text, double size) const {
    double sum = 0;
    for (std::size_t index = 0; index < text.size(); index = engine::nextCharacter(text, index)) {
        sum += advance(engine::codePointAt(text, index));
    }
    return sum * size;
}

void Font::draw(std::string_view text, engine::Point topLeft, double size, SDL_Color color) {
    const int baseline = rounded(topLeft.y + baseline_ * size);
    double pen = topLeft.x;
    for (std::size_t index = 0; index < text.size(); index = engine::nextCharacter(text, index)) {
        const char32_t character = engine::codePointAt(text, index);
        if (const auto& [texture, box] = glyph(character, size); texture) {
            const SDL_Rect target{rounded(pen) + box.x, baseline + box.y, box.w, box.h};
            SDL_SetTextureColorMod(texture.get(), color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(texture.get(), color.a);
            SDL_RenderCopy(&renderer_, texture.get(), nullptr, &target);
        }
        // Characters without a texture, such as a space, move the pen as well.
        pen += advance(character) * size;
    }
}

double Font::advance(char32_t character) const {
    // One lookup both finds and inserts; only a new entry has to be measured.
    const auto [found, isNew] = advances_.try_emplace(character);
    if (isNew) found->second = metricsOf(*measuringFace_, character).advance / double{measuringSize};
    return found->second;
}

const Font::Glyph& Font::glyph(char32_t character, double size) {
    const std::pair key(character, size);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    if (glyphs_.size() >= mostCachedGlyphs || cachedPixels_ >= mostCachedPixels) {
        // This destroys the textures, so a reference from an earlier call must not be used after
        // another call. `draw` is done with each glyph before it asks for the next.
        glyphs_.clear();
        cachedPixels_ = 0;
    }
    const Glyph& added = glyphs_.emplace(key, rasterize(character, size)).first->second;
    cachedPixels_ += added.box.w * added.box.h;
    return added;
}

Font::Glyph Font::rasterize(char32_t character, double size) {
    // Sizes are whole points. At one dot per inch, a point is a 72nd of a pixel.
    constexpr int pointsPerInch = 72;
    TTF_Font& face = *drawingFace_;
    // Counting in 72nds of a pixel allows sizes between whole pixels: 13.5 pixels become 972
    // points.
    if (TTF_SetFontSizeDPI(&face, rounded(size * pointsPerInch), 1, 1) != 0) return {};

    const Metrics metrics = metricsOf(face, character);
    if (metrics.left == metrics.right) return {};
    // Drawn in white, so that `draw` can tint it and one texture serves all colors.
    const SurfaceHandle surface(TTF_RenderGlyph32_Blended(&face, character, {255, 255, 255, 255}));
    if (!surface) return {};

    // The surface starts at the pen and at the font's ascent, unless the glyph reaches beyond them.
    return {
        TextureHandle(SDL_CreateTextureFromSurface(&renderer_, surface.get())),
        {std::min(0, metrics.left), -std::max(TTF_FontAscent(&face), metrics.top), surface->w, surface->h}};
}

}  // namespace host
