/*
 * Finds clips by name in a fixed table of groups and runs a group's recipe only when one of its
 * samples is needed. A lookup by name goes through the table to the group's one-time build, then
 * picks the sample buffer at the name's index. Listing the names reads the table alone, while
 * asking for whole clips builds every group and keeps a second copy of the samples.
 */
#include "art/sound_library.h"

#include <array>
#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "art/sound_recipes.h"

namespace art {

namespace {

using Samples = std::shared_ptr<const std::vector<std::int16_t>>;

// A group of clips made together, its names in the order its recipe returns them.
struct SoundGroup {
  using Recipe = std::vector<engine::SoundClip> (*)();
  // The once_flag can be neither copied nor moved, so this constructor lets the table build each
  // group in place.
  SoundGroup(Recipe recipe, std::vector<std::string> clipNames) : make(recipe), names(std::move(clipNames)) {}

  Recipe make;
  std::vector<std::string> names;
  std::once_flag made;
  std::vector<Samples> samples;  // by name, once made
};

std::array<SoundGroup, 6>& groups() {
  static std::array<SoundGroup, 6> all{{
      {sounds::combatSounds, {"shot", "enemyShot", "borderHit", "wallHit", "typeFourHit", "enemyBang", "playerBang"}},
      {sounds::jingleSounds, {"waveComplete", "gameOver"}},
      {sounds::pickupSounds, {"life", "star", "powerup", "pause"}},
      {sounds::engineSounds, {"move", "stop"}},
      {sounds::interfaceSounds, {"click", "sample.sound", "sample.music"}},
      {sounds::musicSounds, {"music.menu", "music.battle", "Music"}},
  }};
  return all;
}

[[noreturn]] void noSuchSound(std::string_view name) {
  throw std::out_of_range("no sound named \"" + std::string(name) + "\"");
}

const std::vector<Samples>& madeSamples(SoundGroup& group) {
  // If the recipe or a check throws, the flag stays unset and the exception reaches the caller, so
  // the next request runs the recipe again.
  std::call_once(group.made, [&group] {
    std::vector<engine::SoundClip> clips = group.make();
    if (clips.size() != group.names.size()) throw std::logic_error("a sound group made other clips than it names");
    for (std::size_t i = 0; i < clips.size(); ++i) {
      // Lookups use a name's index for its samples, so order matters: "star" is index 1 of its
      // group and must be the second clip made.
      if (clips[i].name != group.names[i]) throw std::logic_error("a sound group made \"" + clips[i].name + "\"");
      group.samples.push_back(std::make_shared<const std::vector<std::int16_t>>(std::move(clips[i].samples)));
    }
  });
  return group.samples;
}

}  // namespace

const std::vector<std::string>& soundNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const SoundGroup& group : groups()) all.insert(all.end(), group.names.begin(), group.names.end());
    return all;
  }();
  return names;
}

std::shared_ptr<const std::vector<std::int16_t>> sharedSoundSamples(std::string_view name) {
  for (SoundGroup& group : groups())
    for (std::size_t i = 0; i < group.names.size(); ++i)
      if (group.names[i] == name) return madeSamples(group)[i];
  noSuchSound(name);
}

const std::vector<engine::SoundClip>& allSounds() {
  static const std::vector<engine::SoundClip> all = [] {
    std::vector<engine::SoundClip> clips;
    for (const std::string& name : soundNames()) clips.push_back({name, *sharedSoundSamples(name)});
    return clips;
  }();
  return all;
}

const engine::SoundClip& sound(std::string_view name) {
  // Even an unknown name makes every group before the throw, unlike sharedSoundSamples.
  for (const engine::SoundClip& clip : allSounds())
    if (clip.name == name) return clip;
  noSuchSound(name);
}

}  // namespace art
