#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <vector>

namespace host {

/// Where an .m4a file keeps its sound.
struct AacTrack {
    struct Packet {
        std::uint64_t offset = 0;
        std::uint32_t size = 0;
    };

    std::vector<std::uint8_t> config;  ///< What the codec starts from: the AudioSpecificConfig.
    std::vector<Packet> packets;       ///< None is empty, and all lie within the file.

    /// The decoded frames that are the sound. Those before and behind them are the encoder's padding.
    std::uint64_t start = 0;
    std::uint64_t end = 0;
};

/// Reads the sample table of the file's first track, and trusts no byte of it. Throws SoundError.
[[nodiscard]] AacTrack readAacTrack(std::istream& file);

/// Throws SoundError if the file does not have these bytes.
[[nodiscard]] std::vector<std::uint8_t> readBytes(std::istream& file, std::uint64_t offset,
                                                  std::size_t count);

}  // namespace host
