#pragma once

#include "engine/clock.h"
#include "services/soundplayer.h"
#include "state/state.h"

namespace kelvarre {

/// Plays effects on request, and on every frame makes music and ambience follow the menu and the scene.
class AudioManager {
public:
    /// One of the operations below, by which a scene names a sound.
    using Cue = void (AudioManager::*)();

    explicit AudioManager(State& state) : state_(state), player_(state), schedule_(state.clock) {}

    void init();

    void playPickup() { playEffect(SoundId::pickup); }
    void playPunch() { playEffect(SoundId::punch); }
    void playGunshot() { playEffect(SoundId::gunshot); }
    void playRepeatedGunshot() { playEffect(SoundId::gunshot, effectsVolume, 2); }
    void playLightKnock() { playEffect(SoundId::lightKnock); }
    void playHardKnock() { playEffect(SoundId::hardKnock); }
    void playProgress() { playEffect(SoundId::progress); }
    void playFootsteps() { playEffect(SoundId::footsteps, musicVolume); }
    void playDoor() { playEffect(SoundId::door); }
    void playPhone() { playEffect(SoundId::phone, musicVolume, engine::AudioChannels::loopForever); }
    void stopPlayingPhone() { player_.stopPlayingSound(SoundId::phone, {}); }

    /// The engine runs for as long as the scene that is current on the next frame stays current.
    void playEngine() { engineRequested_ = true; }

    /// The cue plays even if its scene has been left by then.
    void playWithDelay(Cue cue, engine::Milliseconds delay);

private:
    void playEffect(SoundId soundId, double volume = effectsVolume, int loopCount = 0);

    void autoAudioManagement();
    void followMenu();
    void followScene(int scene);
    void followCircus(int scene);
    void followEngine(int scene);
    void keepPlayingIf(bool wanted, SoundId track, double volume);

    State& state_;
    SoundPlayer player_;
    engine::Schedule schedule_;
    bool engineRequested_ = false;
    int carSoundScene_ = 0;
};

}  // namespace kelvarre
