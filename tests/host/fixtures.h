#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "host/system.h"

namespace host {

inline const std::filesystem::path sourceFolder = KELVARRE_SOURCE_DIR;
inline const std::filesystem::path fixtureFolder = sourceFolder / "tests/host/data";

inline std::string readFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

/// Sets the variable in the environment of this process, for the libraries too. Null unsets it.
inline void setEnvironment(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value == nullptr ? "" : value);
#else
    value == nullptr ? unsetenv(name) : setenv(name, value, 1);
#endif
}

inline void setEnvironment(const char* name, const std::filesystem::path& value) {
    setEnvironment(name, system::utf8(value).c_str());
}

/// Runs the action, and counts the lines that it writes to standard error.
inline std::ptrdiff_t countErrorLines(const auto& action) {
    testing::internal::CaptureStderr();
    action();
    return std::ranges::count(testing::internal::GetCapturedStderr(), '\n');
}

/// A test with an empty folder of its own, whose name has letters from outside ASCII, as a player's may.
class FolderTest : public testing::Test {
protected:
    ~FolderTest() override { std::filesystem::remove_all(folder); }

    const std::filesystem::path folder = makeFolder();

private:
    static std::filesystem::path makeFolder() {
        std::mt19937 random{std::random_device{}()};
        for (;;) {
            const std::string name = "kelvärre-łódź-" + std::to_string(random() % 1'000'000);
            std::filesystem::path folder =
                std::filesystem::temp_directory_path() / system::pathFromUtf8(name);
            if (std::filesystem::create_directory(folder)) return folder;
        }
    }
};

}  // namespace host
