#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/device.h"
#include "engine/storage.h"
#include "state/gametable.h"

namespace kelvarre {

constexpr const char* saveFileName = "saveFile.json";

/// Its message says what is wrong with the file.
class UnusableSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[nodiscard]] std::string toJson(const GameTable& gameTable);

/// Ignores unknown keys. Throws UnusableSave for anything that a game cannot go on from.
[[nodiscard]] GameTable fromJson(std::string_view bytes);

/// Keeps a GameTable and its file alike. Trouble with the file is reported and never stops the game.
class SaveFile {
public:
    SaveFile(GameTable& gameTable, engine::Storage& storage, engine::Device& device);

    /// Replaces the table with the file's, unless the last write failed and the table is the newer of the
    /// two. Returns false, and leaves the table alone, if there is no usable file; an unusable one is set
    /// aside.
    bool loadGameTable();

    void saveGameTable();

    /// Starts a new game, which keeps only the mark of having finished once.
    void resetSaveFile();

private:
    void setAside(const std::string& fault);

    GameTable& gameTable_;
    engine::Storage& storage_;
    engine::Device& device_;
    bool fileIsBehind_ = false;
    bool unusableFileInTheWay_ = false;  ///< It could not be set aside yet, and must not be overwritten.
};

}  // namespace kelvarre
