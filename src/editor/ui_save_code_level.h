#pragma once
// SAVE TO SLOT on the game-over screen of a battle on a level code: the code's level goes into
// the editor, which opens on it with no slot chosen ("LevelsEditLoad" 0, so the editor starts
// from its grid), and SAVE LEVEL there saves it into a slot after the usual question. Nothing
// is written to a slot here.

#include "engine/world/component.h"

namespace levels {

class Ui_SaveCodeLevel : public engine::Component {
 public:
  /// Button handler; does nothing while no level code is being played.
  void SaveToSlot();
};

}  // namespace levels
