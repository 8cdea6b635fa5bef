#pragma once
// Faint lines along the edges of the level grid's cells, so the editor shows where each cell
// is on an empty field. Drawn through the current camera above the tiles and below the
// editor's marks; nothing without a camera.

#include "engine/platform/draw_list.h"
#include "engine/world/component.h"

namespace levels {

class EditorGridLines : public engine::Component, public engine::Drawable {
 public:
  engine::Color color{255, 255, 255, 40};
  /// Line width in world units; never thinner than one pixel.
  float width = 0.04f;
  int order = 0;  // set from the field's orders when made

  EditorGridLines();
  void addDrawing(engine::DrawList& list) override;
};

}  // namespace levels
