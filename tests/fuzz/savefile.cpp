// Whatever its bytes, a save file either resumes a game that is written back as the same, or is set aside
// whole with one line of complaint, and a new game starts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "support/player.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvarre;
    const std::string bytes(data, data + size);
    MemoryStorage storage;
    storage.files[saveFileName] = bytes;
    replay::StandInDevice device({});
    GameTable gameTable;
    SaveFile saveFile(gameTable, storage, device);

    if (saveFile.loadGameTable()) {
        require(device.errors.empty());
        require(gameTable.currentScene >= 1 && gameTable.currentScene <= sceneCount);
        require(gameTable.cash >= 0 && gameTable.cash <= GameTable::mostCash);
        require(gameTable.safeCode.size() == 4 ||
                (gameTable.safeCode.empty() && gameTable.currentScene == 1));
        require(fromJson(toJson(gameTable)) == gameTable);
    } else {
        require(gameTable == GameTable{});
        require(!storage.files.contains(saveFileName));
        require(storage.files.at(std::string(saveFileName) + ".aside") == bytes);
        require(device.errors.size() == 1 && device.errors.front().find('\n') == std::string::npos);
    }
    return 0;
}
