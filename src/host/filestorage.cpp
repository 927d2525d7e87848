/*
 * Keeps each named entry as a file of its own in one folder. A write goes to a temporary file, is
 * flushed to the disk, and only then takes the place of the old file, so a failure before that
 * leaves the old contents as they were. The helpers report a failed call as std::system_error,
 * which the public methods turn into a StorageError that names the path and the cause.
 */
#include "host/filestorage.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "host/handle.h"
#include "host/system.h"

namespace host {
namespace {

namespace fs = std::filesystem;

void closeFile(std::FILE* file) {
    std::fclose(file);
}

using File = Handle<std::FILE, closeFile>;

/// Throws the C library's latest error unless a call of it has succeeded.
void check(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category());
}

std::string readAll(const fs::path& path) {
    const File file(system::openFile(path, "rb"));
    check(file != nullptr);
    std::string bytes;
    std::array<char, 4096> block{};
    // The end shows only once a read comes up short: an empty file takes one pass that appends
    // nothing, and a file of 4096 bytes takes two.
    while (std::feof(file.get()) == 0) {
        bytes.append(block.data(), std::fread(block.data(), 1, block.size(), file.get()));
        check(std::ferror(file.get()) == 0);
    }
    return bytes;
}

void writeToDisk(const fs::path& path, std::string_view bytes) {
    File file(system::openFile(path, "wb"));
    check(file != nullptr);
    // With a size of 0, fwrite returns 0, which would look like a failure, so empty contents skip
    // it.
    check(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1);
    check(system::flushToDisk(file.get()));
    // Closing can still fail, so it is checked here. Releasing first keeps the handle from closing
    // the file a second time.
    check(std::fclose(file.release()) == 0);
}

fs::path unusedPathBeside(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path candidate = path;
        candidate += ".unusable-" + std::to_string(number);
        // The status of the link itself counts, so a link that leads nowhere also makes a name
        // taken.
        if (!exists(symlink_status(candidate))) return candidate;
    }
}

engine::StorageError failure(const std::string& verb, const fs::path& path, const std::system_error& cause) {
    return engine::StorageError("Cannot " + verb + " " + system::utf8(path) + ": " + cause.code().message());
}

}  // namespace

FileStorage::FileStorage(fs::path folder) : folder_(std::move(folder)) {}

std::optional<std::string> FileStorage::read(const std::string& name) const {
    const fs::path path = folder_ / name;
    try {
        return exists(path) ? std::optional(readAll(path)) : std::nullopt;
    } catch (const std::system_error& error) {
        throw failure("read", path, error);
    }
}

// The folder is not flushed as well: that would double the wait, and a rename that a power cut undoes only
// brings back the old file.
void FileStorage::write(const std::string& name, std::string_view bytes) {
    const fs::path path = folder_ / name;
    const fs::path temporary = folder_ / (name + ".tmp");
    try {
        create_directories(folder_);
        writeToDisk(temporary, bytes);
        system::replaceFile(temporary, path);
    } catch (const std::system_error& error) {
        std::error_code ignored;
        // With an error code to fill, a failed removal cannot throw and hide the first error.
        fs::remove(temporary, ignored);
        throw failure("write", path, error);
    }
}

std::string FileStorage::setAside(const std::string& name) {
    const fs::path path = folder_ / name;
    try {
        const fs::path aside = unusedPathBeside(path);
        fs::rename(path, aside);
        return system::utf8(aside);
    } catch (const std::system_error& error) {
        throw failure("rename", path, error);
    }
}

}  // namespace host
