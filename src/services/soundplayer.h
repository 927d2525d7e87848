#pragma once

#include <vector>

#include "state/state.h"

namespace kelvarre {

/// The catalogue: music, then effects and ambience.
enum class SoundId {
    mainTheme = 1,
    town,
    church,
    police,
    circusExterior,
    circusInterior,
    bar,
    suspense,
    interlude,
    pickup = 21,
    engine,
    chanting,
    punch,
    gunshot,
    lightKnock,
    progress,
    footsteps,
    door,
    ambientDay,
    ambientNight,
    ambientIndoors,
    ambientThunder,
    hardKnock,
    phone,
};

constexpr double effectsVolume = 0.9;
constexpr double musicVolume = 0.7;
constexpr double ambienceVolume = 0.275;

/// Plays the catalogue's sounds on the platform's channels. Asking again for what is already so does nothing,
/// which lets a caller repeat its requests on every frame.
class SoundPlayer {
public:
    explicit SoundPlayer(State& state) : state_(state), channels_(state.platform.audio) {}

    /// Dropped if no channel is free or the sound has not been freed since it last started. Only the main
    /// theme may overlap itself.
    void playSound(SoundId soundId, int loopCount, engine::Milliseconds fadeIn, double volume);
    void stopPlayingSound(SoundId soundId, engine::Milliseconds fadeOut);

    void mute(SoundId soundId, engine::Milliseconds time) { fadeTo(soundId, 0, time); }
    void unmute(SoundId soundId, engine::Milliseconds time) { fadeTo(soundId, 1, time); }

    /// Frees the oldest sound that has ended or faded out, if there is one.
    void freeOneFinishedSound();

private:
    struct ActiveSound {
        SoundId soundId;
        int channelNumber;
        bool fadingOut = false;
    };

    /// 0 if the sound is not active.
    [[nodiscard]] int getSoundAudioChannel(SoundId soundId) const;
    void fadeTo(SoundId soundId, double volume, engine::Milliseconds time);

    State& state_;
    engine::AudioChannels& channels_;
    std::vector<ActiveSound> activeSounds_;  ///< In the order of starting.
};

}  // namespace kelvarre
