#pragma once
// The leaderboard panel of the level battle: picks the identifier of the level just played from
// the set that was chosen, and fills the rank label. Without a leaderboard server the rank label
// says there is no connection; with one, the session (leaderboard_session.h) tells the panel
// once the server took the battle's run (the connection label shows "CONNECTED TO " and the
// host) and once the run is verified (the rank label shows "YOU MAX RANK: " and the player's rank
// on this level's board), both through UpdateScoresDisaplay.
//
// Online, the session also asks the server for the board's best run once the panel shows (and
// again once the player's own run is ranked): bestRunId and bestRunName, which the panel's WATCH
// offers (scenes/watch_best_run.h). A press of WATCH sets watchAsked; the session fetches that
// run's log into bestRunLog (or sets watchFailed), between frames.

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
  UI_leaderboard(engine::Object* rankArea, engine::UiLabel* rankText, engine::UiLabel* connectText = nullptr)
      : TextRankScore(rankArea), rank_text(rankText), connect_text(connectText) {}

  /// Identifier tables, filled when created: entry i belongs to level i of the set.
  std::vector<std::string> leaderboard_kill_tanks_level;
  std::vector<std::string> leaderboard_kill_tanks_Newlevel;
  /// The identifier of the level just played; empty when none was chosen.
  std::string LEADERBOARD_ID;
  engine::Object* TextRankScore;
  engine::UiLabel* rank_text;
  engine::UiLabel* connect_text;  // the panel's connection label; may be null
  /// The host the battle's run went to; empty until the server took it.
  std::string connectedTo;
  /// The player's rank on this board once the run is verified; 0 before.
  int maxRank = 0;
  /// The board's best run as the server gave it: its id (empty: none known) and its player's name.
  std::string bestRunId, bestRunName;
  bool bestRunAsked = false;  // the session asked the server for it (false again: ask anew)
  bool watchAsked = false;    // WATCH was pressed: the session fetches the run's log
  std::string bestRunLog;     // the packed log of bestRunId, once fetched
  bool watchFailed = false;   // the log could not be fetched

  void onCreate() override;
  void onStart() override;

  /// Writes the labels from what is known: the connection label "CONNECTED TO " and the host
  /// once connected, the rank label "YOU MAX RANK: " and the rank once one came, " " before.
  void UpdateScoresDisaplay();
  void OnPlayerConnected() { UpdateScoresDisaplay(); }
  void OnPlayerConnected(const std::string& host) {
    connectedTo = host;
    UpdateScoresDisaplay();
  }
  void ActionScoreRequestReceived() { UpdateScoresDisaplay(); }
  void ActionScoreRequestReceived(int rank) {
    maxRank = rank;
    UpdateScoresDisaplay();
  }
};

}  // namespace online
