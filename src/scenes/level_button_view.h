#pragma once
// One cell of a level selection page: the level button, its number in a band across the top
// and a preview of the level's field under it, a lock over the preview while the level is
// locked, and the level's bests in a label of their own under the button
// (progression/level_button_look.h). The button's caption stays the level number, which its
// loader reads and scripts click.

#include "engine/math.h"
#include "state/level_set.h"

namespace engine {
class Object;
class UiButton;
class World;
}  // namespace engine

namespace scenes {

/// The cell's measures, reference pixels from its centre.
struct LevelButtonLayout {
  engine::Vec2 buttonSize{180.0f, 140.0f};  // a finger's size: 140 reference pixels each way
  float buttonY = -27.0f;
  float numberBand = 36.0f;  // the number's band across the button's top
  int numberTextSize = 32;
  float previewBottom = 10.0f;  // the preview keeps clear of the button's lower edge
  engine::Vec2 lockSize{48.0f, 48.0f};
  engine::Vec2 bestsSize{190.0f, 50.0f};
  float bestsY = 72.0f;
  int bestsTextSize = 22, bestsTextSizeOther = 19;
  float height = 194.0f;  // from the button's top to the bests' bottom
};

inline constexpr LevelButtonLayout kLevelButton{};

/// The button of level `level` of `set` in the cell centred at `centre` of `page`.
engine::UiButton& addLevelButton(engine::World& world, engine::Object& page, state::BuiltinSet set, int level,
                                 engine::Vec2 centre);

}  // namespace scenes
