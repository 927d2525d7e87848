#include <neaacdec.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "host/audio/decoder.h"
#include "host/audio/m4a.h"
#include "host/handle.h"

namespace host {
namespace {

constexpr std::size_t framesPerPacket = 1024;

using Codec = Handle<void, NeAACDecClose>;

/// The decoder counts bytes in `unsigned long`, which is 32 bits on Windows: enough for a packet or a config.
unsigned long sizeOf(const std::vector<std::uint8_t>& bytes) {
    return static_cast<unsigned long>(bytes.size());
}

Codec openCodec(std::vector<std::uint8_t> config) {
    mp4AudioSpecificConfig format{};
    if (NeAACDecAudioSpecificConfig(config.data(), sizeOf(config), &format) != 0 ||
        format.objectTypeIndex != LC) {
        throw SoundError("it is not AAC-LC");
    }
    requireSampleRate(format.samplingFrequency);
    requireMonoOrStereo(format.channelsConfiguration);

    Codec codec(NeAACDecOpen());
    unsigned long rate = 0;
    unsigned char channels = 0;
    if (!codec || NeAACDecInit2(codec.get(), config.data(), sizeOf(config), &rate, &channels) != 0) {
        throw SoundError("the AAC decoder does not start");
    }
    return codec;
}

class AacDecoder : public Decoder {
public:
    explicit AacDecoder(std::unique_ptr<std::istream> file)
        : file_(std::move(file)), track_(readAacTrack(*file_)), codec_(openCodec(track_.config)) {}

    std::span<const Frame> decode() override {
        while (nextPacket_ < track_.packets.size() && nextPacket_ * framesPerPacket < track_.end) {
            const std::uint64_t first = nextPacket_ * framesPerPacket;
            const std::uint64_t last = first + decodePacket(track_.packets[nextPacket_++]);
            const std::uint64_t start = std::max(first, track_.start);
            const std::uint64_t end = std::min(last, track_.end);
            if (start < end) return std::span(frames_).subspan(start - first, end - start);
        }
        return {};
    }

    /// A new codec, because one that is only reset keeps some of its state and plays each repeat a little
    /// unlike the first time.
    void rewind() override {
        codec_ = openCodec(track_.config);
        nextPacket_ = 0;
    }

    [[nodiscard]] std::uint64_t length() const override {
        // The first packet gives no frames.
        const std::uint64_t start = std::max<std::uint64_t>(track_.start, framesPerPacket);
        const std::uint64_t end =
            std::min<std::uint64_t>(track_.end, track_.packets.size() * framesPerPacket);
        return end > start ? end - start : 0;
    }

private:
    /// Fills `frames_` and tells how many there are: none from the first packet, which only primes the codec.
    std::size_t decodePacket(AacTrack::Packet packet) {
        std::vector<std::uint8_t> bytes = readBytes(*file_, packet.offset, packet.size);
        NeAACDecFrameInfo result{};
        const void* samples = NeAACDecDecode(codec_.get(), &result, bytes.data(), sizeOf(bytes));
        if (result.error != 0) throw SoundError(NeAACDecGetErrorMessage(result.error));
        if (result.samples == 0) return 0;

        // The codec gives mono as stereo too.
        if (samples == nullptr || result.channels != 2 || result.samples != 2 * framesPerPacket) {
            throw SoundError("it is damaged");
        }
        std::memcpy(frames_.data(), samples, sizeof frames_);
        return framesPerPacket;
    }

    std::unique_ptr<std::istream> file_;
    AacTrack track_;
    Codec codec_;
    std::size_t nextPacket_ = 0;
    std::array<Frame, framesPerPacket> frames_;
};

}  // namespace

std::unique_ptr<Decoder> openM4a(std::unique_ptr<std::istream> file) {
    return std::make_unique<AacDecoder>(std::move(file));
}

}  // namespace host
