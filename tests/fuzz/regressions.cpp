// Reads again, by the fuzz target that found it, every input that once broke the game. The target aborts on a
// fault, and its sanitizers, if any, speak up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputs() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(KELVARRE_REGRESSIONS)) files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

class Regression : public testing::TestWithParam<fs::path> {};

TEST_P(Regression, IsReadWithoutFault) {
    std::ifstream file(GetParam(), std::ios::binary);
    ASSERT_TRUE(file);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Input, Regression, testing::ValuesIn(inputs()), [](const auto& input) {
    std::string name = input.param.filename().string();
    for (char& byte : name) {
        if (std::isalnum(static_cast<unsigned char>(byte)) == 0) byte = '_';
    }
    return name;
});

}  // namespace
