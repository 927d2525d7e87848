// An .m4a file is a tree of boxes, each led by its size and a name of four letters (ISO/IEC 14496-12). The
// box "moov" describes the tracks. A track's packets lie in runs, called chunks, elsewhere in the file.

#include "host/audio/m4a.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/audio/decoder.h"

namespace host {
namespace {

// Hours of sound stay within these, and a damaged file cannot claim more memory.
constexpr std::uint64_t largestMovieBox = 8 << 20;
constexpr std::uint64_t mostPackets = 1 << 20;
constexpr std::uint64_t largestPacket = 8 << 10;

constexpr std::size_t longestBoxHeader = 16;

void require(bool condition, const char* failure = "its sample table is damaged") {
    if (!condition) throw SoundError(failure);
}

/// Takes bytes from the front, and throws when there are too few. No other code here touches a byte.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    [[nodiscard]] std::size_t size() const { return bytes_.size(); }

    std::span<const std::uint8_t> take(std::uint64_t count) {
        require(count <= size());
        const auto taken = bytes_.first(count);
        bytes_ = bytes_.subspan(count);
        return taken;
    }

    void skip(std::uint64_t count) { take(count); }

    /// A big-endian number of `width` bytes.
    std::uint64_t number(std::size_t width) {
        std::uint64_t value = 0;
        for (const std::uint8_t byte : take(width)) value = (value << 8) | byte;
        return value;
    }

    /// Takes the version and flags that many boxes start with, and tells how wide that version's times are.
    std::size_t takeVersion() { return number(4) >> 24 == 0 ? 4 : 8; }

private:
    std::span<const std::uint8_t> bytes_;
};

struct BoxHeader {
    std::string name;
    std::uint64_t contentSize;
};

/// `room` is what the box's parent has left, this header included.
BoxHeader takeBoxHeader(Reader& reader, std::uint64_t room) {
    constexpr std::uint64_t sizeIsAllRoom = 0;
    constexpr std::uint64_t sizeFollows = 1;
    std::uint64_t size = reader.number(4);
    const auto name = reader.take(4);
    const std::uint64_t headerSize = size == sizeFollows ? longestBoxHeader : 8;
    if (size == sizeFollows) {
        size = reader.number(8);
    } else if (size == sizeIsAllRoom) {
        size = room;
    }
    require(size >= headerSize && size <= room, "it is cut short or damaged");
    return {{name.begin(), name.end()}, size - headerSize};
}

std::optional<Reader> findBox(Reader parent, std::string_view name) {
    while (parent.size() > 0) {
        const BoxHeader header = takeBoxHeader(parent, parent.size());
        const Reader content(parent.take(header.contentSize));
        if (header.name == name) return content;
    }
    return std::nullopt;
}

Reader box(Reader parent, std::string_view name) {
    const auto found = findBox(parent, name);
    if (!found) throw SoundError("it has no box \"" + std::string(name) + '"');
    return *found;
}

std::vector<std::uint8_t> readMovieBox(std::istream& file, std::uint64_t fileSize) {
    for (std::uint64_t offset = 0; offset < fileSize;) {
        const std::uint64_t room = fileSize - offset;
        const auto bytes = readBytes(file, offset, std::min<std::uint64_t>(room, longestBoxHeader));
        Reader reader(bytes);
        const BoxHeader header = takeBoxHeader(reader, room);
        offset += bytes.size() - reader.size();
        if (header.name == "moov") {
            require(header.contentSize <= largestMovieBox);
            return readBytes(file, offset, header.contentSize);
        }
        offset += header.contentSize;
    }
    throw SoundError("it has no sample table");
}

/// A descriptor (ISO/IEC 14496-1) is a tag, a size in up to four bytes of seven bits, and its content.
Reader takeDescriptor(Reader& reader, std::uint64_t tag) {
    require(reader.number(1) == tag);
    std::uint64_t size = 0;
    for (int index = 0; index < 4; ++index) {
        const std::uint64_t byte = reader.number(1);
        size = (size << 7) | (byte & 0x7F);
        if (byte < 0x80) break;
    }
    return Reader(reader.take(size));
}

std::vector<std::uint8_t> readConfig(Reader table) {
    Reader descriptions = box(table, "stsd");
    descriptions.skip(8);  // version, count
    Reader audio = box(descriptions, "mp4a");
    audio.skip(28);  // a format, which the config repeats
    Reader descriptors = box(audio, "esds");
    descriptors.takeVersion();
    Reader stream = takeDescriptor(descriptors, 3);
    stream.skip(3);  // number, flags
    Reader decoder = takeDescriptor(stream, 4);
    decoder.skip(13);  // types, buffer size, bit rates
    Reader specific = takeDescriptor(decoder, 5);
    require(specific.size() >= 2);
    const auto config = specific.take(specific.size());
    return {config.begin(), config.end()};
}

/// The packets with their sizes, still without offsets.
std::vector<AacTrack::Packet> readPacketSizes(Reader table) {
    Reader sizes = box(table, "stsz");
    sizes.takeVersion();
    const std::uint64_t commonSize = sizes.number(4);
    const std::uint64_t count = sizes.number(4);
    require(count <= mostPackets);

    std::vector<AacTrack::Packet> packets;
    while (packets.size() < count) {
        const std::uint64_t size = commonSize != 0 ? commonSize : sizes.number(4);
        require(size > 0 && size <= largestPacket);
        packets.push_back({.size = static_cast<std::uint32_t>(size)});
    }
    return packets;
}

struct Chunk {
    std::uint64_t offset = 0;
    std::uint64_t packetCount = 0;
};

std::vector<Chunk> readChunks(Reader table) {
    Reader offsets = box(table, "stco");
    offsets.takeVersion();
    std::vector<Chunk> chunks;
    for (auto left = offsets.number(4); left > 0; --left) chunks.push_back({.offset = offsets.number(4)});

    // A count is given only for the chunks, numbered from 1, at which it changes.
    Reader counts = box(table, "stsc");
    counts.takeVersion();
    for (auto left = counts.number(4); left > 0; --left) {
        const std::uint64_t chunk = counts.number(4);
        require(chunk >= 1 && chunk <= chunks.size());
        chunks[chunk - 1].packetCount = counts.number(4);
        counts.skip(4);  // description
    }
    for (std::size_t index = 1; index < chunks.size(); ++index) {
        if (chunks[index].packetCount == 0) chunks[index].packetCount = chunks[index - 1].packetCount;
    }
    return chunks;
}

std::vector<AacTrack::Packet> readPackets(Reader table, std::uint64_t fileSize) {
    auto packets = readPacketSizes(table);
    auto packet = packets.begin();
    for (auto [offset, count] : readChunks(table)) {
        for (; count > 0 && packet != packets.end(); --count, ++packet) {
            packet->offset = offset;
            offset += packet->size;
            require(offset <= fileSize, "it is cut short");
        }
    }
    require(packet == packets.end());
    return packets;
}

std::uint64_t readStart(Reader track) {
    const auto edits = findBox(track, "edts");
    if (!edits) return 0;
    Reader list = box(*edits, "elst");
    const std::size_t timeWidth = list.takeVersion();
    list.skip(4 + timeWidth);  // count, the first edit's length
    return list.number(timeWidth);
}

std::uint64_t readEnd(Reader media) {
    Reader header = box(media, "mdhd");
    const std::size_t timeWidth = header.takeVersion();
    header.skip(2 * timeWidth);  // dates
    requireSampleRate(header.number(4));
    return header.number(timeWidth);
}

}  // namespace

AacTrack readAacTrack(std::istream& file) {
    const std::streamoff fileSize = file.seekg(0, std::ios::end).tellg();
    require(fileSize >= 0, "it cannot be read");
    const std::vector<std::uint8_t> movie = readMovieBox(file, fileSize);
    const Reader track = box(Reader(movie), "trak");
    const Reader media = box(track, "mdia");
    const Reader table = box(box(media, "minf"), "stbl");

    AacTrack result;
    result.config = readConfig(table);
    result.packets = readPackets(table, fileSize);
    result.start = readStart(track);
    result.end = readEnd(media);
    require(result.start < result.end);
    return result;
}

std::vector<std::uint8_t> readBytes(std::istream& file, std::uint64_t offset, std::size_t count) {
    // Seeking empties the stream's buffer, so packets that follow one another do without it.
    const auto position = static_cast<std::streamoff>(offset);
    if (file.tellg() != position) file.seekg(position);
    std::vector<std::uint8_t> bytes(count);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    require(!file.fail(), "it cannot be read");
    return bytes;
}

}  // namespace host
