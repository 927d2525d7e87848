#include "host/audio/speaker.h"

#include <cstddef>

#include "host/console.h"
#include "host/sdl.h"

namespace host {
namespace {

constexpr Uint16 framesPerBuffer = 2048;

void fillBuffer(void* mixer, Uint8* buffer, int size) {
    static_cast<Mixer*>(mixer)->mix(
        {reinterpret_cast<Frame*>(buffer), static_cast<std::size_t>(size) / sizeof(Frame)});
}

/// Gives 0 on failure. A null `driver` is the system's own.
SDL_AudioDeviceID openDevice(const char* driver, Mixer& mixer) {
    const MutedErrors muted;  // The system's sound libraries have much to say about a missing device.
    if (SDL_AudioInit(driver) != 0) return 0;
    const SDL_AudioSpec format{.freq = sampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = 2,
                               .samples = framesPerBuffer,
                               .callback = fillBuffer,
                               .userdata = &mixer};
    return SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

}  // namespace

Speaker::Speaker(Mixer& mixer) : device_(openDevice(nullptr, mixer)) {
    if (device_ == 0) {
        printErrorLine(sdlError("Playing without sound").what());
        device_ = openDevice("dummy", mixer);
    }
    SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
    SDL_CloseAudioDevice(device_);
    SDL_AudioQuit();
}

}  // namespace host
