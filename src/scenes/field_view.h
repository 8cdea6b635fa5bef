#pragma once
// The view of the field that the battle scenes and the editor share: a camera centred on the
// field that keeps all of it, with a margin, on every screen shape, and the field's floor under
// the tiles. The field's place and size come from the level grid.

#include "engine/math.h"
#include "engine/platform/draw_list.h"

namespace engine {
class World;
}

namespace scenes {

struct FieldViewLayout {
  float margin = 0.15f;                     // world units always shown around the field
  float cameraZ = -10.0f;                   // the camera stands in front of everything
  engine::Color background{8, 8, 12, 255};  // the screen around the field
  int floorOrder = -100;                    // the floor is drawn under every tile
};

inline constexpr FieldViewLayout kFieldView{};

/// The camera (named "MainCamera", with its screen fitting) and the floor ("FieldFloor").
void addFieldView(engine::World& world);

/// The field's rectangle on the screen, window pixels, through the world's current camera; an
/// empty rectangle without one.
engine::RectF fieldOnScreen(const engine::World& world);

}  // namespace scenes
