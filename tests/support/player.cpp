/*
 * Plays the game for the tests: saves live in a map, lines are typed into the game, and answers
 * are read back from the log, the console and the draw list. resume() goes through the save file,
 * so a test reaches its scene by the game's own loading.
 */
#include "support/player.h"

#include <algorithm>

#include "scn/scenes.h"

namespace kelvarre {

std::optional<std::string> MemoryStorage::read(const std::string& name) const {
    return files.contains(name) ? std::optional(files.at(name)) : std::nullopt;
}

void MemoryStorage::write(const std::string& name, std::string_view bytes) {
    if (readOnly) throw engine::StorageError("read-only");
    files[name] = bytes;
}

std::string MemoryStorage::setAside(const std::string& name) {
    std::string aside = name + ".aside";
    // Copies before erasing: if write throws on read-only storage, the original stays.
    write(aside, files.at(name));
    files.erase(name);
    return aside;
}

GameTable gameAt(int scene, std::initializer_list<Flag> flags, int cash) {
    GameTable gameTable{.currentScene = scene, .cash = cash, .safeCode = "1234"};
    for (const Flag flag : flags) gameTable.flags[flag] = true;
    return gameTable;
}

void Player::resume(const GameTable& saved) {
    storage.files[saveFileName] = toJson(saved);
    restart();
    device().console.clear();
    type(saved.currentScene == 1 ? "play" : "continue");
}

std::string Player::ask(const std::string& line) {
    type(line);
    return log().at(1);
}

Scene::Description Player::describeScene() const {
    Scene script(gameTable(), state().stageFlags, 0);
    // Scenes count from 1 and scripts from 0, so scene 7 runs the entry at 6.
    scn::scripts.at(scene() - 1)(script);
    return std::move(script).takeDescription();
}

Lines Player::console(std::string_view part) {
    // Empties the console, so the lines without `part` are gone for later calls too.
    Lines lines = std::exchange(device().console, {});
    std::erase_if(lines, [part](const std::string& line) { return line.find(part) == std::string::npos; });
    return lines;
}

Lines Player::textOnScreen() {
    Lines lines;
    for (const auto& text : drawn<engine::DrawText>()) {
        if (text.opacity > 0 && !text.text.empty()) lines.push_back(text.text);
    }
    return lines;
}

Lines Player::picturesOnScreen() {
    Lines files;
    // Unlike text, pictures count even when wholly transparent.
    for (const auto& image : drawn<engine::DrawImage>()) files.push_back(image.file);
    std::erase(files, "img/gradient.png");
    return files;
}

Lines LogReader::takeNewEntries() {
    // If the log was b, a and is now c, b, the comparison fails at c and holds at b, so c is
    // returned. Starting at the difference in size keeps it from reading past the end of `before`.
    const Lines before = std::exchange(seen_, player_.log());
    // The log drops its oldest entries, so look for where the newer of the known ones begin.
    auto known = seen_.begin() + std::max<std::ptrdiff_t>(0, std::ssize(seen_) - std::ssize(before));
    while (!std::equal(known, seen_.end(), before.begin())) ++known;
    return {seen_.begin(), known};
}

}  // namespace kelvarre
