/*
 * Copies the shared counters into labels and turns certain values of the wave timer into banner
 * changes. The timer is only read here; between those values the banner and BackgroundEnable keep
 * their state. battleSummary builds its text from the same counters when called.
 */
#include "battle/ui_controller.h"

#include "engine/engine.h"
#include "engine/world/object.h"
#include "state/battle_counters.h"
#include "state/global_state.h"
#include "state/wave_counters.h"
#include "text/text_ids.h"
#include "text/text_library.h"

namespace battle {

namespace {

std::string t(int index) { return std::string(text::TextLibrary::Text(index)); }

void setText(const engine::ComponentRef<engine::UiLabel>& label, std::string value) {
  if (engine::UiLabel* l = label.get()) l->text = std::move(value);
}

}  // namespace

void UiController::onPhysicsStep() {
  using state::LevelManager;
  using state::WaveController;
  setText(TanksKills, std::to_string(LevelManager::TanksKills));
  setText(TanksLeft, std::to_string(LevelManager::TanksLeft));
  setText(Wave, std::to_string(WaveController::wavenum));
  setText(CoinsText, std::to_string(state::GameManager::Coins));
  if (LevelManager::lifes >= 0) setText(Lifes, std::to_string(LevelManager::lifes));

  const int timer = WaveController::timer;
  const std::string wave = std::to_string(WaveController::wavenum);
  // Tests for exact values work because the wave timer rises by one a step; a larger stride could
  // jump over a change.
  if (timer == kBannerOn) {
    // wavenum is still the cleared wave here, as it rises only at kNextWaveStep. The same number
    // is the wave's pay in coins.
    std::string banner = t(text::kTextWave) + " " + wave + " " + t(text::kTextComplete);
    if (engine().scenes().current() != kSceneShortTexts)
      banner += "\n" + t(text::kTextYouEarn) + wave + " " + t(text::kTextCoin);
    setText(WaveText, banner);
    BackgroundEnable = true;
  } else if (timer == kBannerOff || timer == kNewWaveOff) {
    setText(WaveText, "");
    BackgroundEnable = false;
  } else if (timer == kNewWaveOn) {
    BackgroundEnable = true;
    setText(WaveText, t(text::kTextNewWave));
  }
  if (engine::Object* o = Background.get()) o->setActive(BackgroundEnable);
}

std::string battleSummary(int scene) {
  // The wave under way is not counted: a battle lost in wave 4 reports 3.
  std::string s = t(text::kTextWaveStay) + std::to_string(state::WaveController::wavenum - 1) + "\n" +
                  t(text::kTextTanksKillsIs) + std::to_string(state::LevelManager::TanksKills);
  // Entering wave 4, coinsearn is 1 + 2 + 3 = 6.
  if (scene != UiController::kSceneShortTexts)
    s += "\n" + t(text::kTextCoinsEarn) + std::to_string(state::WaveController::coinsearn);
  return s;
}

}  // namespace battle
