// Plays walkthroughs on the game's real window, drawing, mixer and save file, put together as the desktop
// host does, and times each typed line that takes the player to another scene: from its Enter to its frame
// on the screen. That takes in the save written and flushed to disk and the new picture decoded.
//
//     kelvarre-typed-lines RESULTS PASSES WALKTHROUGH.script...
//
// Each walkthrough is played as the tests play it: by a game launched anew on an empty save, with the random
// seed 1, which chooses the safe's code that the scripts know. The host stays up for all of them, PASSES
// times over. Between the timed lines, frames run as fast as they can, each with its share of the mix, and
// are drawn only before the next line is entered. RESULTS receives a line of JSON for each timed line, for
// each ending reached, and for the resident memory at the menu and after each pass. It is written as it goes,
// so that the only memory that can grow is the game's:
//
//     {"scene": 12, "ms": 9.1, "saveMs": 4.2, "pictureDrawn": true}
//     {"ending": "src.ending1"}
//     {"residentKiB": 23900}

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gameinit.h"
#include "host/audio/mixer.h"
#include "host/datafolder.h"
#include "host/desktopdevice.h"
#include "host/filestorage.h"
#include "host/nogamesservice.h"
#include "host/sdl.h"
#include "host/video/renderer.h"
#include "host/video/window.h"
#include "screens/gamestage.h"
#include "screens/screens.h"
#include "state/savefile.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// The files in the user's data folder, and the time spent writing them.
class TimedStorage : public engine::Storage {
public:
    explicit TimedStorage(std::filesystem::path folder) : files_(std::move(folder)) {}

    [[nodiscard]] std::optional<std::string> read(const std::string& name) const override {
        return files_.read(name);
    }
    void write(const std::string& name, std::string_view bytes) override {
        const auto start = Clock::now();
        files_.write(name, bytes);
        spent += Clock::now() - start;
    }
    std::string setAside(const std::string& name) override { return files_.setAside(name); }

    Milliseconds spent{};

private:
    host::FileStorage files_;
};

/// The desktop, but with the random numbers of the tests' walkthroughs.
class SeededDevice : public host::DesktopDevice {
public:
    using DesktopDevice::DesktopDevice;
    [[nodiscard]] std::uint32_t randomSeed() override { return 1; }
};

std::filesystem::path userFolder() {
    const host::SdlString folder(SDL_GetPrefPath("", "Kelvarre"));
    if (!folder) throw host::sdlError("There is no data folder");
    return folder.get();
}

/// What the desktop host is made of, in the same order.
struct Host {
    std::filesystem::path dataFolder = host::findDataFolder();
    host::Window window{"Kelvarre", dataFolder / "img/icon.png"};
    TimedStorage storage{userFolder()};
    SeededDevice device{window};
    host::Renderer renderer{
        window.renderer(), dataFolder, window.screenSize(),
        window.drawsOnWindowPixels() ? host::Renderer::Repaint::damaged : host::Renderer::Repaint::whole};
    host::Mixer mixer{dataFolder};
    host::NoGamesService gamesService;

    engine::Platform platform() { return {device, renderer, mixer, storage, gamesService}; }

    /// What a game left playing ends with it, as it would with its process.
    void silence() {
        for (int channel = 1; channel <= engine::AudioChannels::channelCount; ++channel) mixer.stop(channel);
    }
};

long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        if (field == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

bool names(const engine::DrawList& list, const std::string& file) {
    return std::ranges::any_of(list.commands, [&](const engine::DrawCommand& command) {
        const auto* image = std::get_if<engine::DrawImage>(&command);
        return image != nullptr && image->file == file;
    });
}

/// Types a walkthrough's lines as a player does, five characters a second, and waits whenever the game takes
/// no typing.
class Player {
public:
    static constexpr std::size_t framesPerCharacter = engine::framesPerSecond / 5;

    Player(Host& host, std::ostream& results) : host_(host), results_(results), game_(host.platform()) {
        host_.renderer.draw(game_.drawList());
    }

    void play(const std::filesystem::path& script) {
        std::ifstream file(script);
        for (std::string line; std::getline(file, line);) {
            if (line.empty() || line.starts_with('#')) continue;
            if (line == "<the digits read so far>")
                line = clue("seek are (\\d{3})X") + clue("page has the number (\\d)");
            type(line);
            waitWhile([&] { return !canType(); }, 20);
        }
        waitWhile([&] { return game_.screens().currentName() != kelvarre::screenName::menu; }, 120);
    }

private:
    [[nodiscard]] const kelvarre::GameStage* stage() const {
        return dynamic_cast<const kelvarre::GameStage*>(&game_.screens().current());
    }
    [[nodiscard]] int scene() const { return game_.state().gameTable.currentScene; }
    [[nodiscard]] bool canType() const {
        return game_.screens().current().textField() != nullptr && game_.state().stageFlags.allowEdit;
    }

    void type(const std::string& line) {
        // The time it takes to type the line lets the fades of the line before it end, as they do for a
        // player.
        for (std::size_t frame = 0; frame < line.size() * framesPerCharacter; ++frame) runFrame();
        host_.renderer.draw(game_.drawList());
        engine::TextField* field = game_.screens().current().textField();
        if (field == nullptr) return;
        field->takeFocus(game_.state().clock.now());
        field->setText(line);
        const bool wasOnStage = stage() != nullptr;
        const int before = scene();
        const Milliseconds savedBefore = host_.storage.spent;

        const auto start = Clock::now();
        game_.handle(engine::KeyPressed{engine::Key::enter});
        game_.runFrame();
        const engine::DrawList list = game_.drawList();
        host_.renderer.draw(list);
        const Milliseconds took = Clock::now() - start;

        mixOneFrame();
        if (stage() != nullptr && (!wasOnStage || scene() != before)) {
            results_ << json{{"scene", scene()},
                             {"ms", took.count()},
                             {"saveMs", (host_.storage.spent - savedBefore).count()},
                             {"pictureDrawn", names(list, stage()->picture().file())}}
                     << '\n';
        }
        takeNotes();
    }

    /// Runs whole seconds of frames while `condition` holds, until `patience` of them have brought nothing
    /// new.
    template <typename Condition>
    void waitWhile(Condition condition, int patience) {
        for (int quiet = 0; quiet < patience && condition(); quiet = takeNotes() ? 0 : quiet + 1) {
            for (int frame = 0; frame < engine::framesPerSecond; ++frame) runFrame();
        }
    }

    void runFrame() {
        game_.runFrame();
        mixOneFrame();
        const std::string& screen = game_.screens().currentName();
        if (screen.starts_with("src.ending") && std::exchange(ending_, screen) != screen)
            results_ << json{{"ending", screen}} << '\n';
    }

    void mixOneFrame() {
        std::vector<host::Frame> sound(host::sampleRate / engine::framesPerSecond);
        host_.mixer.mix(sound);
    }

    /// Tells whether the screen, the scene or the log has changed since the last notes.
    bool takeNotes() {
        const std::string place = game_.screens().currentName() + std::to_string(scene());
        bool changed = std::exchange(place_, place) != place;
        if (stage() != nullptr) {
            for (const std::string& entry : stage()->log().entries())
                changed |= read_.insert(std::regex_replace(entry, std::regex("\n"), " ")).second;
        }
        return changed;
    }

    [[nodiscard]] std::string clue(const char* pattern) const {
        std::smatch match;
        for (const std::string& entry : read_) {
            if (std::regex_search(entry, match, std::regex(pattern))) return match[1];
        }
        return {};
    }

    Host& host_;
    std::ostream& results_;
    kelvarre::Game game_;
    std::string ending_;
    std::set<std::string> read_;  ///< The log's entries in this walkthrough so far.
    std::string place_;
};

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 4) {
        std::cerr << "usage: kelvarre-typed-lines RESULTS PASSES WALKTHROUGH.script...\n";
        return EXIT_FAILURE;
    }
    Host host;
    std::ofstream results(argv[1]);
    results << json{{"residentKiB", residentKiB()}} << '\n';
    for (int pass = 0; pass < std::stoi(argv[2]); ++pass) {
        for (int script = 3; script < argc; ++script) {
            std::filesystem::remove(userFolder() / kelvarre::saveFileName);
            Player(host, results).play(argv[script]);
            host.silence();
        }
        results << json{{"residentKiB", residentKiB()}} << '\n';
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
