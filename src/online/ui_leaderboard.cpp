/*
 * Chooses the level's leaderboard identifier and writes the panel's labels. onCreate() fills both
 * tables and looks the stored level up in the chosen set's one; onStart() puts up the
 * no-connection text, which stands until UpdateScoresDisaplay() rewrites the labels from
 * connectedTo and maxRank.
 */
#include "online/ui_leaderboard.h"

#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/ui/ui_label.h"
#include "levels/classic_levels.h"
#include "levels/levels.h"
#include "online/leaderboard_ids.h"
#include "text/text_ids.h"
#include "text/text_library.h"

namespace online {

namespace {

std::string entryAt(const std::vector<std::string>& table, int index) {
  // The index comes from the store, so one past the table's end yields an empty identifier instead
  // of an invalid read.
  if (index < 0 || index >= static_cast<int>(table.size())) return {};
  return table[static_cast<std::size_t>(index)];
}

}  // namespace

void UI_leaderboard::onCreate() {
  leaderboard_kill_tanks_level.assign(kClassicLeaderboards.begin(), kClassicLeaderboards.end());
  leaderboard_kill_tanks_Newlevel.assign(kNewLeaderboards.begin(), kNewLeaderboards.end());
  const int level = engine().store().getInt(core::keys::kLevelToLoad);
  const int newSet = levels::Levels::newlevelload;
  const int classicSet = levels::ClassicLevels::classiclevelload;
  // With both flags 0 or both 1 neither branch runs, and LEADERBOARD_ID stays empty.
  if (newSet == 1 && classicSet == 0) {
    LEADERBOARD_ID = entryAt(leaderboard_kill_tanks_Newlevel, level);
  } else if (newSet == 0 && classicSet == 1) {
    LEADERBOARD_ID = entryAt(leaderboard_kill_tanks_level, level);
  }
}

void UI_leaderboard::onStart() {
  if (TextRankScore) TextRankScore->setActive(true);
  if (rank_text) rank_text->text = std::string(text::TextLibrary::Text(text::kTextNoInternet));
}

void UI_leaderboard::UpdateScoresDisaplay() {
  if (connect_text && !connectedTo.empty())
    connect_text->text = std::string(text::TextLibrary::Text(text::kTextConnectedTo)) + connectedTo;
  // Without a rank this still replaces the no-connection text, with a single space.
  if (rank_text)
    rank_text->text =
        maxRank > 0 ? std::string(text::TextLibrary::Text(text::kTextYouMaxRank)) + std::to_string(maxRank) : " ";
}

}  // namespace online
