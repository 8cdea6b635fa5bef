#pragma once
// Publishes the classic-set leaderboard identifier of the level in keys::kLevelToLoad process-wide,
// whichever set was played.

#include <string>
#include <vector>

#include "engine/world/component.h"

namespace online {

class UI_LeaderboardGoogleID : public engine::Component {
 public:
  /// The classic table: "000", then levels 1 to 45.
  std::vector<std::string> leaderboard_kill_tanks_level;
  /// The identifier last published; empty until a component with a level in range is created.
  static inline std::string LeaderboardID;

  void onCreate() override;
  /// Nothing to switch off: the game talks to no leaderboard service.
  void Disable() {}
};

}  // namespace online
