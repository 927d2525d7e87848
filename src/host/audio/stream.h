#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "host/audio/decoder.h"

namespace host {

/// A sound file played once and then `loopCount` more times, with no gap.
///
/// A stream that fails says so on standard error and is silence from then on, which ends at once unless the
/// stream loops forever.
class Stream {
public:
    /// An unheard stream reads only the file's header, and take() gives nothing: skip() moves it on.
    enum class Hearing { heard, unheard };

    Stream(std::filesystem::path file, int loopCount, Hearing hearing = Hearing::heard);

    /// A stream for a file that has failed before. It neither reads nor reports anything.
    static Stream failed(int loopCount) { return Stream(loopCount); }

    /// Up to `limit` frames, valid until the next call. None if only silence follows.
    [[nodiscard]] std::span<const Frame> take(std::size_t limit);

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }
    [[nodiscard]] bool hasFailed() const { return decoder_ == nullptr; }
    [[nodiscard]] bool hasEnded() const;

    /// Moves the stream on by that many frames, as if they had been taken, and makes it unheard.
    void skip(std::uint64_t frames);

private:
    explicit Stream(int loopCount) : loopsLeft_(loopCount) {}

    std::span<const Frame> decode();
    std::span<const Frame> decodeStart();
    void fail(const SoundError& error);

    std::filesystem::path file_;
    int loopsLeft_;
    std::unique_ptr<Decoder> decoder_;
    std::span<const Frame> decoded_;  ///< What has not been taken yet.
    bool isPlayedOut_ = false;
    std::optional<std::uint64_t> unheardAt_;  ///< Frames into the current pass, for an unheard stream.
};

}  // namespace host
