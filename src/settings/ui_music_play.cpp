/*
 * Registers this component's player class-wide before playing, because Play reads only the shared
 * reference and skips an empty one.
 */
#include "settings/ui_music_play.h"

#include "core/game_manager.h"

namespace settings {

void UI_MusicPlay::onStart() {
  Misic = MisicSound;
  Play();
}

void UI_MusicPlay::Play() {
  if (auto* music = Misic.get()) {
    music->setVolume(0.6f * core::GameManager::Music);
    music->play();
  }
}

}  // namespace settings
