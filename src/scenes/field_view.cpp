#include "scenes/field_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/sprite_renderer.h"
#include "engine/world/camera.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "levels/level_grid.h"
#include "settings/camera_auto_scale.h"

namespace scenes {

void addFieldView(engine::World& world) {
  constexpr levels::WorldRect field = levels::fieldRect();
  const FieldViewLayout& l = kFieldView;
  engine::Object& camera = world.create("MainCamera");
  camera.setPosition({field.centreX(), field.centreY(), l.cameraZ});
  camera.add<engine::Camera>(field.height() / 2, l.background);
  camera.add<settings::CameraAutoScale>(engine::Vec2{field.width() / 2 + l.margin, field.height() / 2 + l.margin});
  // The field's floor, so its edges show before anything stands on it.
  engine::Object& floor = world.create("FieldFloor");
  floor.setPosition({field.centreX(), field.centreY(), 0});
  auto& sprite = floor.add<engine::SpriteRenderer>(std::string("field.floor"));
  sprite.size = {field.width(), field.height()};
  sprite.order = l.floorOrder;
}

engine::RectF fieldOnScreen(const engine::World& world) {
  const engine::Camera* camera = engine::Camera::current(world);
  if (!camera) return {};
  constexpr levels::WorldRect field = levels::fieldRect();
  const engine::Vec2 a = camera->worldToScreen({field.left, field.top});
  const engine::Vec2 b = camera->worldToScreen({field.right, field.bottom});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace scenes
