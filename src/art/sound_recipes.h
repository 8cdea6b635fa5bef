#pragma once
// The groups of clips that the sound library puts together, one source file
// each. Internal to src/art.

#include <vector>

#include "engine/platform/sound_clip.h"

namespace art::sounds {

/// "shot", "enemyShot", "borderHit", "wallHit", "typeFourHit", "enemyBang", "playerBang".
std::vector<engine::SoundClip> combatSounds();
/// "waveComplete", "gameOver".
std::vector<engine::SoundClip> jingleSounds();
/// "life", "star", "powerup", "pause".
std::vector<engine::SoundClip> pickupSounds();
/// "move", "stop".
std::vector<engine::SoundClip> engineSounds();
/// "click", "sample.sound", "sample.music".
std::vector<engine::SoundClip> interfaceSounds();
/// "music.menu", "music.battle", "Music".
std::vector<engine::SoundClip> musicSounds();

}  // namespace art::sounds
