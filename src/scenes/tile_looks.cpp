#include "scenes/tile_looks.h"

#include "engine/platform/sprite_renderer.h"
#include "engine/world/object.h"

namespace scenes {

levels::TileLook tileLook() {
  return [](engine::Object& piece, std::string_view image, int order) {
    auto& sprite = piece.add<engine::SpriteRenderer>(std::string(image));
    sprite.order = order;
  };
}

}  // namespace scenes
