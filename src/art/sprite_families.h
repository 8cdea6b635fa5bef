#pragma once
// The catalogue's builders, one per family of sprites (one source file each).
// Internal to src/art: the game asks the catalogue, not these.

#include <string>
#include <utility>
#include <vector>

#include "art/sprite.h"

namespace art {

inline Sprite still(std::string name, engine::Image image) { return Sprite{std::move(name), {std::move(image)}, 0.0f}; }
inline Sprite animated(std::string name, std::vector<engine::Image> frames, float frameSeconds) {
  return Sprite{std::move(name), std::move(frames), frameSeconds};
}

}  // namespace art

namespace art::family {

std::vector<Sprite> tiles();
std::vector<Sprite> tanks();
std::vector<Sprite> effects();  // bullets, explosions, points, base, force field, spawner
std::vector<Sprite> pickups();
std::vector<Sprite> controls();  // on-screen buttons and editor marks
std::vector<Sprite> interface();
std::vector<Sprite> icon();

}  // namespace art::family
