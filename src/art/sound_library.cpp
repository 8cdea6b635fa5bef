#include "art/sound_library.h"

#include <stdexcept>
#include <string>

#include "art/sound_recipes.h"

namespace art {

namespace {

std::vector<engine::SoundClip> buildAll() {
  std::vector<engine::SoundClip> all;
  for (auto group : {sounds::combatSounds, sounds::jingleSounds, sounds::pickupSounds, sounds::engineSounds,
                     sounds::interfaceSounds, sounds::musicSounds}) {
    for (engine::SoundClip& clip : group()) all.push_back(std::move(clip));
  }
  return all;
}

}  // namespace

const std::vector<engine::SoundClip>& allSounds() {
  static const std::vector<engine::SoundClip> all = buildAll();
  return all;
}

const engine::SoundClip& sound(std::string_view name) {
  for (const engine::SoundClip& clip : allSounds())
    if (clip.name == name) return clip;
  throw std::out_of_range("no sound named \"" + std::string(name) + "\"");
}

}  // namespace art
