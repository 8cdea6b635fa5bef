#include "battle/ads_coins.h"

#include <string>

#include "core/game_manager.h"
#include "core/prefs_check.h"
#include "core/store_change.h"
#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "text/text_ids.h"
#include "text/text_library.h"

namespace battle {

using core::GameManager;

void AdsCoins::onStart() {
  auto* button = object().get<engine::UiButton>();
  const bool offline = core::PrefsCheck::Noconnection;
  if (Text_Button) {
    // The caption is set here once; a language label on it would write it back every frame.
    if (offline) {
      Text_Button->text = std::string(text::TextLibrary::Text(text::kTextConnectForFreeCoins));
      Text_Button->fontSize =
          engine().store().getString(core::keys::kLoadLanguage) == "EN" ? kOfflineSizeEnglish : kOfflineSizeOther;
    } else {
      Text_Button->text = std::string(text::TextLibrary::Text(text::kTextGetFreeCoins));
    }
  }
  if (button) button->interactable = !offline;
}

void AdsCoins::adsShow() {
  engine::Engine& game = engine();
  game.ads().show("", [&game](engine::Advertisements::Result result) { HandleCoinsAdResult(game, result); });
}

void AdsCoins::HandleCoinsAdResult(engine::Engine& engine, engine::Advertisements::Result result) {
  if (result != engine::Advertisements::Result::Finished) return;
  core::addCoins(engine.store(), GameManager::AdsShowPrice);
}

}  // namespace battle
