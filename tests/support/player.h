#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "replay/harness.h"

namespace kelvarre {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

class MemoryStorage : public engine::Storage {
public:
    [[nodiscard]] std::optional<std::string> read(const std::string& name) const override;
    void write(const std::string& name, std::string_view bytes) override;
    std::string setAside(const std::string& name) override;

    std::map<std::string, std::string> files;
    bool readOnly = false;
};

/// Draws nothing, in a font whose every byte is 0.6 font sizes wide.
class BlindGraphics : public engine::Graphics {
public:
    void setTextureFilter(engine::TextureFilter /*filter*/) override {}
    void setFont(std::string_view /*font*/) override {}
    void draw(const engine::DrawList& /*list*/) override {}
    [[nodiscard]] double textWidth(std::string_view text, double fontSize) const override {
        return static_cast<double>(text.size()) * fontSize * 0.6;
    }
};

struct PlayersMachine {
    MemoryStorage storage;
    BlindGraphics graphics;
};

/// A game in a scene, with the code 1234 and the given flags set.
[[nodiscard]] GameTable gameAt(int scene, std::initializer_list<Flag> flags = {}, int cash = 0);

/// The whole game on storage in memory. It starts at the title menu.
class Player : public PlayersMachine, public replay::Harness {
public:
    explicit Player(replay::DeviceSettings settings = {}) : Harness(storage, graphics, std::move(settings)) {}

    /// Starts on the stage instead.
    explicit Player(const GameTable& saved, replay::DeviceSettings settings = {})
        : Player(std::move(settings)) {
        resume(saved);
    }

    /// Kills the game, puts `saved` in its file, launches it and goes on playing.
    void resume(const GameTable& saved);
    void killAndResume() { resume(saved()); }

    /// Types a line and returns the answer: the entry below the echo.
    std::string ask(const std::string& line);

    [[nodiscard]] const GameTable& gameTable() const { return state().gameTable; }
    [[nodiscard]] GameTable saved() const { return fromJson(storage.files.at(saveFileName)); }
    [[nodiscard]] int scene() const { return gameTable().currentScene; }
    [[nodiscard]] bool canType() const { return state().stageFlags.allowEdit; }

    /// A look behind the scenes, at the current one's script.
    [[nodiscard]] Scene::Description describeScene() const;

    /// The console lines since the last call that contain `part`.
    Lines console(std::string_view part = {});

    /// All draw commands of one kind that are on the screen.
    template <typename Command>
    [[nodiscard]] std::vector<Command> drawn() {
        std::vector<Command> found;
        for (const engine::DrawCommand& command : game().drawList().commands) {
            if (const auto* wanted = std::get_if<Command>(&command)) found.push_back(*wanted);
        }
        return found;
    }
    [[nodiscard]] Lines textOnScreen();
    [[nodiscard]] Lines picturesOnScreen();
};

/// Tells, call by call, what the stage has added to its log.
class LogReader {
public:
    explicit LogReader(const Player& player) : player_(player) {}

    /// In the order of reading: the newest first.
    Lines takeNewEntries();

    /// For when the stage has been built anew.
    void forget() { seen_.clear(); }

private:
    const Player& player_;
    Lines seen_;
};

}  // namespace kelvarre
