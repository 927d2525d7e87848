/*
 * Turns the game table into JSON and back, and keeps it in storage. Reading checks every known
 * field before the live table is replaced, so a faulty file changes nothing in it. Two marks carry
 * trouble from one call to the next: `fileIsBehind_` stops a load from bringing back older
 * progress, and `unusableFileInTheWay_` makes the next save move the bad file away first.
 */
#include "state/savefile.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace kelvarre {
namespace {

using nlohmann::json;

// Made from the same list as the enum `Flag`, so a name's index is its flag's value. The casts in
// `readFlags` and `toJson` depend on that.
constexpr std::array flagNames{
#define FLAG(name) #name,
#include "state/flags.def"
#undef FLAG
};

// Reading as a double lets 5.0 pass as 5, while 5.5, the text "5" and a missing key all end in the
// exception. The range is checked before the cast, so the value always fits an int.
int readWholeNumber(const json& record, const std::string& key, int low, int high) {
    const auto field = record.find(key);
    if (field != record.end() && field->is_number()) {
        const auto value = field->get<double>();
        if (value >= low && value <= high && value == std::floor(value)) return static_cast<int>(value);
    }
    throw UnusableSave(key + " is no whole number from " + std::to_string(low) + " to " +
                       std::to_string(high));
}

std::string readSafeCode(const json& record, int currentScene) {
    const auto field = record.find("safeCode");
    if (field != record.end()) {
        // A value of another type is refused even in scene 1, where a missing or malformed code is
        // let through as empty.
        if (!field->is_string()) throw UnusableSave("safeCode is no text");
        auto code = field->get<std::string>();
        if (code.size() == 4 && code.find_first_not_of("123456789") == std::string::npos) return code;
    }
    // Scene 1 draws a new code in any case.
    if (currentScene != 1) throw UnusableSave("safeCode is not four digits from 1 to 9");
    return {};
}

std::map<Flag, bool> readFlags(const json& record) {
    std::map<Flag, bool> flags;
    for (std::size_t index = 0; index < flagNames.size(); ++index) {
        const auto field = record.find(flagNames[index]);
        // A missing flag stays missing and is not stored as false. `roomIsTidy` and
        // `storageKeyIsUsed` tell the two apart: they are true only for a written false.
        if (field == record.end()) continue;
        if (!field->is_boolean()) throw UnusableSave(field.key() + " is neither true nor false");
        flags[static_cast<Flag>(index)] = field->get<bool>();
    }
    return flags;
}

}  // namespace

std::string toJson(const GameTable& gameTable) {
    json record{{"currentScene", gameTable.currentScene}, {"cash", gameTable.cash}};
    if (!gameTable.safeCode.empty()) record["safeCode"] = gameTable.safeCode;
    for (const auto& [flag, value] : gameTable.flags)
        record[flagNames[static_cast<std::size_t>(flag)]] = value;
    return record.dump(2) + '\n';
}

GameTable fromJson(std::string_view bytes) {
    // With exceptions off, broken syntax gives a discarded value, which is no object. The next
    // line therefore catches both bad syntax and a wrong outermost type.
    const json record = json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (!record.is_object()) throw UnusableSave("it holds no JSON object");

    GameTable gameTable;
    gameTable.currentScene = readWholeNumber(record, "currentScene", 1, sceneCount);
    gameTable.cash = readWholeNumber(record, "cash", 0, GameTable::mostCash);
    gameTable.safeCode = readSafeCode(record, gameTable.currentScene);
    gameTable.flags = readFlags(record);
    return gameTable;
}

SaveFile::SaveFile(GameTable& gameTable, engine::Storage& storage, engine::Device& device)
    : gameTable_(gameTable), storage_(storage), device_(device) {}

bool SaveFile::loadGameTable() {
    if (fileIsBehind_) return true;
    try {
        const std::optional<std::string> bytes = storage_.read(saveFileName);
        if (bytes) gameTable_ = fromJson(*bytes);
        // A file that does not exist is no fault: the result is false, with nothing reported or
        // set aside.
        return bytes.has_value();
    } catch (const std::runtime_error& fault) {
        setAside(fault.what());
        return false;
    }
}

void SaveFile::setAside(const std::string& fault) {
    const std::string complaint = "The save file cannot be used (" + fault + ")";
    try {
        device_.reportError(complaint + "; it is kept as " + storage_.setAside(saveFileName));
    } catch (const engine::StorageError& error) {
        unusableFileInTheWay_ = true;
        device_.reportError(complaint + " nor set aside: " + error.what());
    }
}

void SaveFile::saveGameTable() {
    try {
        // If this fails again, the exception skips the write, so the unusable file is not
        // overwritten and the mark stays for the next save.
        if (unusableFileInTheWay_) storage_.setAside(saveFileName);
        unusableFileInTheWay_ = false;
        storage_.write(saveFileName, toJson(gameTable_));
        fileIsBehind_ = false;
    } catch (const engine::StorageError& error) {
        fileIsBehind_ = true;
        device_.reportError(std::string("The game could not be saved: ") + error.what());
    }
}

void SaveFile::resetSaveFile() {
    // Must be read before the table is cleared on the next line.
    const bool finishedOnce = gameTable_.has(Flag::notTheFirstPlayThrough);
    gameTable_ = {};
    if (finishedOnce) gameTable_.flags[Flag::notTheFirstPlayThrough] = true;
    saveGameTable();
    device_.print("Save file reset");
}

}  // namespace kelvarre
