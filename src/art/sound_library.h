#pragma once
// Every sound and piece of music of the game, synthesised on first use.
//
// Clip names:
//   battle channels  "borderHit" "enemyBang" "life" "pause" "playerBang"
//                    "powerup" "shot" "star" "typeFourHit" "wallHit"
//                    "move" "stop" (the player tank's engine, loop-friendly)
//                    "Music" (the battle music)
//                    "enemyShot" "waveComplete" "gameOver" (the battle's own three)
//   menus            "click", "music.menu" (loop)
//   options screen   "sample.sound", "sample.music"
//   music            "music.battle" (the same loop as "Music")
// Effects peak at -1 dBFS, the enemy's shot at -9 dBFS, the two engine hums at
// -10.5 dBFS (they run all the time, about 10 dB under the effects), music at
// -3 dBFS. Voices with hard edges (pulse, noise) are band-limited. Every clip
// starts and ends at silence.
//
// The clips are made a group at a time (the combat sounds, the music, ...), each group once per
// process when one of its clips is first asked for, and then shared: every engine of the process
// (the balance report runs several) plays the same samples.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/sound_clip.h"

namespace art {

/// Every clip's name, in the library's order, without making any clip.
const std::vector<std::string>& soundNames();

/// The samples of the clip of that name, made with its group on the first call (a few
/// milliseconds at most; safe from several threads at once) and shared from then on. Throws
/// std::out_of_range naming it when there is none.
std::shared_ptr<const std::vector<std::int16_t>> sharedSoundSamples(std::string_view name);

/// All clips, every group made, kept for the life of the process.
const std::vector<engine::SoundClip>& allSounds();

/// The clip of that name; throws std::out_of_range naming it when there is none.
const engine::SoundClip& sound(std::string_view name);

}  // namespace art
