#pragma once
// Beside the game-over screen's summary: why the battle ended ("THE BASE WAS DESTROYED" or "NO
// LIVES LEFT"), and on a built-in level its bests. Each frame the screen is up the battle's
// results (its own points, the wave it reached, its kills) are kept as the level's bests where
// they beat them (core/level_bests.h), and the screen shows the bests and names each one this
// battle beat ("NEW BEST WAVE"). A battle that goes on after an extra life and ends again is
// measured against the bests from before it began.
//
// It sits on an object under the game-over screen, so it runs only while that is shown. The
// level is the chosen built-in one ("LevelToLoad" in the set whose flag is up); with none, or
// with `keepsBests` off (random and own fields), only the reason is shown.

#include <optional>
#include <utility>

#include "core/level_bests.h"
#include "engine/ui/ui_label.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace battle {

class GameOverBests : public engine::Component {
 public:
  engine::ComponentRef<engine::UiLabel> reason;    // why the battle ended
  engine::ComponentRef<engine::UiLabel> bests;     // "BEST: SCORE 1900  WAVE 3  KILLS 12"
  engine::ComponentRef<engine::UiLabel> newBests;  // the bests beaten, one after another
  bool keepsBests = false;

  void onStart() override;
  void onFrame() override;

  /// The bests line and the beaten line in the current language.
  static std::string bestsLine(const core::LevelBests& bests);
  static std::string beatenLine(const core::BeatenBests& beaten);
  /// The reason line: the lives ran out (`livesLeft` below 0) or the base fell.
  static std::string reasonLine(int livesLeft);

 private:
  struct Level {
    state::BuiltinSet set;
    int number;
  };
  std::optional<Level> level_;
  core::LevelBests before_;                   // the level's bests as this battle began
  std::optional<core::LevelBests> recorded_;  // the results last kept
  std::optional<core::LevelBests> shownFor_;  // what the lines were made for
  bool shownLivesRanOut_ = false;
  const void* shownLanguage_ = nullptr;
};

}  // namespace battle
