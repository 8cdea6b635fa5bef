#pragma once
// The on-screen driving pad: five class-wide flags, 1 while their button is held. The player
// tank reads them beside the keyboard. Each button's press sets its flag, its release clears it.
// The flags are one array (copied as one field by the reset and the snapshots of scenes/); the
// names are references into it.

#include <array>
#include <cstddef>

#include "engine/world/component.h"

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

  /// A screen that holds the pad starts with every flag released.
  void onStart() override;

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
