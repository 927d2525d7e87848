// Each NAME.script here is typed into a new game, line by line, and must produce NAME.transcript.
// After a change to the story, run with KELVARRE_REWRITE=1 and read the transcripts' diff.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <variant>
#include <vector>

#include "engine/textblock.h"
#include "support/player.h"

namespace kelvarre {
namespace {

const std::filesystem::path folder = std::filesystem::path(KELVARRE_SOURCE_DIR) / "tests" / "walkthroughs";

/// Writes down what a player types, reads and hears. He waits whenever he cannot type.
class Scribe {
public:
    void type(std::string line) {
        if (line == "<the digits read so far>")
            line = clue("seek are (\\d{3})X") + clue("page has the number (\\d)");
        transcript_ << "\n> " << line << '\n';
        player_.type(line);
        takeNotes();
        for (int waited = 1; !player_.canType() && waited <= 20; ++waited) {
            player_.wait(1s);
            if (takeNotes("\n(" + std::to_string(waited) + " seconds)\n")) waited = 0;
        }
    }

    [[nodiscard]] std::string transcript() const { return transcript_.str(); }

private:
    [[nodiscard]] std::string clue(const char* pattern) const {
        const std::string text = std::regex_replace(transcript(), std::regex("\n"), " ");
        std::smatch match;
        std::regex_search(text, match, std::regex(pattern));
        return match[1];
    }

    /// Returns whether the screen has changed. If so, the notes come under `heading`.
    bool takeNotes(const std::string& heading = {}) {
        const std::string place =
            player_.stage() != nullptr ? "scene " + std::to_string(player_.scene()) : player_.screen();
        std::string text;
        for (const std::string& entry : reader_.takeNewEntries())
            text += entry.starts_with('\'') ? "" : entry + " ";
        const bool moved = std::exchange(place_, place) != place;
        const bool changed = moved || !text.empty();

        if (changed) transcript_ << heading;
        if (moved) transcript_ << '[' << place << "]\n";
        text.erase(text.find_last_not_of(" \n") + 1);
        for (const std::string& line : engine::wrap(text, [](auto words) { return words.size() <= 100; })) {
            transcript_ << line << '\n';
        }
        noteEffects();
        return changed;
    }

    void noteEffects() {
        for (const std::string& line : player_.console("fadein time 0ms")) {
            const std::size_t name = line.find("sfx_");
            transcript_ << "  * " << line.substr(name, line.find(',') - name) << '\n';
        }
        for (const std::string& line : std::exchange(player_.gamesService().received, {}))
            transcript_ << "  * " << line << '\n';
    }

    Player player_{{.platformName = "Android"}};
    LogReader reader_{player_};
    std::string place_;
    std::ostringstream transcript_;
};

Lines walkthroughNames() {
    Lines names;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == ".script") names.push_back(file.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Walkthrough : public testing::TestWithParam<std::string> {};

TEST_P(Walkthrough, GivesItsTranscript) {
    Scribe scribe;
    std::ifstream script(folder / (GetParam() + ".script"));
    for (std::string line; std::getline(script, line);) {
        if (!line.empty() && !line.starts_with('#')) scribe.type(line);
    }

    const auto file = folder / (GetParam() + ".transcript");
    if (std::getenv("KELVARRE_REWRITE") != nullptr) std::ofstream(file) << scribe.transcript();
    std::ostringstream expected;
    expected << std::ifstream(file).rdbuf();
    EXPECT_EQ(expected.str(), scribe.transcript());
}

/// What shows: the commands that are not wholly transparent.
std::vector<engine::DrawCommand> visible(const engine::DrawList& list) {
    std::vector<engine::DrawCommand> shown;
    for (const engine::DrawCommand& command : list.commands) {
        if (std::visit([](const auto& item) { return item.opacity > 0; }, command)) shown.push_back(command);
    }
    return shown;
}

// The host sleeps through the frames that the game says change nothing, and runs them together when the next
// one is due: were one of them to change the screen, it would show late.
TEST_P(Walkthrough, NoFrameThatTheGameCallsQuietChangesTheScreen) {
    Player player;
    const auto playFor = [&](int frames) {
        while (frames > 0) {
            const std::int64_t due = player.game().framesUntilDue();
            ASSERT_GE(due, 1);
            const auto before = visible(player.game().drawList());
            for (std::int64_t quiet = 1; quiet < due && frames > 1; ++quiet, --frames) {
                player.runFrame();
                ASSERT_EQ(visible(player.game().drawList()), before)
                    << "at " << player.state().clock.now().count() << " ms, in " << player.screen();
            }
            player.runFrame();
            --frames;
        }
    };
    std::ifstream script(folder / (GetParam() + ".script"));
    for (std::string line; std::getline(script, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        player.type(line == "<the digits read so far>" ? player.gameTable().safeCode : line);
        playFor(60);
        for (int waited = 0; !player.canType() && waited < 20; ++waited) playFor(60);
    }
}

INSTANTIATE_TEST_SUITE_P(Story, Walkthrough, testing::ValuesIn(walkthroughNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace kelvarre
