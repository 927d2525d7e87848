/*
 * Decodes Ogg Vorbis into 16-bit stereo frames with the vorbisfile library. The constructor does
 * all the checks on format and completeness, so openOgg() either returns a usable decoder or
 * throws SoundError. After that, decode() hands out one block at a time from a buffer that the
 * next call overwrites, an empty block means the end, and rewind() goes back to the first frame.
 */
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "host/audio/decoder.h"
#include "host/handle.h"
#include "host/system.h"

namespace host {
namespace {

/// Whether the file's last whole page ends a stream. The Vorbis library takes a file that was cut short for
/// a shorter sound.
bool isComplete(const std::filesystem::path& path) {
    // A page has at most 27 header bytes, 255 bytes of segment table and 255 segments of 255
    // bytes: 27 + 255 + 65025 = 65307.
    constexpr std::int64_t longestPage = 65307;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const auto tailSize = static_cast<long>(std::clamp<std::int64_t>(file.tellg(), 0, longestPage));
    file.seekg(-tailSize, std::ios::end);

    ogg_sync_state pages{};
    ogg_sync_init(&pages);
    const Handle<ogg_sync_state, ogg_sync_clear> release(&pages);
    file.read(ogg_sync_buffer(&pages, tailSize), tailSize);
    ogg_sync_wrote(&pages, static_cast<long>(file.gcount()));

    bool ended = false;
    ogg_page page{};
    // The result is a page's size, the negated count of bytes skipped to find one, or 0 when the
    // data runs out. The tail may begin in mid-page, and those negative results leave `ended`
    // alone.
    while (const long found = ogg_sync_pageseek(&pages, &page)) {
        if (found > 0) ended = ogg_page_eos(&page) != 0;
    }
    return ended;
}

std::int16_t toSample(float level) {
    // Full level, 1.0, scales to 32768, one more than fits, and becomes 32767. Decoded levels can
    // also lie beyond 1.0.
    return static_cast<std::int16_t>(std::clamp(std::lrint(level * 32768), -32768L, 32767L));
}

class OggDecoder : public Decoder {
public:
    explicit OggDecoder(const std::filesystem::path& path) {
        std::FILE* opened = system::openFile(path, "rb");
        if (opened == nullptr) throw SoundError(std::generic_category().message(errno));
        if (ov_open(opened, &state_, nullptr, 0) != 0) {  // Once open, the file belongs to the decoder.
            std::fclose(opened);
            throw SoundError("it is not Ogg Vorbis");
        }
        file_.reset(&state_);
        if (!isComplete(path)) throw SoundError("it is cut short");
        // A chained file has several links, each with a format of its own, so all of them are
        // checked before any is played.
        for (int link = 0; link < ov_streams(file_.get()); ++link) {
            const vorbis_info* format = ov_info(file_.get(), link);
            requireSampleRate(format->rate);
            requireMonoOrStereo(format->channels);
        }
    }

    std::span<const Frame> decode() override {
        float** channels = nullptr;
        int link = 0;
        const long count = ov_read_float(file_.get(), &channels, static_cast<int>(frames_.size()), &link);
        if (count < 0) throw SoundError("it is damaged");

        // For mono this is 0, so both sides get the same channel. It is looked up for each block
        // because the next link may differ.
        const int right = ov_info(file_.get(), link)->channels - 1;
        for (long index = 0; index < count; ++index) {
            frames_[index] = {toSample(channels[0][index]), toSample(channels[right][index])};
        }
        return std::span(frames_).first(count);
    }

    void rewind() override {
        if (ov_pcm_seek(file_.get(), 0) != 0) throw SoundError("it is damaged");
    }

    [[nodiscard]] std::uint64_t length() const override {
        const ogg_int64_t total = ov_pcm_total(file_.get(), -1);
        return total > 0 ? static_cast<std::uint64_t>(total) : 0;
    }

private:
    // Declared before `file_`, which points to it and clears it, so that it is still there when
    // that happens.
    OggVorbis_File state_{};
    Handle<OggVorbis_File, ov_clear> file_;
    std::array<Frame, 1024> frames_;
};

}  // namespace

std::unique_ptr<Decoder> openOgg(const std::filesystem::path& file) {
    return std::make_unique<OggDecoder>(file);
}

}  // namespace host
