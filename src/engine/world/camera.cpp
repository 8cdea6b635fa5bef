/*
 * Maps between world units and screen pixels for the current camera and paints its background. The
 * mappings rest on centre() and pixelsPerUnit(), and currentView() keeps the result for one fill
 * so that drawing many sprites needs a single camera lookup.
 */
#include "engine/world/camera.h"

#include "engine/engine.h"
#include "engine/world/world.h"

namespace engine {

Camera* Camera::current(const World& world) { return world.findComponent<Camera>(); }

bool Camera::currentView(const World& world, const DrawList& list, Vec2 screen, CameraView& out) {
  // One fill gathers one frame; the current camera cannot change while it runs.
  struct Cached {
    std::uint64_t generation = 0;
    const World* world = nullptr;
    Vec2 screen;
    const Camera* camera = nullptr;
    CameraView view;
  };
  thread_local Cached cached;
  // A missing camera is cached too. On a hit the stored pointer is only tested for null, and the
  // view is a copy.
  if (cached.generation != list.generation() || cached.world != &world || !(cached.screen == screen)) {
    cached.generation = list.generation();
    cached.world = &world;
    cached.screen = screen;
    cached.camera = current(world);
    if (cached.camera) cached.view = cached.camera->view(screen);
  }
  if (!cached.camera) return false;
  out = cached.view;
  return true;
}

CameraView Camera::view(Vec2 screen) const { return {centre(), screen, pixelsPerUnit(screen)}; }

CameraView Camera::restingView(Vec2 screen) const { return {object().position().xy(), screen, pixelsPerUnit(screen)}; }

Vec2 Camera::centre() const { return object().position().xy() + shake; }

float Camera::pixelsPerUnit(Vec2 screen) const {
  // Written as negated comparisons so that NaN also gives 0.
  if (!(orthographicSize > 0) || !(screen.y > 0)) return 0;
  // Size 5 on a screen 1000 pixels high gives 1000 / 10 = 100 pixels per unit.
  return screen.y / (2 * orthographicSize);
}

Vec2 Camera::worldToScreen(Vec2 world, Vec2 screen) const { return view(screen).worldToScreen(world); }

Vec2 Camera::screenToWorld(Vec2 pixel, Vec2 screen) const {
  const float k = pixelsPerUnit(screen);
  const Vec2 c = centre();
  // Without a scale there is nothing to divide by, so every pixel maps to the centre.
  if (k == 0) return c;
  // With 100 pixels per unit, an 800 by 1000 screen and the centre at (0, 0), pixel (500, 300) is
  // world point (1, 2); y changes sign because screen y points down.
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
  // Other active cameras paint nothing, or their fills would compete at the same order.
  if (current(object().world()) != this) return;
  const Vec2 screen = engine().screenSize();
  DrawCommand c;
  c.kind = DrawCommand::Kind::Fill;
  c.order = kBackgroundOrder;
  c.dest = {0, 0, screen.x, screen.y};
  c.tint = background;
  list.add(c);
}

}  // namespace engine
