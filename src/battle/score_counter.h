#pragma once
// The battle's running score on the battle screen: the points of this battle alone
// (LevelManager::battleScore), written into its label every physics step as the other counters
// are, so it stands still with the pause. Without a battle controller it shows 0.

#include <utility>

#include "engine/ui/ui_label.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace battle {

class ScoreCounter : public engine::Component {
 public:
  explicit ScoreCounter(engine::ComponentRef<engine::UiLabel> label) : label_(std::move(label)) {}

  void onPhysicsStep() override;

 private:
  engine::ComponentRef<engine::UiLabel> label_;
  int shown_ = -1;  // the value in the label, so an unchanged score writes nothing
};

}  // namespace battle
