#pragma once
// What the slot screens show, as plain state: the slot components write it and read slot
// numbers from it, and the screen's widgets show it each frame (screens poll). Keeping it here
// leaves the slot logic free of any widget.

#include <string>

#include "engine/platform/draw_list.h"

namespace levels {

inline constexpr engine::Color kWhite{255, 255, 255, 255};

/// One text label: its text and colour.
struct LabelState {
  std::string text;
  engine::Color color = kWhite;
};

/// One slot of the editor's slot panel: the label with the slot number and whether its button
/// can be pressed.
struct SlotButtonState {
  LabelState label;
  bool usable = true;
};

}  // namespace levels
