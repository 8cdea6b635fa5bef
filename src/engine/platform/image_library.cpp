/*
 * Clips sit in a vector and a clip's id is its index there; nothing removes or reorders them, so
 * an id stays valid while a new clip takes over its slot.
 */
#include "engine/platform/image_library.h"

#include <stdexcept>

namespace engine {

ImageId ImageLibrary::add(ImageClip clip) {
  if (clip.frames.empty()) throw std::invalid_argument("image clip '" + clip.name + "' has no frames");
  ++version_;
  auto it = byName_.find(clip.name);
  if (it != byName_.end()) {
    clips_[static_cast<std::size_t>(it->second)] = std::move(clip);
    return it->second;
  }
  // Read before the push_back: the current size is the index this clip will get.
  ImageId id = static_cast<ImageId>(clips_.size());
  byName_.emplace(clip.name, id);
  clips_.push_back(std::move(clip));
  return id;
}

ImageId ImageLibrary::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? kNoImage : it->second;
}

}  // namespace engine
