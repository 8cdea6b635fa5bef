#pragma once
// The wave controller: notices that every tank of the current wave is destroyed, counts a pause
// in physics steps (so it stops with the time scale), drops a power-up early in it, pays the
// wave's coins (not in scene 10) and starts the next, larger wave by raising the battle
// counters. The counters are state::WaveController's; this component derives from it.
//
// Pause of a cleared wave, in physics steps: power-up at kPowerupStep, next wave at kNextWaveStep.
// The stored coins saturate at the largest integer instead of wrapping.

#include "core/scene_numbers.h"
#include "engine/world/component.h"
#include "engine/world/world.h"
#include "state/wave_counters.h"

namespace battle {

class LevelManager;

class WaveController : public engine::Component, public state::WaveController {
 public:
  static constexpr int kPowerupStep = 50;
  static constexpr int kNextWaveStep = 500;
  static constexpr int kSceneWithoutPay = core::CustomBattle;

  engine::ComponentRef<LevelManager> lm;

  void onStart() override;
  void onPhysicsStep() override;

 private:
  void NextWave();
};

}  // namespace battle
