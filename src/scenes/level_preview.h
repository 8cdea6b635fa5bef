#pragma once
// A small picture of a built-in level's field for its button on the level selection: each cell
// drawn from its tile's own picture, shrunk to a few pixels, with the base in its place. Made
// the first time it is asked for and kept in the engine's images for the rest of the run.

#include <string>

#include "engine/platform/image.h"
#include "state/level_set.h"

namespace engine {
class ImageLibrary;
}

namespace scenes {

/// Pixels a cell takes in a preview.
inline constexpr int kPreviewCell = 5;

/// The picture of level `level` of `set`, from the tile pictures in `images`; an empty image for
/// a level the set does not have.
engine::Image levelPreviewImage(const engine::ImageLibrary& images, state::BuiltinSet set, int level);

/// The name under which the preview of level `level` of `set` is in `images`, added there if it
/// is not yet ("preview.classic.12").
std::string levelPreview(engine::ImageLibrary& images, state::BuiltinSet set, int level);

}  // namespace scenes
