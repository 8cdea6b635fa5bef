/*
 * Collects the sprites of all families into one list, built once, and looks them up by name
 * through a hash index of positions in that list.
 */
#include "art/sprite_catalogue.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "art/sprite_families.h"

namespace art {

namespace {

std::vector<Sprite> buildAll() {
  std::vector<Sprite> all;
  for (auto build : {family::tiles, family::tanks, family::effects, family::pickups, family::controls,
                     family::interface, family::icon}) {
    for (Sprite& s : build()) all.push_back(std::move(s));
  }
  return all;
}

// The keys are views into the sprites' own name strings, so the indexed vector must outlive the
// index and stay unchanged. A repeated name throws, which makes the first lookup fail instead of
// hiding a sprite.
struct Index {
  std::unordered_map<std::string_view, std::size_t> byName;
  explicit Index(const std::vector<Sprite>& sprites) {
    for (std::size_t i = 0; i < sprites.size(); ++i)
      if (!byName.emplace(sprites[i].name, i).second)
        throw std::logic_error("sprite '" + sprites[i].name + "' is defined twice");
  }
};

}  // namespace

const std::vector<Sprite>& allSprites() {
  static const std::vector<Sprite> sprites = buildAll();
  return sprites;
}

const Sprite& sprite(std::string_view name) {
  static const Index index(allSprites());
  const auto found = index.byName.find(name);
  if (found == index.byName.end()) throw std::out_of_range("unknown sprite '" + std::string(name) + "'");
  return allSprites()[found->second];
}

}  // namespace art
