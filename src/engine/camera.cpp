/*
 * Converts between world units and screen pixels around the camera's position, and fills the
 * background. The conversions share pixelsPerUnit(), one scale for both axes, in which
 * orthographicSize is half the visible height.
 */
#include "engine/camera.h"

#include "engine/engine.h"
#include "engine/world.h"

namespace engine {

Camera* Camera::current(const World& world) { return world.findComponent<Camera>(); }

Vec2 Camera::centre() const { return object().position().xy(); }

float Camera::pixelsPerUnit(Vec2 screen) const {
  // The negated comparisons refuse NaN as well as zero and negative values.
  if (!(orthographicSize > 0) || !(screen.y > 0)) return 0;
  // A size of 5 on a screen 600 pixels high gives 600 / 10 = 60.
  return screen.y / (2 * orthographicSize);
}

Vec2 Camera::worldToScreen(Vec2 world, Vec2 screen) const {
  const float k = pixelsPerUnit(screen);
  const Vec2 c = centre();
  // World y grows upwards and pixel y downwards, hence the minus.
  return {screen.x / 2 + (world.x - c.x) * k, screen.y / 2 - (world.y - c.y) * k};
}

Vec2 Camera::screenToWorld(Vec2 pixel, Vec2 screen) const {
  const float k = pixelsPerUnit(screen);
  const Vec2 c = centre();
  // No usable scale: the centre is returned instead of dividing by zero.
  if (k == 0) return c;
  return {c.x + (pixel.x - screen.x / 2) / k, c.y - (pixel.y - screen.y / 2) / k};
}

float Camera::visibleWidth(Vec2 screen) const {
  if (!(screen.y > 0)) return 0;
  return orthographicSize * 2 * screen.x / screen.y;
}

Vec2 Camera::worldToScreen(Vec2 world) const { return worldToScreen(world, engine().screenSize()); }
Vec2 Camera::screenToWorld(Vec2 pixel) const { return screenToWorld(pixel, engine().screenSize()); }
float Camera::visibleWidth() const { return visibleWidth(engine().screenSize()); }

void Camera::addDrawing(DrawList& list) {
  if (current(object().world()) != this) return;
  const Vec2 screen = engine().screenSize();
  DrawCommand c;
  c.kind = DrawCommand::Kind::Fill;
  c.order = kBackgroundOrder;
  c.dest = {0, 0, screen.x, screen.y};
  c.tint = background;
  list.add(std::move(c));
}

}  // namespace engine
