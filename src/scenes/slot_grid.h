#pragma once
// The custom level slots as both slot screens lay them out: a grid of numbered buttons, and the
// colour of an empty slot's number (used slots' numbers are white; the slot components set that).

#include "engine/math.h"
#include "engine/platform/draw_list.h"

namespace scenes {

/// The number of custom level slots: the slot buttons of the custom level screen and of the
/// editor's slot panel, labelled 1 to this number.
inline constexpr int kSlotCount = 12;

/// An empty slot's number: a pale blue that still reads on the blue button at 4.6:1 (used slots
/// are white).
inline constexpr engine::Color kEmptySlotColor{210, 240, 255, 255};

/// A grid of slots in rows of `columns`, centred on x = 0, the first row's centre at `firstY`.
struct SlotGrid {
  int columns = 6;
  engine::Vec2 step{164.0f, 164.0f};  // from one slot's centre to the next, across and down
  float firstY = -96.0f;
  engine::Vec2 size{140.0f, 140.0f};  // one slot button

  /// Centre of slot button `index` (0 for slot 1).
  constexpr engine::Vec2 at(int index) const {
    const int col = index % columns, row = index / columns;
    return {step.x * (static_cast<float>(col) - static_cast<float>(columns - 1) / 2.0f),
            firstY + step.y * static_cast<float>(row)};
  }
};

}  // namespace scenes
