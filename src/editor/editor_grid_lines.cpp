/*
 * Draws the level grid as thin filled rectangles: the grid's two outer corners are projected to
 * the screen and the lines are spaced evenly between them.
 */
#include "editor/editor_grid_lines.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/world/camera.h"
#include "levels/level_grid.h"
#include "levels/tile_look.h"

namespace levels {

EditorGridLines::EditorGridLines() : order(kEditorMarkOrder - 1) {}

void EditorGridLines::addDrawing(engine::DrawList& list) {
  const engine::Camera* camera = engine::Camera::current(object().world());
  if (!camera) return;
  const float ppu = camera->pixelsPerUnit(engine().screenSize());
  // Negated so that a scale that is not a number returns too, as well as zero and below.
  if (!(ppu > 0)) return;
  // At 20 pixels per unit the default 0.04 gives 0.8, raised to 1 pixel; at 50 it gives 2.
  const float thickness = std::max(1.0f, width * ppu);
  // The grid's outer corners: half a cell beyond the first and the last cell centres.
  const CellCentre first = cellCentre(0, 0), last = cellCentre(kGridRows - 1, kGridColumns - 1);
  const float half = static_cast<float>(cellCentre(0, 1).x - first.x) / 2;
  const engine::Vec2 topLeft =
      camera->worldToScreen({static_cast<float>(first.x) - half, static_cast<float>(first.y) + half});
  const engine::Vec2 bottomRight =
      camera->worldToScreen({static_cast<float>(last.x) + half, static_cast<float>(last.y) - half});
  const float cellW = (bottomRight.x - topLeft.x) / kGridColumns, cellH = (bottomRight.y - topLeft.y) / kGridRows;
  auto line = [&](engine::RectF dest) {
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Fill;
    c.order = order;
    c.dest = dest;
    c.tint = color;
    list.add(c);
  };
  // 15 columns have 16 edges, hence `<=`; taking off half the thickness centres each line on its
  // edge.
  for (int i = 0; i <= kGridColumns; ++i)
    line({topLeft.x + cellW * static_cast<float>(i) - thickness / 2, topLeft.y, thickness, bottomRight.y - topLeft.y});
  for (int i = 0; i <= kGridRows; ++i)
    line({topLeft.x, topLeft.y + cellH * static_cast<float>(i) - thickness / 2, bottomRight.x - topLeft.x, thickness});
}

}  // namespace levels
