#pragma once

#include <SDL.h>

#include "host/audio/mixer.h"

namespace host {

/// Plays a mixer on the sound device, from a thread of its own, for as long as it exists.
///
/// Where there is no device it says so on standard error, and plays the mixer unheard, which decodes
/// nothing, so that sounds still end.
class Speaker {
public:
    explicit Speaker(Mixer& mixer);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

private:
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace host
