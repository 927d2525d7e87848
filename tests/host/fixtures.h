#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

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

/// Runs the action, and counts the lines that it writes to standard error.
inline std::ptrdiff_t countErrorLines(const auto& action) {
    testing::internal::CaptureStderr();
    action();
    return std::ranges::count(testing::internal::GetCapturedStderr(), '\n');
}

/// A test with an empty folder of its own.
class FolderTest : public testing::Test {
protected:
    ~FolderTest() override { std::filesystem::remove_all(folder); }

    const std::filesystem::path folder = makeFolder();

private:
    static std::string makeFolder() {
        std::string name = testing::TempDir() + "kelvarre-XXXXXX";
        if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("Cannot make " + name);
        return name;
    }
};

}  // namespace host
