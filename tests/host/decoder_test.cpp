#include "host/audio/decoder.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures.h"

namespace host {
namespace {

using namespace std::string_literals;

std::size_t countFrames(Decoder& decoder) {
    std::size_t count = 0;
    while (const std::size_t more = decoder.decode().size()) count += more;
    return count;
}

std::size_t countM4aFrames(const std::string& bytes) {
    return countFrames(*openM4a(std::make_unique<std::istringstream>(bytes)));
}

TEST(M4a, RefusesAFileThatIsCutShortAnywhere) {
    const std::string whole = readFile(fixtureFolder / "mono.m4a");
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(countM4aFrames(whole.substr(0, size)), SoundError) << size;
    }
}

TEST(M4a, RefusesASampleTableThatLies) {
    struct Lie {
        std::string box;
        int offset;  ///< From the box's name.
        std::string bytes;
    };
    const std::vector<Lie> lies{
        {"trak", -4, "\0\0\0\4"s},                 // smaller than its own header
        {"stbl", -4, "\0\0\xFF\xFF"s},             // larger than its parent
        {"stsz", 8, "\0\0\0\1\xFF\xFF\xFF\xFF"s},  // four billion packets
        {"stsz", 12, "\0\0\1\0"s},                 // more packets than sizes
        {"stsz", 16, "\0\0\0\0"s},                 // an empty packet
        {"stco", 12, "\xFF\xFF\xFF\xFF"s},         // a chunk beyond the end
        {"stsc", 12, "\0\0\0\0"s},                 // a count for chunk 0
        {"stsc", 12, "\0\0\0\2"s},                 // a count for a chunk that is not there
        {"stsc", 16, "\0\0\0\1"s},                 // packets that are in no chunk
        {"elst", 16, "\xFF\xFF\xFF\xFF"s},         // a start behind the end
        {"esds", 9, "\xFF\xFF\xFF\x7F"s},          // a descriptor larger than its box
    };
    for (const auto& [box, offset, bytes] : lies) {
        std::string file = readFile(fixtureFolder / "mono.m4a");
        file.replace(file.find(box) + offset, bytes.size(), bytes);
        EXPECT_THROW(countM4aFrames(file), SoundError) << box << offset;
    }
}

TEST(M4a, LeavesOutAsMuchPaddingAsTheEditListSays) {
    std::string file = readFile(fixtureFolder / "mono.m4a");
    EXPECT_EQ(countM4aFrames(file), 4500);
    file.replace(file.find("elst") + 16, 4, "\0\0\x08\x40"s);  // 2112 frames in place of 1024
    EXPECT_EQ(countM4aFrames(file), 4500 - 1088);
}

}  // namespace
}  // namespace host
