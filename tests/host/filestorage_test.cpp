/*
 * Writes, reads and sets aside real files in a temporary folder, and checks what is left on disk
 * after a failure. To make a write fail on demand, a guard object blocks it by the means each
 * system offers, and lifts the block when it goes out of scope. Failures must arrive as
 * `StorageError`, while a file that is not there reads as nothing.
 */
#include "host/filestorage.h"

#include <gmock/gmock.h>

#include <iterator>

#include "fixtures.h"

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

namespace host {
namespace {

using namespace std::string_literals;
using engine::StorageError;
using testing::HasSubstr;
using testing::ThrowsMessage;

using FileStorageTest = FolderTest;

#ifdef _WIN32
/// While it exists, the file is open, and Windows lets no other file take its place.
class FailingWrite {
public:
    explicit FailingWrite(const std::filesystem::path& file) : file_(file, std::ios::binary) {}

private:
    std::ifstream file_;
};
#else
/// While it exists, no file can grow beyond a few bytes.
class FailingWrite {
public:
    // By default SIGXFSZ ends the process. Ignored, it lets the write itself return an error.
    explicit FailingWrite(const std::filesystem::path& /*file*/) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Lowers only the soft limit. A lowered hard limit could not be raised again without
        // privileges.
        const rlimit tight{4, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    // A copy would restore the limit and the handler a second time.
    FailingWrite(const FailingWrite&) = delete;
    FailingWrite& operator=(const FailingWrite&) = delete;
    ~FailingWrite() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};
#endif

TEST_F(FileStorageTest, GivesBackTheLastBytesWritten) {
    FileStorage storage(folder / "not/there/yet");
    EXPECT_EQ(storage.read("save"), std::nullopt);
    // Each content is shorter than the one before, so any bytes left over would show. The second
    // would suffer from text mode or from stopping at \0.
    for (const std::string& bytes : {std::string(10'000, 'x'), "a\0\r\n\xFF"s, ""s}) {
        storage.write("save", bytes);
        EXPECT_EQ(storage.read("save"), bytes);
    }
}

TEST_F(FileStorageTest, AWriteThatFailsHalfwayLeavesOnlyTheOldFile) {
    FileStorage storage(folder);
    storage.write("save", "old");
    const auto failingWrite = [&] {
        const FailingWrite failing(folder / "save");
        storage.write("save", "new and longer");
    };
    EXPECT_THAT(failingWrite, ThrowsMessage<StorageError>(HasSubstr(system::utf8(folder / "save"))));
    EXPECT_EQ(storage.read("save"), "old");
    // Counts the entries of the folder: no half-written file may remain beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(FileStorageTest, EveryFailureIsAStorageError) {
    writeFile(folder / "file", "");
    create_directory(folder / "folder");
    EXPECT_THROW(FileStorage(folder / "file").write("save", "bytes"), StorageError);
    // Something of that name exists but cannot be read as a file, which is an error and not
    // `nullopt`.
    EXPECT_THROW((void)FileStorage(folder).read("folder"), StorageError);
    EXPECT_THROW(FileStorage(folder).setAside("missing"), StorageError);
}

TEST_F(FileStorageTest, NeverSetsAFileAsideOverAnEarlierOne) {
    FileStorage storage(folder);
    storage.write("save", "first");
    // The result is the file's new path in UTF-8. Both files have the same name to begin with, so
    // the second needs a path of its own.
    const std::string first = storage.setAside("save");
    storage.write("save", "second");
    const std::string second = storage.setAside("save");

    EXPECT_EQ(readFile(system::pathFromUtf8(first)), "first");
    EXPECT_EQ(readFile(system::pathFromUtf8(second)), "second");
    EXPECT_EQ(storage.read("save"), std::nullopt);
}

}  // namespace
}  // namespace host
