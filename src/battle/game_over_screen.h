#pragma once
// The game-over screen's behaviour, on the screen object the battle controller activates: the
// first time the screen comes up in a battle it writes the summary, adds the battle's kills to
// the stored keys::kTotaltankKill (saturating) and freezes time and sound; every frame it writes the
// summary again. Shown again after an extra life, it adds nothing more to the total.

#include <utility>

#include "engine/ui/ui_label.h"
#include "engine/world/world.h"

namespace battle {

class GameOverScreen : public engine::Component {
 public:
  explicit GameOverScreen(engine::ComponentRef<engine::UiLabel> scoreText) : ScoreText(std::move(scoreText)) {}

  engine::ComponentRef<engine::UiLabel> ScoreText;

  void onStart() override;
  void onFrame() override;
};

}  // namespace battle
