#include "online/ui_leaderboard_google_id.h"

#include "core/stored_keys.h"
#include "engine/engine.h"
#include "online/leaderboard_ids.h"

namespace online {

void UI_LeaderboardGoogleID::onCreate() {
  leaderboard_kill_tanks_level.assign(kClassicLeaderboards.begin(), kClassicLeaderboards.end());
  const int level = engine().store().getInt(core::keys::kLevelToLoad);
  // A level number outside the table (a store no game wrote) publishes nothing.
  if (level >= 0 && level < static_cast<int>(leaderboard_kill_tanks_level.size()))
    LeaderboardID = leaderboard_kill_tanks_level[static_cast<std::size_t>(level)];
}

}  // namespace online
