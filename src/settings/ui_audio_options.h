#pragma once
// The volume sliders of the options screen. A slider move changes the global volume and its
// stored key at once and plays a short sample on that channel at the new volume; the music
// sample is cut off 830 frames after it started.

#include "engine/platform/sound_player.h"
#include "engine/ui/ui_slider.h"
#include "engine/world/component.h"

namespace settings {

class UI_AudioOptions : public engine::Component {
 public:
  UI_AudioOptions(engine::UiSlider* effects, engine::UiSlider* music, engine::SoundPlayer* musicSample,
                  engine::SoundPlayer* effectsSample)
      : SoundEffectsSlider(effects), MusicSlider(music), musicSource(musicSample), EffectsSource(effectsSample) {}

  engine::UiSlider* SoundEffectsSlider;
  engine::UiSlider* MusicSlider;
  engine::SoundPlayer* musicSource;
  engine::SoundPlayer* EffectsSource;
  engine::SoundPlayer* musicAudio = nullptr;
  engine::SoundPlayer* EffectsSound = nullptr;
  /// Frames until the music sample is cut off.
  int timer = 60;

  static constexpr int kMusicSampleFrames = 830;

  void onStart() override;
  void onFrame() override;

  void PlayEffects();
  void PlayMusic();
  void Stop();
};

}  // namespace settings
