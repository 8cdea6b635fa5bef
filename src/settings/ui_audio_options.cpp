/*
 * Polls both sliders each frame against the store, where a difference updates GameManager and the
 * stored value and starts a sample, on the players that onStart has to set first.
 */
#include "settings/ui_audio_options.h"

#include "core/game_manager.h"
#include "core/stored_keys.h"
#include "engine/engine.h"

namespace settings {

using core::GameManager;

void UI_AudioOptions::onStart() {
  musicAudio = musicSource;
  EffectsSound = EffectsSource;
  SoundEffectsSlider->setValueWithoutNotify(GameManager::SoundEffects);
  MusicSlider->setValueWithoutNotify(GameManager::Music);
}

void UI_AudioOptions::onFrame() {
  engine::Store& store = engine().store();
  if (store.getFloat(core::keys::kSoundEffects) != SoundEffectsSlider->value()) {
    GameManager::SoundEffects = SoundEffectsSlider->value();
    store.setFloat(core::keys::kSoundEffects, GameManager::SoundEffects);
    PlayEffects();
  }
  if (store.getFloat(core::keys::kMusic) != MusicSlider->value()) {
    GameManager::Music = MusicSlider->value();
    store.setFloat(core::keys::kMusic, GameManager::Music);
    PlayMusic();
  }
  // PlayMusic runs earlier in the same frame, so its 830 is already 829 after this line. At 0 the
  // stop repeats each frame until the next sample.
  if (timer > 0) --timer;
  if (timer == 0) musicAudio->stop();
  musicAudio->setVolume(MusicSlider->value() * 0.6f);
  EffectsSound->setVolume(SoundEffectsSlider->value());
}

void UI_AudioOptions::PlayEffects() {
  if (EffectsSound->isPlaying()) return;
  EffectsSound->stop();
  EffectsSound->setVolume(SoundEffectsSlider->value());
  EffectsSound->play();
}

void UI_AudioOptions::PlayMusic() {
  // A sample still playing runs on: onFrame keeps its volume on the slider, and timer is not
  // restarted.
  if (musicAudio->isPlaying()) return;
  musicAudio->stop();
  musicAudio->setVolume(MusicSlider->value() * 0.6f);
  musicAudio->play();
  timer = kMusicSampleFrames;
}

void UI_AudioOptions::Stop() {
  musicAudio->stop();
  EffectsSound->stop();
}

}  // namespace settings
