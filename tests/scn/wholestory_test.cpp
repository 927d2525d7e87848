// Plays the whole story from a new game by typing, waiting and restarting, and proofreads all that it sees.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "engine/textblock.h"
#include "support/player.h"

namespace kelvarre {
namespace {

constexpr std::size_t columns = 27;
constexpr std::size_t rows = 13;
constexpr int wordsPerSecond = 3;
constexpr auto longestWait = 20s;
constexpr int flagCount = static_cast<int>(Flag::shotClerk) + 1;

/// From the header of a PNG file; empty if there is none.
engine::Size sizeOfPicture(const std::string& name) {
    std::ifstream file(std::filesystem::path(KELVARRE_SOURCE_DIR) / name, std::ios::binary);
    const auto readNumber = [&file] {
        double number = 0;
        for (int byte = 0; byte < 4; ++byte) number = number * 256 + file.get();
        return number;
    };
    file.seekg(16);
    const engine::Size size{readNumber(), readNumber()};
    return file ? size : engine::Size{};
}

/// A line for each group of the current scene, and one that no scene knows.
Lines linesWorthTrying(const Player& player) {
    Lines lines{"xyzzy"};
    for (const Scene::Group& group : player.describeScene().groups) {
        lines.push_back(group.input.front());
        if (lines.back() == "buy ") lines.insert(lines.end(), {"buy gun", "buy pills", "buy fireworks"});
    }
    return lines;
}

/// There are too many states to try them all. This goes on from a moment only if its text comes with a flag,
/// or a sum of cash, that it has not come with before; and first from those in which most has been done.
class Explorer {
public:
    void run() {
        moments_.emplace(0, Moment{});
        while (!moments_.empty()) {
            const Moment moment = moments_.extract(moments_.begin()).mapped();
            reach(moment);
            if (!player_.canType()) {
                watch(moment);
                continue;
            }
            for (const std::string& line : linesWorthTrying(player_)) tryLine(moment, line);
        }
    }

    std::set<int> scenesEntered;
    std::set<std::string> faults;

private:
    /// A saved game, and what has been typed since resuming it.
    struct Moment {
        GameTable saved;
        Lines typed;
    };

    void reach(const Moment& moment) {
        player_.device().settings.seed =
            1;  // The same code every time, or scene 1 would never stop being new.
        player_.resume(moment.saved);
        reader_.forget();
        for (const std::string& line : moment.typed) {
            reader_.takeNewEntries();
            player_.type(line);
        }
    }

    void tryLine(Moment moment, const std::string& line) {
        moment.typed.push_back(line);
        reach(moment);
        watch(moment);
    }

    /// Reads what was just printed, and what follows by itself for as long as it is new.
    void watch(const Moment& moment) {
        std::string text = readNewText();
        bool stayed = player_.scene() == moment.saved.currentScene && player_.canType();
        for (; player_.stage() != nullptr; stayed = false) {
            proofread(text);
            if (!remember(text)) return;
            moments_.emplace(player_.gameTable().flags.size(), stayed ? moment : Moment{player_.saved()});
            if (player_.canType()) return;
            text = waitForNextText(text);
        }
    }

    std::string readNewText() {
        std::string text;
        const Lines entries = reader_.takeNewEntries();
        for (const std::string& entry : entries) text += entry + " ";
        if (text.starts_with('\'') && (entries.at(1).starts_with('\n') || entries.at(1).ends_with('\n'))) {
            fault("has no answer", text);
        }
        // Whatever makes no progress may come with the reminder.
        const bool mayRemind = text.starts_with('\'') && player_.state().stageFlags.numberOfAttempts > 0;
        if (mayRemind && text.find("(typing") == std::string::npos) {
            text.insert(text.rfind("\n\n"), "\n(typing 'hints' will reveal some of the possible inputs)");
        }
        return text;
    }

    std::string waitForNextText(const std::string& shown) {
        std::chrono::seconds waited{};
        std::string next;
        while (next.empty() && player_.stage() != nullptr && waited <= longestWait) {
            player_.wait(1s);
            ++waited;
            next = readNewText();
        }
        std::istringstream words(shown.starts_with('\'') ? shown.substr(shown.find('\n')) : shown);
        const auto count = std::distance(std::istream_iterator<std::string>(words), {});
        if (count > waited.count() * wordsPerSecond) fault("outruns its timer", shown);
        if (waited > longestWait) fault("waits for nothing", shown);
        return next;
    }

    void proofread(const std::string& text) {
        auto lines = engine::wrap(text, [](std::string_view line) { return line.size() <= columns; });
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        if (lines.size() > rows) fault("takes " + std::to_string(lines.size()) + " lines", text);
        if (std::any_of(text.begin(), text.end(), [](unsigned char byte) { return byte > '~'; }))
            fault("is not ASCII", text);
        if (player_.describeScene().opening.empty()) fault("has no opening text", text);
        if (scenesEntered.insert(player_.scene()).second) checkPicture();
    }

    void checkPicture() {
        int frames = 1;
        for (const engine::Sequence& sequence : player_.describeScene().sequences) {
            frames = std::max(frames, std::ranges::max(sequence.frames));
        }
        const std::string& file = player_.stage()->picture().file();
        if (sizeOfPicture(file) != engine::Size{frames * 450.0, 300})
            fault("lacks its picture or a frame", file);
    }

    /// Returns whether anything about the moment is new.
    bool remember(const std::string& text) {
        const GameTable& game = player_.gameTable();
        // These are decided days before they matter, so each choice of them is explored by itself. So is
        // each sum of cash, in fives, with the jobs done: what can be bought later depends on both.
        std::string route;
        for (const Flag flag : {Flag::haveCar, Flag::haveSheriffsGun, Flag::haveGun, Flag::visitedPolice2,
                                Flag::quest1Completed, Flag::quest2Completed, Flag::quest3Completed}) {
            route += game.has(flag) ? '+' : '-';
        }
        route += std::to_string(game.cash / 5);
        std::set<std::pair<int, int>>& seen = factsSeenWith_[{game.currentScene, route + text}];
        const std::size_t before = seen.size();
        seen.emplace(flagCount, game.cash);
        for (int flag = 0; flag < flagCount; ++flag) seen.emplace(flag, game.has(static_cast<Flag>(flag)));
        return seen.size() > before;
    }

    void fault(const std::string& what, const std::string& text) {
        faults.insert("scene " + std::to_string(player_.scene()) + " " + what + ": " + text);
    }

    Player player_;
    LogReader reader_{player_};
    std::multimap<std::size_t, Moment, std::greater<>> moments_;
    std::map<std::pair<int, std::string>, std::set<std::pair<int, int>>> factsSeenWith_;
};

TEST(WholeStory, EverySceneCanBeReachedReadInTimeAndSeen) {
    Explorer explorer;
    explorer.run();
    for (const std::string& fault : explorer.faults) ADD_FAILURE() << fault;
    for (int scene = 1; scene <= sceneCount; ++scene) {
        EXPECT_TRUE(explorer.scenesEntered.contains(scene)) << "scene " << scene << " cannot be reached";
    }
}

TEST(WholeStory, TheMenuAndTheInventoryHaveTheirPictures) {
    EXPECT_EQ(sizeOfPicture("img/menu.png"), (engine::Size{1200, 450}));
    EXPECT_GT(sizeOfPicture("img/gradient.png").height, 0);
    for (int sheet = 1; sheet <= 18; ++sheet) {
        const engine::Size size{sheet == 1 ? 450.0 : 900.0, 300};
        EXPECT_EQ(sizeOfPicture("img/inventory/" + std::to_string(sheet) + ".png"), size) << sheet;
    }
}

}  // namespace
}  // namespace kelvarre
