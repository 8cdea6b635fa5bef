#pragma once
// The free-coins button: a finished advertisement of the default placement pays AdsShowPrice
// coins. While the game counts as offline the button says why it cannot be used and is off.

#include "engine/platform/advertisements.h"
#include "engine/world/component.h"

namespace engine {
class UiLabel;
}

namespace battle {

class AdsCoins : public engine::Component {
 public:
  explicit AdsCoins(engine::UiLabel* textButton) : Text_Button(textButton) {}

  /// The caption of the button on this component's object.
  engine::UiLabel* Text_Button;

  /// Offline caption sizes: the three-line text fits the button at these.
  static constexpr int kOfflineSizeEnglish = 25;
  static constexpr int kOfflineSizeOther = 17;

  void onStart() override;
  /// The button's handler: shows the default placement.
  void adsShow();
  /// Pays for a finished advertisement; skipped and failed ones pay nothing.
  static void HandleCoinsAdResult(engine::Engine& engine, engine::Advertisements::Result result);
};

}  // namespace battle
