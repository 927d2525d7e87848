#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

/// What differs between the systems that the desktop game runs on. Nothing else in the host asks which system
/// it is on.
namespace host::system {

/// A path from UTF-8, as SDL and the game's own texts give them, whatever the system's own encoding.
[[nodiscard]] std::filesystem::path pathFromUtf8(std::string_view text);

/// The path in UTF-8, for messages and for the libraries that take UTF-8 names.
[[nodiscard]] std::string utf8(const std::filesystem::path& path);

/// Opens the file as `std::fopen` does, whatever letters its path has. Null when it cannot be opened, with
/// the cause in `errno`.
[[nodiscard]] std::FILE* openFile(const std::filesystem::path& path, const char* mode);

/// Waits until what has been written to the file is on the disk. False, with the cause in `errno`, if it
/// cannot be.
[[nodiscard]] bool flushToDisk(std::FILE* file);

/// Puts `from` in the place of `to` in one step, so that `to` is either the old file or the new one, never a
/// mix; on the disk before it returns where the system can promise that. Throws `std::system_error`.
void replaceFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// Sends the standard error stream nowhere. Gives what `unmuteStandardError` needs to undo that, or -1 if the
/// stream stays as it was.
[[nodiscard]] int muteStandardError();
void unmuteStandardError(int saved);

/// Shows the message to a player who may have no console to read it in: in a box on systems whose games are
/// started without one. Elsewhere it does nothing.
void showFatalError(const std::string& title, const std::string& message);

}  // namespace host::system
