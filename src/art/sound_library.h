#pragma once
// Every sound and piece of music of the game, synthesised on first use.
//
// Clip names:
//   battle channels  "borderHit" "enemyBang" "life" "pause" "playerBang"
//                    "powerup" "shot" "star" "typeFourHit" "wallHit"
//                    "move" "stop" (the player tank's engine, loop-friendly)
//                    "Music" (the battle music)
//   menus            "click", "music.menu" (loop)
//   options screen   "sample.sound", "sample.music"
//   music            "music.battle" (the same loop as "Music")
// Effects peak at -1 dBFS, the two engine hums lower (they run all the time),
// music at -3 dBFS. Every clip starts and ends at silence.

#include <string_view>
#include <vector>

#include "engine/platform/sound_clip.h"

namespace art {

/// All clips, built on the first call (a few milliseconds) and kept for the
/// life of the process.
const std::vector<engine::SoundClip>& allSounds();

/// The clip of that name; throws std::out_of_range naming it when there is none.
const engine::SoundClip& sound(std::string_view name);

}  // namespace art
