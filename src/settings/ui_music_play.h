#pragma once
// Starts the menu music at the music volume (0.6 of the setting) before the screen's first frame.
// The most recently started menu music is kept class-wide.

#include "engine/platform/sound_player.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace settings {

class UI_MusicPlay : public engine::Component {
 public:
  explicit UI_MusicPlay(engine::SoundPlayer* misicSound) : MisicSound(misicSound) {}

  engine::ComponentRef<engine::SoundPlayer> MisicSound;
  static inline engine::ComponentRef<engine::SoundPlayer> Misic;

  void onStart() override;
  /// Plays the registered music at 0.6 x the music volume.
  void Play();
};

}  // namespace settings
