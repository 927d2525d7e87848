/*
 * Connects a mixer to SDL's sound device, whose thread calls fillBuffer() whenever it wants more
 * frames. If no usable device opens, the mixer gets a steady clock converted to frames instead, so
 * its sounds still run their length.
 */
#include "host/audio/speaker.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ratio>
#include <string_view>

#include "host/console.h"
#include "host/sdl.h"

namespace host {
namespace {

constexpr Uint16 framesPerBuffer = 2048;

void fillBuffer(void* mixer, Uint8* buffer, int size) {
    // SDL counts the buffer in bytes: 2048 frames of two 16-bit samples are 8192.
    static_cast<Mixer*>(mixer)->mix(
        {reinterpret_cast<Frame*>(buffer), static_cast<std::size_t>(size) / sizeof(Frame)});
}

/// Gives 0 on failure, and for SDL's driver that only throws the sound away.
SDL_AudioDeviceID openDevice(Mixer& mixer) {
    const MutedErrors muted;  // The system's sound libraries have much to say about a missing device.
    if (SDL_AudioInit(nullptr) != 0) return 0;
    if (std::string_view(SDL_GetCurrentAudioDriver()) == "dummy") {
        SDL_SetError("the sound driver is SDL's dummy");
        return 0;
    }
    const SDL_AudioSpec format{.freq = sampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = 2,
                               .samples = framesPerBuffer,
                               .callback = fillBuffer,
                               .userdata = &mixer};
    return SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

}  // namespace

Speaker::Speaker(Mixer& mixer) : device_(openDevice(mixer)) {
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, 0);
        return;
    }
    // The errors are muted only inside openDevice(), so this line gets through.
    printErrorLine(sdlError("Playing without sound").what());
    using AudioFrames = std::chrono::duration<std::int64_t, std::ratio<1, sampleRate>>;
    mixer.playUnheard([start = std::chrono::steady_clock::now()] {
        return std::chrono::duration_cast<AudioFrames>(std::chrono::steady_clock::now() - start).count();
    });
}

Speaker::~Speaker() {
    // Closing comes first: it ends the callbacks, and no thread uses the mixer afterwards. For
    // device 0 it does nothing.
    SDL_CloseAudioDevice(device_);
    SDL_AudioQuit();
}

}  // namespace host
