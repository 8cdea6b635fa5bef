#pragma once
// Which levels of a built-in set can be played, and the control that buys the next one. Levels
// open strictly in order; with n open the next costs n x UnlockLevelPrice coins. The stored
// count is re-read every frame, so an unlock shows in the next frame.

#include <string_view>
#include <vector>

#include "core/stored_keys.h"
#include "engine/world/component.h"

namespace engine {
class UiButton;
class UiLabel;
}  // namespace engine

namespace progression {

class Ui_LevelUnlocker : public engine::Component {
 public:
  /// True on the classic screen (its count is keys::kClassicLevels), false on the new levels
  /// screen (keys::kNewLevels).
  bool ClassicLevels = true;
  /// The set's level buttons in level order: button i plays level i + 1.
  std::vector<engine::UiButton*> Levels;
  engine::UiButton* UnlockNextLevel = nullptr;
  engine::UiLabel* UnlockNextLevelText = nullptr;
  engine::UiLabel* CoinsText = nullptr;
  /// The open-level count last applied to the buttons.
  int UnlockerLevels = 0;
  /// The open-level count the shown price is based on.
  int Unlocker = 0;

  void onStart() override { CheckLevels(); }
  void onFrame() override;

  /// Applies the stored open-level count to the level buttons.
  void CheckLevels();
  /// The unlock control's handler: one more level open, its price taken from the coins.
  void UnlockLevel();

 private:
  std::string_view key() const { return ClassicLevels ? core::keys::kClassicLevels : core::keys::kNewLevels; }
  int price() const;
};

}  // namespace progression
