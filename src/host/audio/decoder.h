#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <span>
#include <stdexcept>

namespace host {

/// The rate of every sound file and of the mix, in frames per second.
constexpr int sampleRate = 44100;

/// One moment of stereo sound.
struct Frame {
    std::int16_t left = 0;
    std::int16_t right = 0;

    bool operator==(const Frame&) const = default;
};

/// Its message is the cause alone, without the file's name.
class SoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Decodes a mono or stereo sound piece by piece. Opening it and each operation may throw SoundError.
class Decoder {
public:
    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    virtual ~Decoder() = default;

    /// The next frames, valid until the next call; none at the end. An encoder's padding is left out.
    [[nodiscard]] virtual std::span<const Frame> decode() = 0;
    virtual void rewind() = 0;

    /// The number of frames that decode() gives from the start to the end, as the file's header says.
    [[nodiscard]] virtual std::uint64_t length() const = 0;
};

[[nodiscard]] std::unique_ptr<Decoder> openOgg(const std::filesystem::path& file);
[[nodiscard]] std::unique_ptr<Decoder> openM4a(std::unique_ptr<std::istream> file);

/// Chooses the decoder by the file's ending: ".ogg", or else ".m4a".
[[nodiscard]] std::unique_ptr<Decoder> openSound(const std::filesystem::path& file);

// These throw SoundError for what the mixer cannot play.
void requireSampleRate(std::uint64_t rate);
void requireMonoOrStereo(int channels);

}  // namespace host
