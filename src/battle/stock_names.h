#pragma once
// Names the stock power-ups on the battle screen. While a stock button has the keyboard focus,
// or for `shownFor` seconds after a finger or the mouse has held one for `longPress` seconds, a
// label shows that power-up's name (text/powerup_texts.h) where the "USE POWERUP" caption stands,
// which is hidden meanwhile. A long press asks what the button is and uses nothing: the button
// stays unusable until no finger, mouse button or press key is down any more, so lifting the
// finger does not click it. Seconds of real time. Buttons not given are skipped.

#include <array>

#include "core/powerup_kinds.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace battle {

class StockNames : public engine::Component {
 public:
  std::array<engine::ComponentRef<engine::UiButton>, core::kPowerupCount> buttons;  // the power-up table's order
  engine::ComponentRef<engine::UiLabel> name;                                       // where the name shows
  engine::ObjectRef caption;                                                        // hidden while a name shows
  float longPress = 0.5f;
  float shownFor = 1.5f;

  void onFrame() override;

  /// The kind whose name shows now, or kPowerupCount for none.
  std::size_t shown() const { return shown_; }

 private:
  void endLongPresses();

  std::array<float, core::kPowerupCount> held_{};    // seconds each button has been pressed
  std::array<bool, core::kPowerupCount> stopped_{};  // unusable until the long press ends
  std::array<bool, core::kPowerupCount> wasUsable_{};
  std::size_t longPressed_ = core::kPowerupCount;  // the kind last named by a long press
  float longPressLeft_ = 0;                        // seconds its name still shows
  std::size_t shown_ = core::kPowerupCount;
};

}  // namespace battle
