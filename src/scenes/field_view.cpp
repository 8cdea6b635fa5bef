/*
 * Sets up the camera and floor of the level field, and works out the screen areas around it.
 * Regions derive their rectangles from the field as the camera shows it, so addFieldView has to
 * run before addFieldRegion, which picks the current camera once, when the region is created.
 * After that, each call of the region's placement callback computes the area afresh.
 */
#include "scenes/field_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/platform/sprite_renderer.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/camera.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "levels/level_grid.h"

namespace scenes {

void addFieldView(engine::World& world, settings::CameraFit fit) {
  constexpr levels::WorldRect field = levels::fieldRect();
  const FieldViewLayout& l = kFieldView;
  engine::Object& camera = world.create("MainCamera");
  camera.setPosition({field.centreX(), field.centreY(), l.cameraZ});
  camera.add<engine::Camera>(field.height() / 2, l.background);
  // Half extents from the centre, so the margin appears on both sides: a field 10 units wide gives
  // 5 + 0.15 = 5.15. Any mustShow set by the caller is overwritten.
  fit.mustShow = {field.width() / 2 + l.margin, field.height() / 2 + l.margin};
  camera.add<settings::CameraAutoScale>(fit);
  // The field's floor, so its edges show before anything stands on it.
  engine::Object& floor = world.create("FieldFloor");
  floor.setPosition({field.centreX(), field.centreY(), 0});
  auto& sprite = floor.add<engine::SpriteRenderer>(std::string("field.floor"));
  sprite.size = {field.width(), field.height()};
  sprite.order = l.floorOrder;
}

engine::RectF fieldOnScreen(const engine::Camera& camera) {
  constexpr levels::WorldRect field = levels::fieldRect();
  const engine::CameraView view = camera.restingView(camera.engine().screenSize());
  const engine::Vec2 a = view.worldToScreen({field.left, field.top});
  const engine::Vec2 b = view.worldToScreen({field.right, field.bottom});
  // The two corners may land in either order on the screen, so the smaller coordinate is the
  // origin and the size is the absolute difference: y values of 700 and 100 give y 100 and height
  // 600.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

engine::RectF fieldOnScreen(const engine::World& world) {
  const engine::Camera* camera = engine::Camera::current(world);
  return camera ? fieldOnScreen(*camera) : engine::RectF{};
}

namespace {

// Returns the region in window pixels with the scale for its contents, from 0 to 1. Without a
// camera the field counts as the whole safe area, which leaves the four side regions with no width
// or no height.
engine::UiRect::Area regionArea(const engine::Engine& engine, const engine::Camera* camera,
                                const engine::Canvas* canvas, FieldSide side, const FieldRegionLayout& layout) {
  const engine::RectF safe = engine.safeRect();
  const engine::RectF f = camera ? fieldOnScreen(*camera) : safe;
  const float k = canvas ? canvas->scaleFactor() : 1.0f;
  const float safeRight = safe.x + safe.w, safeBottom = safe.y + safe.h;
  engine::RectF r = f;
  switch (side) {
    case FieldSide::Left: {
      float x0 = safe.x;
      // k turns reference pixels into window pixels, and the limit is measured from the field, so
      // a narrowed region stays against it: a field starting at 500 with maxWidth 300 and k 1.5
      // gives a left edge of 50, or the safe edge if that is further right.
      if (layout.maxWidth > 0) x0 = std::max(x0, f.x - layout.maxWidth * k);
      r = {x0, safe.y, f.x - x0, safe.h};
      break;
    }
    case FieldSide::Right: {
      const float x0 = f.x + f.w;
      float x1 = safeRight;
      if (layout.maxWidth > 0) x1 = std::min(x1, x0 + layout.maxWidth * k);
      r = {x0, safe.y, x1 - x0, safe.h};
      break;
    }
    case FieldSide::Top: r = {safe.x, safe.y, safe.w, f.y - safe.y}; break;
    case FieldSide::Bottom: r = {safe.x, f.y + f.h, safe.w, safeBottom - (f.y + f.h)}; break;
    case FieldSide::Field: break;
  }
  // A field reaching past the safe area makes the difference negative; the region then becomes
  // empty instead of inverted.
  r.w = std::max(r.w, 0.0f);
  r.h = std::max(r.h, 0.0f);
  float scale = 1;
  // Starting from 1, the tighter axis wins and contents are never enlarged. A 400 by 600 design at
  // k 1.5 needs 600 by 900 pixels, so a 450 by 900 region gives 0.75. A design axis of 0 sets no
  // limit.
  if (layout.design.x > 0) scale = std::min(scale, r.w / (layout.design.x * k));
  if (layout.design.y > 0) scale = std::min(scale, r.h / (layout.design.y * k));
  return {r, scale > 0 ? scale : 0};
}

}  // namespace

engine::Object& addFieldRegion(engine::World& world, engine::Object& canvas, const std::string& name, FieldSide side,
                               const FieldRegionLayout& layout) {
  engine::Object& o = world.create(name, &canvas);
  auto& rect = o.add<engine::UiRect>();
  engine::ComponentRef<engine::Camera> camera(engine::Camera::current(world));
  engine::ComponentRef<engine::Canvas> owner(canvas.get<engine::Canvas>());
  engine::Engine& engine = world.engine();
  // The callback outlives this call, so it holds its own copy of the layout, and it asks both
  // component references anew each time; regionArea accepts null from either.
  rect.placedBy = [&engine, camera, owner, side, layout] {
    return regionArea(engine, camera.get(), owner.get(), side, layout);
  };
  return o;
}

}  // namespace scenes
