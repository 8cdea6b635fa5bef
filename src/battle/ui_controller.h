#pragma once
// The battle display: writes the battle counters into their labels every physics step (so it
// stands still with the pause) and shows the wave banner during the pause between waves:
//
//   timer 5    "WAVE n COMPLETE", outside scene 10 with a second line "YOU EARNn COIN"; backdrop on
//   timer 105  banner empty, backdrop off
//   timer 300  "NEW WAVE", backdrop on
//   timer 400  banner empty, backdrop off
//
// A negative `lifes` (the lives ran out) is never shown: the label keeps its last value.
// Labels the scene leaves out are skipped.

#include <string>

#include "core/scene_numbers.h"
#include "engine/ui/ui_label.h"
#include "engine/world/world.h"

namespace battle {

class UiController : public engine::Component {
 public:
  static constexpr int kBannerOn = 5, kBannerOff = 105, kNewWaveOn = 300, kNewWaveOff = 400;
  static constexpr int kSceneShortTexts = core::CustomBattle;

  engine::ComponentRef<engine::UiLabel> Wave, TanksKills, TanksLeft, Lifes, WaveText, CoinsText;
  engine::ObjectRef Background;
  bool BackgroundEnable = false;

  void onPhysicsStep() override;
};

/// The battle summary of the game-over screen: waves survived, kills and (outside scene 10)
/// the coins the waves earned, one a line.
std::string battleSummary(int scene);

}  // namespace battle
