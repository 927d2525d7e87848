// Plays the game through a pipe: one command a line in, one line of JSON out. See README.md beside this file.

#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness.h"
#include "host/datafolder.h"
#include "host/filestorage.h"
#include "host/offscreen.h"

namespace replay {
namespace {

using nlohmann::ordered_json;

constexpr const char* usage =
    "usage: kelvarre-replay STORAGE_DIR [--platform Win|Android|iOS] [--screen 540x960]";

// Accepts a whole number from 0 up that fills the text. "12ms", "-5", an empty text and a number
// too large for int all give nullopt.
std::optional<int> parseCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < 0) return std::nullopt;
    return count;
}

engine::Size parseScreen(std::string_view text) {
    const auto side = [](std::string_view digits) {
        constexpr int longest = 16384;
        // Text that is no count becomes 0 and so fails the range check below.
        const int pixels = parseCount(digits).value_or(0);
        if (pixels < 1 || pixels > longest) throw std::invalid_argument(usage);
        return static_cast<double>(pixels);
    };
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) throw std::invalid_argument(usage);
    // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
    // is no count.
    return {side(text.substr(0, cross)), side(text.substr(cross + 1))};
}

DeviceSettings parseOptions(std::span<const std::string> options) {
    // Each process starts from a different seed, unlike a Harness with default settings, which
    // starts from 1.
    DeviceSettings settings{.seed = std::random_device()()};
    for (; !options.empty(); options = options.subspan(2)) {
        // An option without a value gets an empty one, which both branches refuse. So the loop
        // only steps on by two when two are left.
        const std::string value = options.size() > 1 ? options[1] : "";
        if (options[0] == "--platform" && (value == "Win" || value == "Android" || value == "iOS")) {
            settings.platformName = value;
        } else if (options[0] == "--screen") {
            settings.screen = parseScreen(value);
        } else {
            throw std::invalid_argument(usage);
        }
    }
    return settings;
}

ordered_json describePicture(const Harness& harness) {
    // Becomes a JSON null.
    if (harness.stage() == nullptr) return nullptr;
    const engine::Picture& picture = harness.stage()->picture();
    return {
        {"file", picture.file()},
        {"sequence", picture.sequence() != nullptr ? ordered_json(picture.sequence()->name) : ordered_json()},
        {"frame", picture.frame(harness.state().clock.now())}};
}

// Empties the console and achievement lists as it reads them, so each entry is reported once. What
// the launch printed comes with the first report, and after a failed command the entries wait for
// the next one.
ordered_json report(Harness& harness) {
    return {{"screen", harness.screen()},
            {"typing", harness.state().stageFlags.allowEdit},
            {"log", harness.log()},
            {"picture", describePicture(harness)},
            {"console", std::exchange(harness.device().console, {})},
            {"achievements", std::exchange(harness.gamesService().received, {})}};
}

/// Throws std::runtime_error, having changed nothing, if the line is no command or the command fails.
void obey(const std::string& line, Harness& harness, host::OffscreenGraphics& graphics) {
    // Without a space, find() gives npos, and npos + 1 wraps to 0, so the argument is the whole
    // line.
    const std::string argument = line.substr(line.find(' ') + 1);
    if (line.starts_with("type ")) {
        harness.type(argument);
    } else if (const auto time = parseCount(argument); line.starts_with("wait ") && time) {
        harness.wait(engine::Milliseconds{*time});
    } else if (line == "restart") {
        harness.restart();
    } else if (line.starts_with("shot ")) {
        graphics.draw(harness.game().drawList());
        graphics.savePng(argument);
    } else {
        // A wait whose time is no valid count ends up here too.
        throw std::runtime_error("expected: type TEXT, wait MS, restart or shot FILE");
    }
}

void serve(const std::string& storageFolder, const DeviceSettings& settings) {
    host::FileStorage storage(storageFolder);
    host::OffscreenGraphics graphics(host::findDataFolder(), settings.screen);
    // Keeps references to storage and graphics, so it is declared after them and destroyed before
    // them.
    Harness harness(storage, graphics, settings);
    const auto passErrorsOn = [&] {
        for (const std::string& error : std::exchange(harness.device().errors, {}))
            std::cerr << error << '\n';
    };

    // Shows errors from the launch before the first command arrives.
    passErrorsOn();
    for (std::string line; std::getline(std::cin, line);) {
        ordered_json answer;
        try {
            obey(line, harness, graphics);
            answer = report(harness);
        } catch (const std::runtime_error& error) {
            // The loop goes on after a std::runtime_error. Other exceptions leave serve() and end
            // the program in main().
            answer = {{"error", error.what()}};
        }
        passErrorsOn();
        // An indent of -1 keeps the answer on one line, and invalid UTF-8 is replaced instead of
        // making dump() throw. The flush matters because the other end of the pipe may wait for
        // this answer before it sends more.
        std::cout << answer.dump(-1, ' ', false, ordered_json::error_handler_t::replace) << '\n'
                  << std::flush;
    }
}

}  // namespace
}  // namespace replay

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Catches options given without the storage folder before them.
    if (arguments.empty() || arguments[0].starts_with("--")) throw std::invalid_argument(replay::usage);
    replay::serve(arguments[0], replay::parseOptions(std::span(arguments).subspan(1)));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
}
