#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "host/offscreen.h"
#include "host/video/pngfile.h"
#include "support/player.h"

namespace kelvarre {
namespace {

using engine::Milliseconds;

/// The brightness of each pixel of a shot, from 0 to 255.
using Shot = std::vector<int>;

/// The game on the real renderer, drawing into memory, with shots taken as the replay tool takes them.
class FilmedPlayer {
public:
    /// At the title menu, with that game saved if there is one.
    explicit FilmedPlayer(const GameTable* saved = nullptr) {
        if (saved != nullptr) storage_.files[saveFileName] = toJson(*saved);
        harness_.restart();
    }
    ~FilmedPlayer() { std::filesystem::remove(file_); }

    replay::Harness& game() { return harness_; }

    Shot shot() {
        graphics_.draw(harness_.game().drawList());
        graphics_.savePng(file_);
        const host::Picture picture = host::readPng(file_);
        const SDL_Surface& surface = *picture.surface;
        Shot shot;
        for (int y = 0; y < surface.h; ++y) {
            const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
            for (int x = 0; x < surface.w; ++x)
                shot.push_back(std::max({row[4 * x], row[4 * x + 1], row[4 * x + 2]}));
        }
        return shot;
    }

    /// Runs frames until the screen is `name`, which it becomes on the frame that its change begins.
    void waitFor(std::string_view name) {
        for (int frame = 0; frame < 60 * 60 && harness_.screen() != name; ++frame) harness_.runFrame();
        ASSERT_EQ(harness_.screen(), name);
    }

private:
    MemoryStorage storage_;
    host::OffscreenGraphics graphics_{KELVARRE_SOURCE_DIR, {540, 960}};
    replay::Harness harness_{storage_, graphics_};
    std::filesystem::path file_ =
        std::filesystem::temp_directory_path() / ("kelvarre-fade-" + std::to_string(getpid()) + ".png");
};

int brightest(const Shot& shot) {
    return *std::ranges::max_element(shot);
}

/// The pixels that show in `shot` but are black in `whole`.
int strays(const Shot& shot, const Shot& whole) {
    int count = 0;
    for (std::size_t i = 0; i < shot.size(); ++i) count += shot[i] > 0 && whole[i] == 0 ? 1 : 0;
    return count;
}

/// Takes shots through a change of screen that `change` sets off, and checks that the old screen goes down
/// to black by the midpoint and the new one comes up from there, with nothing of the other on the way.
void expectThroughBlack(FilmedPlayer& player, const auto& change, std::string_view next) {
    const Shot before = player.shot();
    change();
    player.waitFor(next);
    // Counted from the frame on which the change began, which may have run already.
    const Milliseconds start = player.game().game().screens().fadeEnd() - timingConstants::screenFade;
    std::vector<Shot> shots;
    for (const int ms : {250, 500, 750, 1000, 1500}) {
        while (player.game().state().clock.now() < start + Milliseconds{ms}) player.game().runFrame();
        shots.push_back(player.shot());
    }
    const Shot& after = shots[4];
    ASSERT_GT(brightest(before), 100);
    ASSERT_GT(brightest(after), 100);

    EXPECT_EQ(strays(shots[0], before), 0) << "the new screen shows at 250 ms";
    EXPECT_NEAR(brightest(shots[0]), brightest(before) / 2, 20) << "the old screen is at half at 250 ms";
    EXPECT_EQ(brightest(shots[1]), 0) << "black at 500 ms";
    EXPECT_EQ(strays(shots[2], after), 0) << "the old screen shows at 750 ms";
    EXPECT_NEAR(brightest(shots[2]), brightest(after) / 2, 20) << "the new screen is at half at 750 ms";
    EXPECT_EQ(brightest(shots[3]), brightest(after)) << "the new screen is whole at 1000 ms";
    EXPECT_EQ(strays(shots[3], after), 0);
}

TEST(ScreenFade, TheCreditsGiveWayToTheThanksThroughBlack) {
    const GameTable lastSlide = gameAt(5);
    FilmedPlayer player(&lastSlide);
    player.game().type("continue");
    player.waitFor(screenName::credits);
    player.game().wait(1s);
    expectThroughBlack(
        player, [] {}, screenName::credits2);
}

TEST(ScreenFade, TheMenuGivesWayToThePlayScreenThroughBlack) {
    FilmedPlayer player;
    player.game().wait(1s);
    expectThroughBlack(
        player, [&] { player.game().type("play"); }, screenName::gamestage);
}

}  // namespace
}  // namespace kelvarre
