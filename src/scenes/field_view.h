#pragma once
// The view of the field that the battle scenes and the editor share: a camera centred on the
// field that keeps all of it, with a margin, on every screen shape, and the field's floor under
// the tiles. The field's place and size come from the level grid.
//
// The controls of those screens stand in regions around the field, which follow the camera:
// beside it on a screen held sideways, above and below it on one held upright, and the field's
// own rectangle for what stands over it (the game-over screen). Each region is laid out for a
// design size in reference pixels; a smaller region shrinks what is in it to fit.

#include <string>

#include "engine/math.h"
#include "engine/platform/draw_list.h"
#include "settings/camera_auto_scale.h"

namespace engine {
class Camera;
class Object;
class World;
}  // namespace engine

namespace scenes {

struct FieldViewLayout {
  float margin = 0.15f;                     // world units always shown around the field
  float cameraZ = -10.0f;                   // the camera stands in front of everything
  engine::Color background{8, 8, 12, 255};  // the screen around the field
  int floorOrder = -100;                    // the floor is drawn under every tile
};

inline constexpr FieldViewLayout kFieldView{};

/// The camera (named "MainCamera", with its screen fitting) and the floor ("FieldFloor").
/// `fit` gives the bands kept for controls; its mustShow is the field with the margin.
void addFieldView(engine::World& world, settings::CameraFit fit = {});

/// The field's rectangle on the screen, window pixels, through the world's current camera at rest
/// (a shake moves the drawing, not what is laid out round the field); an empty rectangle without
/// one.
engine::RectF fieldOnScreen(const engine::World& world);
engine::RectF fieldOnScreen(const engine::Camera& camera);

enum class FieldSide { Left, Right, Top, Bottom, Field };

struct FieldRegionLayout {
  engine::Vec2 design;  // the reference size its contents are laid out for
  float maxWidth = 0;   // Left and Right: at most this wide from the field (reference pixels); 0: to the edge
};

/// An empty element on `canvas` named `name` that covers the part of the screen's safe area on
/// `side` of the field (Left: from the safe area's left edge to the field, the full height;
/// Top: across the whole width, from the top down to the field; Field: the field itself). Its
/// contents keep the canvas's scale unless the region is smaller than `layout.design`.
engine::Object& addFieldRegion(engine::World& world, engine::Object& canvas, const std::string& name, FieldSide side,
                               const FieldRegionLayout& layout);

}  // namespace scenes
