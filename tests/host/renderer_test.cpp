/*
 * Sends draw lists through a Renderer into surfaces in memory and judges the result by reading the
 * pixels back, so no display is needed. A Canvas ties together one surface, an SDL software
 * renderer that paints into it, and the Renderer under test. Most checks reduce the surface to the
 * rectangle that is not black or look at single pixels; the test of partial repainting compares
 * whole surfaces byte by byte. Pictures that must change or break are written to a scratch folder
 * first.
 */
#include "host/video/renderer.h"

#include <gmock/gmock.h>

#include <cstring>
#include <vector>

#include "fixtures.h"
#include "host/offscreen.h"
#include "host/video/pngfile.h"
#include "host/video/window.h"

namespace host {
namespace {

using engine::DrawImage;
using engine::DrawRect;
using engine::DrawText;
using engine::Rect;

// Alpha is the top byte, so a pixel equals one of these just when it is fully opaque.
constexpr Uint32 black = 0xFF000000;
constexpr Uint32 white = 0xFFFFFFFF;
constexpr Uint32 red = 0xFFFF0000;

// The caller owns the surface. `color` is written as it stands and has to be in the layout of
// trueColor already.
SurfaceHandle makeSurface(int width, int height, Uint32 color = black) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, trueColor));
    SDL_FillRect(surface.get(), nullptr, color);
    return surface;
}

// Steps by width instead of pitch, which relies on 32-bit pixels and rows without padding. The
// coordinates are not checked, and the reference can be written through although the surface is
// const.
Uint32& pixel(const SDL_Surface& surface, int x, int y) {
    return static_cast<Uint32*>(surface.pixels)[y * surface.w + x];
}

/// The smallest rectangle around all that is not black.
Rect inkOf(const SDL_Surface& surface) {
    std::vector<SDL_Point> points;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (pixel(surface, x, y) != black) points.push_back({x, y});
        }
    }
    // SDL_EnclosePoints() leaves this untouched when there are no points, so an all-black surface
    // gives an empty Rect.
    SDL_Rect ink{};
    SDL_EnclosePoints(points.data(), static_cast<int>(points.size()), nullptr, &ink);
    return {1.0 * ink.x, 1.0 * ink.y, 1.0 * ink.w, 1.0 * ink.h};
}

/// A renderer of `screen` into a window of another size.
struct Canvas {
    Canvas(const std::filesystem::path& dataFolder, engine::Size screen, SDL_Point window,
           Renderer::Repaint repaint = Renderer::Repaint::whole)
        : surface(makeSurface(window.x, window.y)), renderer(*target, dataFolder, screen, repaint) {}

    // The order of these members matters: the target paints into the surface and the renderer is
    // built on the target, so each must exist before the next and be destroyed after it.
    SurfaceHandle surface;
    RendererHandle target{SDL_CreateSoftwareRenderer(surface.get())};
    Renderer renderer;
};

using RendererTest = FolderTest;

TEST_F(RendererTest, APicturesPixelsAreEvenAtEachPreferredWindowSize) {
    // The left half stays black and the squares fill the right half, so reading from the wrong
    // part of the sheet would show as missing ink.
    const SurfaceHandle sheet = makeSurface(900, 300);
    const auto checkered = [](int x, int y, int side) {
        return (x / side + y / side) % 2 == 0 ? white : red;
    };
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 450; ++x) pixel(*sheet, 450 + x, y) = checkered(x, y, 2);
    }
    writePng(*sheet, folder / "sheet.png");

    // `room` is the height of the display, and `zoom` is how many window pixels a 2-pixel square
    // of the sheet should take on each side.
    for (const auto& [room, zoom] : {std::pair{1040, 2}, {1400, 3}, {1760, 4}, {2120, 5}}) {
        const SDL_Point size = preferredWindowSize({3840, room});
        Canvas canvas(folder, {1.0 * size.x, 1.0 * size.y}, size);
        // The area has the picture's own shape, 3 to 2, so both directions are scaled alike.
        const Rect area = Rect::centeredOn({size.x / 2.0, size.y * 0.3}, {size.x * 0.96, size.x * 0.64});
        canvas.renderer.draw({.commands = {DrawImage{"sheet.png", Rect{450, 0, 450, 300}, area}}});

        const SDL_Rect ink = View{}.edgesOf(inkOf(*canvas.surface));
        // The picture is 225 by 150 squares. At zoom 3 it must cover exactly 675 by 450 pixels,
        // because any other size would make some squares wider than others.
        ASSERT_EQ(std::pair(ink.w, ink.h), std::pair(225 * zoom, 150 * zoom));
        for (int y = 0; y < ink.h; ++y) {
            for (int x = 0; x < ink.w; ++x) {
                ASSERT_EQ(pixel(*canvas.surface, ink.x + x, ink.y + y), checkered(x, y, zoom)) << zoom;
            }
        }
    }
}

TEST(Window, FitsALowDisplay) {
    const SDL_Point size = preferredWindowSize({1366, 700});
    // The window keeps a 9 to 16 shape within the 700 available: 393 * 16 / 9 is 698.7, which
    // rounds to 699.
    EXPECT_EQ(std::pair(size.x, size.y), std::pair(393, 699));
}

TEST_F(RendererTest, ScalesToAnotherShapeAndKeepsTheBarsBlack) {
    Canvas canvas(folder, {90, 160}, {400, 320});
    canvas.renderer.draw({.origin = {10, 0}, .commands = {DrawRect{{0, 20, 1000, 30}, engine::white}}});
    // The height limits the scale to 2, so the screen is 180 wide with a bar of 110 on each side.
    // The origin moves the left edge to 110 + 20 = 130, and the overlong rectangle is cut off at
    // 290, where the right bar begins.
    EXPECT_EQ(inkOf(*canvas.surface), (Rect{130, 40, 160, 60}));
}

TEST_F(RendererTest, BlendsAPicturesAlphaWithItsOpacity) {
    for (const char* file : {"veil.png", "veil-indexed.png"}) {
        Canvas canvas(fixtureFolder, {4, 4}, {4, 4});
        canvas.renderer.draw({.commands = {DrawImage{.file = file, .area = {0, 0, 4, 4}, .opacity = 0.5}}});
        // A quarter of full red is 63.75, so rounding either way will do. The indexed picture must
        // blend just like the other.
        EXPECT_THAT(pixel(*canvas.surface, 2, 2), testing::AnyOf(0xFF3F0000, 0xFF400000)) << file;
    }
}

TEST_F(RendererTest, KeepsAPictureForAsLongAsTheListsNameIt) {
    Canvas canvas(folder, {1, 1}, {1, 1});
    const auto show = [&](double opacity) {
        canvas.renderer.draw({.commands = {DrawImage{"a.png", {}, {0, 0, 1, 1}, opacity}}});
        return pixel(*canvas.surface, 0, 0);
    };
    writePng(*makeSurface(1, 1, red), folder / "a.png");
    // At opacity 0 nothing shows, but the picture is loaded all the same: the next call still
    // finds it red after the file has turned white.
    EXPECT_EQ(show(0), black);
    writePng(*makeSurface(1, 1, white), folder / "a.png");
    EXPECT_EQ(show(1), red);
    // A list that does not name the picture lets it go, so the file is read afresh.
    canvas.renderer.draw({});
    EXPECT_EQ(show(1), white);
}

TEST_F(RendererTest, ABrokenPictureIsBlackAndReportedOnce) {
    writePng(*makeSurface(64, 64, red), folder / "cut.png");
    resize_file(folder / "cut.png", file_size(folder / "cut.png") - 40);
    for (const char* file : {"missing.png", "cut.png"}) {
        Canvas canvas(folder, {4, 4}, {4, 4});
        const Rect all{0, 0, 4, 4};
        const auto showTwice = [&] {
            for (int time = 0; time < 2; ++time) {
                // The empty list makes the renderer drop the picture between the two attempts, so
                // the second one tests that the report itself is remembered.
                canvas.renderer.draw({});
                // The white underneath tells a picture drawn as black from one that is skipped.
                canvas.renderer.draw({.commands = {DrawRect{all, engine::white}, DrawImage{file, {}, all}}});
            }
        };
        EXPECT_EQ(countErrorLines(showTwice), 1) << file;
        EXPECT_EQ(inkOf(*canvas.surface), Rect{}) << file;
    }
}

TEST_F(RendererTest, TextFillsTheBoxThatWasMeasuredAtAnyScale) {
    // The W at either end has ink close to both sides of its cell, so the ink's edges can be held
    // against the measured width.
    const std::string text = "Why would he hurry home now, W";
    for (const double scale : {0.61, 1.0, 1.37, 2.0}) {
        SCOPED_TRACE(scale);
        Canvas canvas(sourceFolder, {600, 100}, {rounded(600 * scale), rounded(100 * scale)});
        canvas.renderer.setFont("fnt/Courier Prime");
        canvas.renderer.draw({.commands = {DrawText{text, {20, 30}, 25.4, engine::white}}});

        const Rect ink = inkOf(*canvas.surface);
        EXPECT_NEAR(ink.left, 20 * scale, 2);
        // textWidth() answers in the units of the draw list, so it is scaled before it is compared
        // with window pixels.
        EXPECT_NEAR(ink.left + ink.width, (20 + canvas.renderer.textWidth(text, 25.4)) * scale, 2);
        EXPECT_NEAR(ink.top + ink.height / 2, (30 + 25.4 / 2) * scale, 1);
    }
}

// Each list changes the one before in another way: a sprite's frame, a fade, a caret, text that scrolls
// within its clip, commands gone and added in the middle. Once every frame of the sheet has been shown
// stretched, the sheet itself is let go, and a fade needs it back; and a frame that follows another is
// repainted only where the two differ.
TEST_F(RendererTest, RepaintingOnlyWhatChangedGivesWhatRepaintingAllGives) {
    const Rect picture{20, 30, 300, 450};
    // `frame` picks a column 300 wide from the sheet, and `extra` puts lines in the middle, which
    // shifts the position of the commands after them.
    const auto list = [&](int frame, double opacity, bool caret, double scroll, int extra) {
        engine::DrawList drawn{.origin = {3, 5}};
        drawn.commands.emplace_back(DrawRect{{0, 0, 540, 960}, {0.1, 0.1, 0.2}});
        drawn.commands.emplace_back(
            DrawImage{"img/menu.png", Rect{300.0 * frame, 0, 300, 450}, picture, opacity});
        for (int line = 0; line < extra; ++line)
            drawn.commands.emplace_back(DrawText{"and then", {40, 400.0 + 30 * line}, 24, engine::white});
        drawn.commands.emplace_back(DrawText{
            "Type here, or else", {scroll, 700}, 30, engine::white, opacity, Rect{30, 700, 300, 30}});
        if (caret) drawn.commands.emplace_back(DrawRect{{400, 700, 3, 30}, engine::white});
        drawn.commands.emplace_back(DrawText{"the end", {200, 900}, 24, engine::white});
        return drawn;
    };
    const engine::DrawList lists[] = {
        list(0, 1, true, 30, 0),    list(1, 1, true, 30, 0),  list(1, 0.5, false, 30, 2),
        list(2, 0.5, false, 10, 1), list(2, 1, true, 10, 3),  list(3, 1, true, 10, 0),
        list(3, 1, false, 10, 0),   list(0, 1, false, 10, 0), list(1, 1, false, 10, 0),
        list(2, 1, false, 10, 0),   list(3, 1, true, 10, 0),  list(0, 1, true, 10, 0),
        list(1, 1, true, 10, 0),    list(3, 1, true, 10, 0),  list(0, 0.5, false, 10, 0)};
    // The first window matches the screen exactly. The second scales it by 1000 / 960, about 1.04,
    // so edges fall between pixels and bars appear at the sides.
    for (const SDL_Point window : {SDL_Point{540, 960}, SDL_Point{613, 1000}}) {
        SCOPED_TRACE(window.x);
        // This canvas lives through the whole sequence, so anything a partial repaint leaves
        // behind is still there to be found in later lists. The one it is compared with is made
        // anew for each list.
        Canvas partly(sourceFolder, {540, 960}, window, Renderer::Repaint::damaged);
        partly.renderer.setFont("fnt/Courier Prime");
        for (const engine::DrawList& drawn : lists) {
            partly.renderer.draw(drawn);
            Canvas wholly(sourceFolder, {540, 960}, window);
            wholly.renderer.setFont("fnt/Courier Prime");
            wholly.renderer.draw(drawn);
            ASSERT_EQ(std::memcmp(partly.surface->pixels, wholly.surface->pixels,
                                  static_cast<std::size_t>(window.y) * partly.surface->pitch),
                      0);
        }
    }
}

TEST_F(RendererTest, SavesAShotOfClippedTextWithoutADisplay) {
    OffscreenGraphics graphics(sourceFolder, {100, 50});
    // A font that fails to load throws, and the graphics can still be given another afterwards.
    EXPECT_THROW(graphics.setFont("fnt/Missing"), std::runtime_error);
    graphics.setFont("fnt/Courier Prime");
    const Rect clip{10, 15, 50, 10};
    graphics.draw({.commands = {DrawText{"WWWWWW", {0, 0}, 40, engine::white, 1, clip}}});

    graphics.savePng(folder / "shot.png");
    // The letters cover the clip from side to side, so their ink is exactly the clip.
    EXPECT_EQ(inkOf(*readPng(folder / "shot.png").surface), clip);
    EXPECT_THROW(graphics.savePng(folder / "missing/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace host
