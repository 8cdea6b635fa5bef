#pragma once
// Every picture the game can draw, by name: a clip of one or more frames made at start-up
// (the game's art is built in code) and uploaded as textures by the renderer.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/image.h"

namespace engine {

using ImageId = int;
inline constexpr ImageId kNoImage = -1;

struct ImageClip {
  std::string name;
  std::vector<Image> frames;  // at least one, all the same size
  float frameSeconds = 0.1f;  // animation speed when the clip has several frames
  int nineSliceBorder = 0;    // pixels kept unscaled at each edge when drawn stretched (0 = plain)
};

class ImageLibrary {
 public:
  /// Adds a clip, or replaces the one of that name (its id stays). Returns its id.
  ImageId add(ImageClip clip);
  /// The id of a clip, or kNoImage.
  ImageId find(std::string_view name) const;
  const ImageClip& clip(ImageId id) const { return clips_.at(static_cast<std::size_t>(id)); }
  int count() const { return static_cast<int>(clips_.size()); }
  /// Rises at every add; the renderer re-uploads what changed.
  unsigned version() const { return version_; }

 private:
  std::vector<ImageClip> clips_;
  // Looked up by string_view without making a string: a clip name past the short-string size
  // ("ui.button.disabled") would otherwise allocate on every lookup, every frame.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, ImageId, NameHash, std::equal_to<>> byName_;
  unsigned version_ = 0;
};

}  // namespace engine
