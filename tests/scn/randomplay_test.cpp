// A player who types anything at any moment, and kills the game at will. Most telling under the sanitizers.

#include <cstdlib>
#include <string>

#include "engine/random.h"
#include "support/player.h"

namespace kelvarre {
namespace {

// Plays one game by chance. Its choices all come from a single seeded generator, so a failing seed
// and step can be played again.
class Monkey {
public:
    explicit Monkey(std::uint32_t seed)
        : random_(seed), player_({.platformName = pick({"Win", "Android", "iOS"}), .seed = seed}) {}

    void act() {
        // Out of 100 rolls, 1 restarts, 29 wait, 4 send raw text straight to the game, 3 type
        // noise, 8 type a fixed command and 55 a line that suits the scene.
        const int roll = random_.between(0, 99);
        if (roll < 1) {
            player_.restart();
        } else if (roll < 30) {
            // Waits are much longer while typing is not possible, so that the story gets on.
            player_.wait(engine::Milliseconds{random_.between(0, player_.canType() ? 1200 : 15000)});
        } else if (roll < 34) {
            player_.game().handle(engine::TextTyped{noise()});
        } else if (roll < 37) {
            player_.type(noise());
        } else if (roll < 45) {
            player_.type(
                pick({"quit", "inventory", "hints", "go back", "go back", "use key", "buy fireworks"}));
        } else {
            player_.type(sensibleLine());
        }
    }

    Player& player() { return player_; }

private:
    // `lines` must not be empty, or the upper bound would be -1.
    std::string pick(const Lines& lines) {
        return lines[random_.between(0, static_cast<int>(lines.size()) - 1)];
    }

    std::string noise() {
        std::string bytes(random_.between(0, 40), ' ');
        // Any byte may come up, including zero and sequences that are not valid UTF-8.
        for (char& byte : bytes) byte = static_cast<char>(random_.between(0, 255));
        return bytes;
    }

    std::string sensibleLine() {
        if (player_.stage() == nullptr)
            return pick({"play", "continue", "continue", "credits", "login", "logout"});
        // Starting with one line keeps the list from ever being empty, even in a scene without
        // groups.
        Lines lines{player_.state().stageFlags.inInventory ? "go back" : "xyzzy"};
        for (const Scene::Group& group : player_.describeScene().groups) {
            // The safe's code cuts the story short, so it is rarely remembered.
            const bool isCode = group.input.back() == player_.gameTable().safeCode;
            if (!isCode || random_.between(0, 19) == 0) lines.push_back(pick(group.input));
        }
        return pick(lines);
    }

    // Has to stay above player_, whose initializer already draws from it.
    engine::Random random_;
    Player player_;
};

/// The sanitizers' runs set KELVARRE_RANDOM_PLAY_SEEDS to play longer.
std::uint32_t seedCount() {
    const char* count = std::getenv("KELVARRE_RANDOM_PLAY_SEEDS");
    // A value that is not a number makes std::stoul throw.
    return count != nullptr ? static_cast<std::uint32_t>(std::stoul(count)) : 8;
}

TEST(RandomPlay, NeverCrashesLosesTheGameOrPilesThingsUp) {
    for (std::uint32_t seed = 1; seed <= seedCount(); ++seed) {
        Monkey monkey(seed);
        Player& player = monkey.player();
        for (int step = 0; step < 6000; ++step) {
            monkey.act();
            // Checked after each single step, because the game may be killed at any moment and
            // must have saved everything by then.
            ASSERT_EQ(player.saved(), player.gameTable()) << "seed " << seed << ", step " << step;
            ASSERT_LT(player.picturesOnScreen().size(), 30);
            ASSERT_NE(player.audio().findFreeChannel(), 0);
        }
        EXPECT_THAT(player.device().errors, testing::IsEmpty());
    }
}

}  // namespace
}  // namespace kelvarre
