#include "editor/editor_controls.h"

#include <cmath>

#include "editor/create_level_board.h"
#include "engine/engine.h"
#include "engine/ui/pointer_event_system.h"
#include "engine/ui/pointer_input_module.h"
#include "engine/ui/ui_focus_navigator.h"
#include "engine/world/camera.h"
#include "levels/level_grid.h"
#include "levels/tile_code.h"

namespace levels {

namespace {

constexpr int kPaletteSize = kMetalLeft + 1;  // codes 0 to 13
// The field's cells are as wide as the step between two cell centres of the level grid.
constexpr float kCellStep = static_cast<float>(cellCentre(0, 1).x - cellCentre(0, 0).x);
constexpr CellCentre kMiddleCell = cellCentre(kGridRows / 2, kGridColumns / 2);

}  // namespace

bool EditorControls::cellAt(engine::Vec2 point, int& row, int& column) const {
  const engine::Camera* camera = engine::Camera::current(object().world());
  if (!camera) return false;
  const engine::Vec2 at = camera->screenToWorld(point);
  const CellCentre first = cellCentre(0, 0);
  const float c = std::floor((at.x - static_cast<float>(first.x)) / kCellStep + 0.5f);
  const float r = std::floor((static_cast<float>(first.y) - at.y) / kCellStep + 0.5f);
  // Compared as floats first: a point far off the window (or not a number) has no cell, and
  // would not fit an int.
  if (!(r >= 0 && r < static_cast<float>(kGridRows) && c >= 0 && c < static_cast<float>(kGridColumns))) return false;
  row = static_cast<int>(r);
  column = static_cast<int>(c);
  return true;
}

bool EditorControls::keysBelongToField() const {
  engine::World& world = object().world();
  if (const auto* focus = world.findComponent<engine::FocusNavigator>(); focus && focus->focused()) return false;
  const auto* events = world.findComponent<engine::PointerEventSystem>();
  const engine::Camera* camera = engine::Camera::current(world);
  if (!events || !camera) return true;
  const engine::Vec2 middle{static_cast<float>(kMiddleCell.x), static_cast<float>(kMiddleCell.y)};
  return events->raycast(camera->worldToScreen(middle)) == nullptr;
}

void EditorControls::pointAtCell() {
  const engine::Input& in = engine().input();
  const auto* events = object().world().findComponent<engine::PointerEventSystem>();
  auto press = [&](engine::Vec2 point, int pointer) {
    if (events) {
      // On a control or a panel, not on the field: what was under the pointer when it went down,
      // before any handler ran (a click can close the panel it was on within its frame).
      const auto& records = events->inputModule().pointerRecords();
      const auto record = records.find(pointer);
      if (record != records.end() ? record->second.pressHit.get() != nullptr : events->raycast(point) != nullptr)
        return;
    }
    int row = 0, column = 0;
    if (!cellAt(point, row, column)) return;
    editor_->ArrayIndexY = row;
    editor_->ArrayIndexX = column;
  };
  if (in.mousePressed()) press(in.mousePosition(), engine::kMousePointerId);
  for (const engine::Touch& t : in.touches())
    if (t.phase == engine::TouchPhase::Began) press(t.position, t.id);
}

void EditorControls::onFrame() {
  CreateLevelBoard* editor = editor_.get();
  if (!editor) return;
  const engine::Input& in = engine().input();
  const int step = (in.pressed("e") ? 1 : 0) - (in.pressed("q") ? 1 : 0);
  const bool place = in.pressed("return") || in.pressed("space");
  // Only a frame with one of the editor's keys asks whether the field has them (a raycast).
  if ((step != 0 || place) && keysBelongToField()) {
    if (step != 0) {
      // A code outside the palette (set by code) starts from the palette's ends.
      int code = editor->MapElement;
      if (code < 0 || code >= kPaletteSize) code = step > 0 ? -1 : kPaletteSize;
      editor->MapElement = ((code + step) % kPaletteSize + kPaletteSize) % kPaletteSize;
    }
    if (place) editor->EnrerSprite();
  }
  pointAtCell();
  for (std::size_t code = 0; code < palette_.size(); ++code)
    if (engine::UiButton* button = palette_[code].get()) button->chosen = static_cast<int>(code) == editor->MapElement;
}

}  // namespace levels
