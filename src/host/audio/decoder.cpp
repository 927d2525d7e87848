/*
 * Checks that a sound is a regular file before a decoder opens it, and refuses rates and channel
 * counts that the mixer cannot play.
 */
#include "host/audio/decoder.h"

#include <fstream>
#include <string>
#include <system_error>

namespace host {

std::unique_ptr<Decoder> openSound(const std::filesystem::path& file) {
    std::error_code error;
    // A directory gives no error code, hence the second message.
    if (!is_regular_file(file, error)) throw SoundError(error ? error.message() : "it is no file");
    if (file.extension() == ".ogg") return openOgg(file);
    return openM4a(std::make_unique<std::ifstream>(file, std::ios::binary));
}

void requireSampleRate(std::uint64_t rate) {
    if (rate != sampleRate) throw SoundError("its rate is not " + std::to_string(sampleRate) + " Hz");
}

void requireMonoOrStereo(int channels) {
    if (channels != 1 && channels != 2) throw SoundError("it is neither mono nor stereo");
}

}  // namespace host
