/*
 * Starts, fades and frees sounds, and keeps one entry in `activeSounds_` for each sound that holds
 * a channel. `playSound` adds the entry, `stopPlayingSound` only marks it as fading, and
 * `freeOneFinishedSound` removes it later. Until then the entry blocks a new start of the same
 * sound, so the freeing has to be called again and again. Channel number 0 stands for no channel
 * throughout.
 */
#include "services/soundplayer.h"

#include <algorithm>
#include <string>

namespace kelvarre {
namespace {

// There is no default label, so a compiler that checks switches over enums can point out a new
// sound without a name.
std::string nameOf(SoundId soundId) {
    switch (soundId) {
        case SoundId::mainTheme: return "song_maintheme";
        case SoundId::town: return "song_town";
        case SoundId::church: return "song_church";
        case SoundId::police: return "song_police";
        case SoundId::circusExterior: return "song_circusext";
        case SoundId::circusInterior: return "song_circusint";
        case SoundId::bar: return "song_bar";
        case SoundId::suspense: return "song_suspense";
        case SoundId::interlude: return "song_interlude";
        case SoundId::pickup: return "sfx_pickup";
        case SoundId::engine: return "sfx_engine";
        case SoundId::chanting: return "sfx_chanting";
        case SoundId::punch: return "sfx_punch";
        case SoundId::gunshot: return "sfx_gunshot";
        case SoundId::lightKnock: return "sfx_lightknock";
        case SoundId::progress: return "sfx_progress";
        case SoundId::footsteps: return "sfx_footsteps";
        case SoundId::door: return "sfx_door";
        case SoundId::ambientDay: return "sfx_ambientday";
        case SoundId::ambientNight: return "sfx_ambientnight";
        case SoundId::ambientIndoors: return "sfx_ambientindoors";
        case SoundId::ambientThunder: return "sfx_ambientthunder";
        case SoundId::hardKnock: return "sfx_hardknock";
        case SoundId::phone: return "sfx_phone";
    }
    return {};
}

// Each sound needs a file of the same name in both formats: `town` is "snd/ogg/song_town.ogg" on
// Android and "snd/aac/song_town.m4a" elsewhere.
std::string fileOf(SoundId soundId, PlatformName platformName) {
    return platformName == PlatformName::android ? "snd/ogg/" + nameOf(soundId) + ".ogg"
                                                 : "snd/aac/" + nameOf(soundId) + ".m4a";
}

std::string inMilliseconds(engine::Milliseconds time) {
    return std::to_string(time.count()) + "ms";
}

}  // namespace

void SoundPlayer::playSound(SoundId soundId, int loopCount, engine::Milliseconds fadeIn, double volume) {
    // An entry that is still fading out counts too, so a sound stopped a moment ago starts again
    // only once it is freed. The main theme skips this test and can start anew over its own
    // fade-out.
    if (soundId != SoundId::mainTheme && getSoundAudioChannel(soundId) != 0) return;
    const int freeAudioChannel = channels_.findFreeChannel();
    // Nothing is recorded here, so a caller that repeats its request gets another chance when a
    // channel is free.
    if (freeAudioChannel == 0) return;

    state_.print("started playing " + nameOf(soundId) + ", fadein time " + inMilliseconds(fadeIn));
    channels_.setVolume(freeAudioChannel, volume);
    channels_.play(freeAudioChannel, fileOf(soundId, state_.platformName), loopCount, fadeIn);
    activeSounds_.push_back({soundId, freeAudioChannel});
}

void SoundPlayer::stopPlayingSound(SoundId soundId, engine::Milliseconds fadeOut) {
    // Passing over fading entries makes a repeated stop harmless, and lets it reach a newer main
    // theme behind one that is already on its way out.
    const auto playing = std::find_if(
        activeSounds_.begin(), activeSounds_.end(),
        [soundId](const ActiveSound& sound) { return sound.soundId == soundId && !sound.fadingOut; });
    if (playing == activeSounds_.end()) return;

    channels_.fadeOut(playing->channelNumber, fadeOut);
    playing->fadingOut = true;
    state_.print("stopped playing " + nameOf(soundId) + ", fadeout time " + inMilliseconds(fadeOut));
}

void SoundPlayer::freeOneFinishedSound() {
    const auto finished =
        std::find_if(activeSounds_.begin(), activeSounds_.end(), [this](const ActiveSound& sound) {
            // Silence alone does not end a sound, because a muted one also has volume 0 and must
            // keep its entry for `unmute`. It has to be marked as fading out as well.
            return !channels_.isActive(sound.channelNumber) ||
                   (sound.fadingOut && channels_.volume(sound.channelNumber) == 0);
        });
    if (finished == activeSounds_.end()) return;

    // A sound that has faded out may still be running silently, so its channel is stopped. This
    // uses the entry and must come before the erasure, which invalidates the iterator.
    channels_.stop(finished->channelNumber);
    state_.print(nameOf(finished->soundId) + " deleted from memory");
    activeSounds_.erase(finished);
}

int SoundPlayer::getSoundAudioChannel(SoundId soundId) const {
    for (const ActiveSound& sound : activeSounds_) {
        if (sound.soundId == soundId) return sound.channelNumber;
    }
    return 0;
}

void SoundPlayer::fadeTo(SoundId soundId, double volume, engine::Milliseconds time) {
    if (const int channel = getSoundAudioChannel(soundId); channel != 0)
        channels_.fadeTo(channel, volume, time);
}

}  // namespace kelvarre
