// Whatever its bytes, an .m4a file either decodes or throws SoundError.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "host/audio/decoder.h"

// Opens the bytes from memory as an M4A file and decodes eight pieces, a bound that keeps each run
// short. An empty piece makes it rewind, so starting over is tried as well.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int piecesToDecode = 8;
    try {
        const auto decoder =
            host::openM4a(std::make_unique<std::istringstream>(std::string(data, data + size)));
        for (int piece = 0; piece < piecesToDecode; ++piece) {
            if (decoder->decode().empty()) decoder->rewind();
        }
    } catch (const host::SoundError&) {
    }
    return 0;
}
