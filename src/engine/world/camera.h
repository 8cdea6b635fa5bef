#pragma once
// An orthographic camera. Its object's world position is the centre of the view, moved by `shake`
// while one runs; its size is half the visible height in world units, and the visible width
// follows from the screen's shape (size × 2 × width / height). World y points up, screen y down; one world unit is
// screen height / (2 × size) pixels on both axes.
//
// The world is drawn through the current camera: the first active Camera in creation order.
// With no camera, sprites are not drawn. The current camera also fills the screen with its
// background colour beneath everything else.

#include <limits>

#include "engine/math.h"
#include "engine/platform/draw_list.h"
#include "engine/world/component.h"

namespace engine {

class World;

/// A camera's mapping from the world to a screen, worked out once: what every sprite of a frame
/// shares.
struct CameraView {
  Vec2 centre;              // world point at the middle of the screen
  Vec2 screen;              // pixels
  float pixelsPerUnit = 0;  // 0 for an empty screen or a size not above 0

  Vec2 worldToScreen(Vec2 world) const {
    return {screen.x / 2 + (world.x - centre.x) * pixelsPerUnit, screen.y / 2 - (world.y - centre.y) * pixelsPerUnit};
  }
};

class Camera : public Component, public Drawable {
 public:
  /// The background is drawn below every other command.
  static constexpr int kBackgroundOrder = std::numeric_limits<int>::min();

  float orthographicSize = 5;  // half the visible height, world units; above 0
  Color background{0, 0, 0, 255};
  /// A passing offset of the view, world units (a shake): what is drawn follows it, what is laid
  /// out from restingView does not, so controls placed beside the field stay under the fingers.
  Vec2 shake{};

  Camera() = default;
  explicit Camera(float size, Color backgroundColor = {0, 0, 0, 255})
      : orthographicSize(size), background(backgroundColor) {}

  /// The first active camera of the world, or null.
  static Camera* current(const World& world);

  /// The view of the current camera of `world` on `screen`, for the fill of `list` under way:
  /// looked up once per fill (DrawList::generation()) and reused by everything drawn into it, so
  /// a camera moved or switched takes effect from the next fill. False without a camera.
  static bool currentView(const World& world, const DrawList& list, Vec2 screen, CameraView& out);

  /// This camera's mapping onto a screen of `screen` pixels.
  CameraView view(Vec2 screen) const;
  /// The same without the shake: where the view rests.
  CameraView restingView(Vec2 screen) const;
  /// The view centre: the object's world position plus the shake.
  Vec2 centre() const;
  /// Screen pixels per world unit on a screen of `screen` pixels (0 for an empty screen).
  float pixelsPerUnit(Vec2 screen) const;
  Vec2 worldToScreen(Vec2 world, Vec2 screen) const;
  Vec2 screenToWorld(Vec2 pixel, Vec2 screen) const;
  float visibleHeight() const { return orthographicSize * 2; }
  float visibleWidth(Vec2 screen) const;

  /// The same on the engine's current screen size.
  Vec2 worldToScreen(Vec2 world) const;
  Vec2 screenToWorld(Vec2 pixel) const;
  float visibleWidth() const;

  void addDrawing(DrawList& list) override;
};

}  // namespace engine
