/*
 * Holds two sets of the same file and stream functions, one for Windows and one for the other
 * systems, of which the preprocessor picks one. The path conversions above them serve both, so
 * callers see the same names wherever they run.
 */
#include "host/system.h"

#include <fcntl.h>

#include <system_error>

#include "host/sdl.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace host::system {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
std::wstring wide(std::string_view text) {
    return pathFromUtf8(text).wstring();
}
#endif

}  // namespace

fs::path pathFromUtf8(std::string_view text) {
    // A path made from char8_t is read as UTF-8 on every system, while Windows would read one made
    // from char in its own code page.
    return {std::u8string(text.begin(), text.end())};
}

std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

#ifdef _WIN32

std::FILE* openFile(const fs::path& path, const char* mode) {
    return _wfopen(path.c_str(), wide(mode).c_str());
}

bool flushToDisk(std::FILE* file) {
    // The order matters: fflush hands the C library's buffer to the system, and only then can the
    // system be asked to write it out.
    return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

void replaceFile(const fs::path& from, const fs::path& to) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        // GetLastError gives a Windows code, not an errno value, so it needs the system category
        // to get the right message.
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
    }
}

// Redirecting replaces the stream's descriptor, so a duplicate is made first. The caller owns it
// until `unmuteStandardError` puts it back and closes it.
int muteStandardError() {
    const int saved = _dup(_fileno(stderr));
    if (saved < 0) return saved;
    const int nowhere = _open("NUL", _O_WRONLY);
    _dup2(nowhere, _fileno(stderr));
    _close(nowhere);
    return saved;
}

void unmuteStandardError(int saved) {
    if (saved < 0) return;
    _dup2(saved, _fileno(stderr));
    _close(saved);
}

void showFatalError(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

#else

std::FILE* openFile(const fs::path& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

bool flushToDisk(std::FILE* file) {
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

void replaceFile(const fs::path& from, const fs::path& to) {
    // On POSIX systems a rename replaces an existing file in one step.
    fs::rename(from, to);
}

int muteStandardError() {
    const int saved = dup(STDERR_FILENO);
    if (saved < 0) return saved;
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
    return saved;
}

void unmuteStandardError(int saved) {
    // A negative value means that nothing was redirected, so there is nothing to put back.
    if (saved < 0) return;
    dup2(saved, STDERR_FILENO);
    close(saved);
}

void showFatalError(const std::string& /*title*/, const std::string& /*message*/) {}

#endif

}  // namespace host::system
