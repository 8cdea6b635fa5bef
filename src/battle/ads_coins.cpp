/*
 * Sets the button up once from the offline flag, then asks for an advertisement on a press and
 * deals with the answer in a callback. A finished result adds coins to the store; a failed one
 * with time left to wait starts the notice. From then on onFrame() rewrites the notice until the
 * wait ends and the label is emptied.
 */
#include "battle/ads_coins.h"

#include <cmath>
#include <string>

#include "core/game_manager.h"
#include "core/prefs_check.h"
#include "core/store_change.h"
#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "text/extra_texts.h"
#include "text/language.h"
#include "text/text_ids.h"
#include "text/text_library.h"

namespace battle {

using core::GameManager;

namespace {

// The notice in the language the labels show now, with the time left in place of its "M:SS".
std::string noticeText(int seconds) {
  const text::LanguageInfo* language = text::languageOfTable(text::TextLibrary::load);
  std::string notice((language ? *language : text::kLanguages.front()).extraTexts[text::kExtraTextNoAdvertisement]);
  // Seconds are padded to two digits: 125 gives "2:05". A text without the time mark is returned
  // unchanged.
  const std::string time =
      std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60);
  if (const std::size_t at = notice.find(text::kExtraTextTimeMark); at != std::string::npos)
    notice.replace(at, text::kExtraTextTimeMark.size(), time);
  return notice;
}

}  // namespace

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
  // The callback checks this reference before touching the button. Payment comes first and goes
  // through a static method, so it does not need the button to be there still.
  engine::ComponentRef<AdsCoins> self(this);
  game.ads().show(std::string(kPlacement), [&game, self](engine::Advertisements::Result result) {
    HandleCoinsAdResult(game, result);
    AdsCoins* button = self.get();
    if (button && result == engine::Advertisements::Result::Failed &&
        game.ads().secondsUntilAvailable(std::string(kPlacement)) > 0)
      button->showNotice();
  });
}

void AdsCoins::showNotice() {
  noticeShown_ = true;
  // No positive wait rounds up to -1, so the onFrame() call below writes the text at once.
  noticeSeconds_ = -1;
  onFrame();
}

void AdsCoins::onFrame() {
  if (!noticeShown_ || !Notice) return;
  const float left = engine().ads().secondsUntilAvailable(std::string(kPlacement));
  if (left <= 0) {
    noticeShown_ = false;
    Notice->text.clear();
    return;
  }
  // Rounded up, so 160.2 seconds left reads 2:41 and 0:00 never shows during a wait.
  const int seconds = static_cast<int>(std::ceil(left));
  if (seconds == noticeSeconds_) return;
  noticeSeconds_ = seconds;
  Notice->text = noticeText(seconds);
}

void AdsCoins::HandleCoinsAdResult(engine::Engine& engine, engine::Advertisements::Result result) {
  if (result != engine::Advertisements::Result::Finished) return;
  core::addCoins(engine.store(), GameManager::AdsShowPrice);
}

}  // namespace battle
