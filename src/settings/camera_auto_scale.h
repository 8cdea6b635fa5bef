#pragma once
// Fits the battle field to the screen's shape: the camera's orthographic size follows the
// aspect ratio every frame, with very wide screens (above 2:1) treated as somewhat narrower.
//
// That rule alone shows less than the field's height on screens between about 1.8:1 and 2:1
// and beyond about 2.34:1, so the scene may give the area that must always stay in view (the
// field with a margin, as half extents around the camera's centre): the size never drops below
// what shows that area, and is the rule's size everywhere the rule already shows it.
//
// Screens taller than wide (a phone held upright) follow a rule of their own: that area spans
// the width of the screen's safe area, as high up as the band kept above it allows, and the
// camera moves so that it stands there; a band kept below it for the controls may make it
// smaller. Without that area (mustShow {0, 0}) the upright size shows the field's width.
// Back on a screen at least as wide as high, the camera returns to where it was made.
//
// A scene whose controls beside the field need more room than the rule leaves on small screens
// (the editor's palette) may ask for a number of logical pixels on each side of that area;
// the size then grows until both sides have them.

#include "engine/math.h"
#include "engine/ui/ui_canvas_scaler.h"
#include "engine/world/camera.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace settings {

/// What the camera keeps in view and clear, beyond the rule.
struct CameraFit {
  /// Half the width and half the height, world units, of the area around the camera's centre
  /// that stays in view whatever the screen's shape; {0, 0} for none.
  engine::Vec2 mustShow{};
  /// Upright: bands above and below that area kept for the controls, in reference pixels of the
  /// scene's canvas (its CanvasScaler, found when the component starts).
  float uprightTop = 0;
  float uprightBottom = 0;
  /// Sideways: logical pixels kept clear for controls on each side of that area; 0 for none.
  float sideClear = 0;
  /// Upright, when the room between the bands is taller than that area: true stands it in the
  /// middle of the room (what is pinned to its edges follows), false right under the top band.
  bool uprightCentred = false;
};

class CameraAutoScale : public engine::Component {
 public:
  CameraAutoScale() = default;
  explicit CameraAutoScale(engine::Vec2 mustShow) : fit_{mustShow} {}
  explicit CameraAutoScale(const CameraFit& fit) : fit_(fit) {}

  engine::Camera* camera = nullptr;
  float sizeaspectratio = 0;
  float width = 0;
  float height = 0;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

  /// The orthographic size for a screen of `screen` pixels that keeps `mustShow` in view; an
  /// empty screen gives the rule's size of a square one. Upright, the size that shows the width
  /// of `mustShow` (or the field's) across the whole screen.
  static float sizeFor(engine::Vec2 screen, engine::Vec2 mustShow);

 private:
  void fitUpright(engine::Vec2 screen);
  float sideClearSize(engine::Vec2 screen) const;

  CameraFit fit_{};
  engine::ComponentRef<engine::CanvasScaler> scaler_;
  engine::Vec3 home_{};     // where the scene put the camera
  bool movedAway_ = false;  // the upright rule moved it from there
};

}  // namespace settings
