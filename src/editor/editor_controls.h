#pragma once
// The level editor's keys and pointer, beside its buttons:
//
//   return, space   place the selected tile (`MapElement`) at the cursor, as its palette button
//                   does; the cursor then steps on
//   q, e            select the previous or the next tile of the palette (codes 0 to 13, wrapping)
//   a press of the mouse or a finger on a field cell (not on a control) puts the cursor there
//
// The keys wait while the keyboard focus is on a control (Enter and Space press that control
// then) and while an element of the interface lies over the middle of the field (the slot panel
// is open). The palette's buttons, given by tile code, show the selected tile as chosen.
//
// It runs after the editor's own frame, so a key sees the cursor where the editor has just
// drawn it; a cell press moves the cursor, which shows there on the next frame like an arrow key.

#include <vector>

#include "engine/math.h"
#include "engine/ui/ui_button.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace levels {

class CreateLevelBoard;

class EditorControls : public engine::Component {
 public:
  /// `palette[code]` is the palette button of tile `code`; missing or removed ones are skipped.
  EditorControls(CreateLevelBoard* editor, std::vector<engine::ComponentRef<engine::UiButton>> palette)
      : editor_(editor), palette_(std::move(palette)) {}

  void onFrame() override;

  /// The cell (row, column) under the window pixel `point`, through the current camera, or
  /// nothing off the grid or without a camera.
  bool cellAt(engine::Vec2 point, int& row, int& column) const;

 private:
  bool keysBelongToField() const;
  void pointAtCell();

  engine::ComponentRef<CreateLevelBoard> editor_;
  std::vector<engine::ComponentRef<engine::UiButton>> palette_;
};

}  // namespace levels
