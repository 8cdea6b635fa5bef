#pragma once
// The leaderboard panel of the level battle: picks the identifier of the level just played from
// the set that was chosen, and fills the rank label. Nothing is sent to or read from the
// leaderboard service, so the rank label says there is no connection.

#include <string>
#include <vector>

#include "engine/world/component.h"

namespace engine {
class Object;
class UiLabel;
}  // namespace engine

namespace online {

class UI_leaderboard : public engine::Component {
 public:
  UI_leaderboard(engine::Object* rankArea, engine::UiLabel* rankText) : TextRankScore(rankArea), rank_text(rankText) {}

  /// Identifier tables, filled when created: entry i belongs to level i of the set.
  std::vector<std::string> leaderboard_kill_tanks_level;
  std::vector<std::string> leaderboard_kill_tanks_Newlevel;
  /// The identifier of the level just played; empty when none was chosen.
  std::string LEADERBOARD_ID;
  engine::Object* TextRankScore;
  engine::UiLabel* rank_text;

  void onCreate() override;
  void onStart() override;

  /// Clears the rank label; the place to show a fetched rank.
  void UpdateScoresDisaplay();
  void OnPlayerConnected() { UpdateScoresDisaplay(); }
  void ActionScoreRequestReceived() { UpdateScoresDisaplay(); }
};

}  // namespace online
