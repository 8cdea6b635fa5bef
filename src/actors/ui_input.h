#pragma once
// The on-screen driving pad: five class-wide flags, 1 while their button is held. The player
// tank reads them beside the keyboard. Each button's press sets its flag, its release clears it;
// a button is pressed while any finger holds it, also one that slid onto it (UiButton::slideOn),
// so lifting or moving one finger releases only what that finger held.
// The flags are one array (copied as one field by the reset and the snapshots of scenes/); the
// names are references into it.
//
// The component also keeps the pad's buttons (given by the scene) unusable while the game-over
// screen is up, until an extra life resumes the battle: under that screen the pad does nothing.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/ui/ui_button.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace actors {

class UI_Input : public engine::Component {
 public:
  static constexpr std::size_t kFlagCount = 5;
  static inline std::array<int, kFlagCount> flags{};

  // The flags by name, each an element of `flags`.
  static inline int& MoveUp = flags[0];
  static inline int& MoveDown = flags[1];
  static inline int& MoveLeft = flags[2];
  static inline int& MoveRight = flags[3];
  static inline int& Fire = flags[4];

  /// The pad's buttons, usable while the battle runs.
  std::vector<engine::ComponentRef<engine::UiButton>> buttons;

  /// A screen that holds the pad starts with every flag released.
  void onStart() override;
  void onFrame() override;

  void MoveUp_() { MoveUp = 1; }
  void MoveUp_Zero() { MoveUp = 0; }
  void MoveDown_() { MoveDown = 1; }
  void MoveDown_Zero() { MoveDown = 0; }
  void MoveLeft_() { MoveLeft = 1; }
  void MoveLeft_Zero() { MoveLeft = 0; }
  void MoveRight_() { MoveRight = 1; }
  void MoveRight_Zero() { MoveRight = 0; }
  void Fire_() { Fire = 1; }
  void Fire_Zero() { Fire = 0; }
};

}  // namespace actors
