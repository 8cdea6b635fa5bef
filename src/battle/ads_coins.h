#pragma once
// The free-coins button: a finished advertisement pays AdsShowPrice coins. While the game counts
// as offline the button says why it cannot be used and is off.
//
// It asks for a placement of its own, kPlacement, so that the advertisement service can cap how
// often it is shown without touching the extra life's placement. When the service turns a request
// down for now (the answer is failed and the placement has time to wait), the notice label beside
// the button says so, with the time left counting down ("NO ADVERTISEMENT AVAILABLE, TRY AGAIN
// IN 2:41"), and empties itself when the time is up; the button keeps its own caption.

#include <string_view>

#include "engine/platform/advertisements.h"
#include "engine/world/component.h"

namespace engine {
class UiLabel;
}

namespace battle {

class AdsCoins : public engine::Component {
 public:
  explicit AdsCoins(engine::UiLabel* textButton, engine::UiLabel* notice = nullptr)
      : Text_Button(textButton), Notice(notice) {}

  /// The placement the button asks for.
  static constexpr std::string_view kPlacement = "freeCoins";

  /// The caption of the button on this component's object.
  engine::UiLabel* Text_Button;
  /// The notice beside the button, empty while there is nothing to say; may be null.
  engine::UiLabel* Notice;

  /// Offline caption sizes: the three-line text fits the button at these.
  static constexpr int kOfflineSizeEnglish = 25;
  static constexpr int kOfflineSizeOther = 17;

  void onStart() override;
  void onFrame() override;
  /// The button's handler: asks for kPlacement.
  void adsShow();
  /// Pays for a finished advertisement; skipped and failed ones pay nothing.
  static void HandleCoinsAdResult(engine::Engine& engine, engine::Advertisements::Result result);

 private:
  void showNotice();
  bool noticeShown_ = false;
  int noticeSeconds_ = -1;  // the whole seconds the notice shows now
};

}  // namespace battle
