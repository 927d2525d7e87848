/*
 * Plays single effects on request and, once init() has hooked it to the clock, brings the looping
 * tracks into line with the menu and the scene on every frame. followMenu() acts only when the
 * menu opens or closes, while followScene() repeats its play and stop requests on each frame
 * outside the menu. It therefore relies on the player to take a repeated request for a track
 * without starting it afresh.
 */
#include "services/audiomanager.h"

#include <utility>

#include "services/tracklists.h"

namespace kelvarre {
namespace {

using namespace std::chrono_literals;
using tracklists::sceneInRange;

constexpr int loopForever = engine::AudioChannels::loopForever;
constexpr auto trackFade = 2000ms;
constexpr auto mainThemeFadeOut = 3000ms;
constexpr auto circusCrossFade = 500ms;

}  // namespace

void AudioManager::init() {
    schedule_.everyFrame([this] { autoAudioManagement(); });
}

void AudioManager::playWithDelay(Cue cue, engine::Milliseconds delay) {
    schedule_.after(delay, [this, cue] { (this->*cue)(); });
}

void AudioManager::playEffect(SoundId soundId, double volume, int loopCount) {
    player_.playSound(soundId, loopCount, 0ms, volume);
}

void AudioManager::autoAudioManagement() {
    // Comes first, so that on leaving the menu the main theme starts to fade in the same frame in
    // which the scene's tracks are requested.
    followMenu();
    if (!state_.stageFlags.inMenu) followScene(state_.gameTable.currentScene);
    player_.freeOneFinishedSound();
}

void AudioManager::followMenu() {
    using enum SoundId;
    StageFlags& flags = state_.stageFlags;
    // exchange stores the new value and returns the one from the frame before. Equal values mean
    // that nothing changed; false before and true now means that the menu has just opened.
    if (std::exchange(flags.wasPreviouslyInMenu, flags.inMenu) == flags.inMenu) return;

    if (!flags.inMenu) {
        player_.stopPlayingSound(mainTheme, mainThemeFadeOut);
        return;
    }
    player_.playSound(mainTheme, loopForever, trackFade, musicVolume);
    // followScene() does not run in the menu, so whatever may be looping has to be stopped here. A
    // new looping track must join this list, or it plays on under the main theme.
    for (const SoundId track :
         {town, church, police, circusExterior, circusInterior, bar, suspense, interlude, engine, chanting,
          ambientDay, ambientNight, ambientIndoors, ambientThunder, phone}) {
        player_.stopPlayingSound(track, trackFade);
    }
}

void AudioManager::followScene(int scene) {
    const auto in = [scene](tracklists::SceneList list) { return sceneInRange(list, scene); };
    keepPlayingIf(in(tracklists::town), SoundId::town, musicVolume);
    keepPlayingIf(in(tracklists::church), SoundId::church, musicVolume);
    keepPlayingIf(in(tracklists::police), SoundId::police, musicVolume);
    followCircus(scene);
    keepPlayingIf(in(tracklists::bar), SoundId::bar, musicVolume);
    keepPlayingIf(in(tracklists::suspense), SoundId::suspense, musicVolume);
    keepPlayingIf(in(tracklists::interlude), SoundId::interlude, musicVolume);

    keepPlayingIf(in(tracklists::day), SoundId::ambientDay, ambienceVolume);
    keepPlayingIf(in(tracklists::night), SoundId::ambientNight, ambienceVolume);
    keepPlayingIf(in(tracklists::indoors), SoundId::ambientIndoors, ambienceVolume);
    keepPlayingIf(in(tracklists::thunder), SoundId::ambientThunder, 1);

    const bool mobIsOutside = in(tracklists::lateChanting) && state_.gameTable.has(Flag::safeOpenedNotEarly);
    keepPlayingIf(in(tracklists::chanting) || mobIsOutside, SoundId::chanting, musicVolume);
    followEngine(scene);
}

/// The two circus tracks are one piece. Both run all the time, so that they stay in step, and one is heard.
void AudioManager::followCircus(int scene) {
    const bool outside = sceneInRange(tracklists::circusExterior, scene);
    const bool inside = sceneInRange(tracklists::circusInterior, scene);
    for (const auto& [track, heard] :
         {std::pair{SoundId::circusExterior, outside}, {SoundId::circusInterior, inside}}) {
        if (!outside && !inside) {
            player_.stopPlayingSound(track, trackFade);
            continue;
        }
        // The fade depends on the place and not on the track: both get 2000 ms outside and 500 ms
        // inside.
        player_.playSound(track, loopForever, outside ? trackFade : circusCrossFade, musicVolume);
        heard ? player_.unmute(track, circusCrossFade) : player_.mute(track, circusCrossFade);
    }
}

void AudioManager::followEngine(int scene) {
    // Takes the request once and ties the engine to this scene. Requested in scene 18, it runs on
    // while 18 is current and is stopped on the first frame of another scene.
    if (std::exchange(engineRequested_, false)) {
        player_.playSound(SoundId::engine, loopForever, trackFade, ambienceVolume);
        carSoundScene_ = scene;
    } else if (scene != carSoundScene_) {
        player_.stopPlayingSound(SoundId::engine, trackFade);
    }
}

void AudioManager::keepPlayingIf(bool wanted, SoundId track, double volume) {
    if (wanted) {
        player_.playSound(track, loopForever, trackFade, volume);
    } else {
        player_.stopPlayingSound(track, trackFade);
    }
}

}  // namespace kelvarre
